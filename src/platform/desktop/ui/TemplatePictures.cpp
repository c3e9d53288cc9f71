/*
 * Draws still pictures of object templates with the window's renderer and keeps them as textures.
 * For records a name and returns 0 until Prepare has built the template in a scratch scene,
 * measured its meshes with BoundsOf, placed a camera with Framing, drawn it and copied the result
 * out with CopyCorner. A template that fails on the way keeps 0 and is not queued again.
 */
#include "platform/desktop/ui/TemplatePictures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/desktop/SceneDraw.h"
#include "platform/desktop/render/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace bd::ui {
namespace {

constexpr float kFovY = 26.f;  // degrees
// From the target towards the eye: the front quarter of a car (its front is +Z), a little above.
const glm::vec3 kViewFrom = glm::normalize(glm::vec3(0.95f, 0.42f, 0.8f));

// Starts inside out, so the first point sets both ends, and a box that took in no point still has
// min.x above max.x, which is what Empty tests.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
    bool Empty() const { return min.x > max.x; }
};

Bounds BoundsOf(const std::vector<const MeshRenderer*>& renderers) {
    Bounds b;
    for (const MeshRenderer* r : renderers) {
        const glm::mat4 world = r->gameObject().WorldMatrix();
        for (const glm::vec3& p : r->mesh->positions) {
            const glm::vec3 w(world * glm::vec4(p, 1.f));
            b.min = glm::min(b.min, w);
            b.max = glm::max(b.max, w);
        }
    }
    return b;
}

// The camera that frames the bounds in a picture of `size` pixels at the window's corner: near
// enough that every corner of the box just fits, with a small margin.
gl::ViewCamera Framing(const Bounds& b, glm::ivec2 size, glm::ivec2 drawable) {
    const glm::vec3 centre = (b.min + b.max) * 0.5f;
    // Half the box's diagonal: no corner lies further from the centre than this.
    const float radius = std::max(glm::length(b.max - b.min) * 0.5f, 0.01f);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float tanV = std::tan(glm::radians(kFovY) * 0.5f), tanH = tanV * aspect;
    // The view direction is not vertical, so this cross product has a length to normalize.
    const glm::vec3 right = glm::normalize(glm::cross(-kViewFrom, glm::vec3(0.f, 1.f, 0.f)));
    const glm::vec3 up = glm::cross(right, -kViewFrom);
    float distance = 0.f;
    // The bits of k pick min or max per axis: k = 5 gives max x, min y, max z.
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 corner((k & 1) ? b.max.x : b.min.x, (k & 2) ? b.max.y : b.min.y,
                               (k & 4) ? b.max.z : b.min.z);
        const glm::vec3 q = corner - centre;
        const float towards = glm::dot(q, kViewFrom);
        // A corner that lies towards the eye needs that much more distance on top of its sideways
        // offset over the tangent: one that is 1 towards the eye and 2 up needs 1 + 2 / 0.231,
        // about 9.66. The largest need of the eight corners wins.
        distance = std::max({distance, towards + std::abs(glm::dot(q, right)) / tanH,
                             towards + std::abs(glm::dot(q, up)) / tanV});
    }
    distance *= 1.08f;
    const glm::vec3 eye = centre + kViewFrom * distance;
    glm::mat4 placement(LookRotation(centre - eye));
    placement[3] = glm::vec4(eye, 1.f);
    gl::ViewCamera camera;
    camera.view = ViewFromWorld(placement);
    camera.fovY = kFovY;
    camera.aspect = aspect;
    camera.near = std::max(distance - radius * 2.f, 0.05f);
    camera.far = distance + radius * 2.f;
    // The viewport is a share of the drawable: 500 of 1280 pixels gives 0.39.
    camera.viewport = {0.f, 0.f, static_cast<float>(size.x) / static_cast<float>(drawable.x),
                       static_cast<float>(size.y) / static_cast<float>(drawable.y)};
    return camera;
}

// The lower left corner of the window's framebuffer into a new texture.
GLuint CopyCorner(glm::ivec2 size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom, which is why the picture comes out bottom row first.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, size.x, size.y, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

}  // namespace

TemplatePictures::~TemplatePictures() {
    for (auto& [name, id] : pictures_)
        if (id) glDeleteTextures(1, &id);
}

GLuint TemplatePictures::For(const std::string& templateName) {
    // The name enters the map with 0 at the first request, so it is queued once however often it
    // is asked for.
    auto [it, fresh] = pictures_.try_emplace(templateName, 0);
    if (fresh) queued_.push_back(templateName);
    return it->second;
}

void TemplatePictures::Prepare(Engine& engine, glm::ivec2 drawableSize) {
    const glm::ivec2 size = glm::min(kSize, drawableSize);
    // With a zero-sized drawable the queue stays for a later call.
    if (queued_.empty() || size.x <= 0 || size.y <= 0) return;
    for (const std::string& name : queued_) {
        // A scene that is never activated: none of the template's behaviour runs.
        Scene scratch(engine, "TemplatePicture", -1);
        GameObject* root =
            engine.Instantiate(scratch, name, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        // The map already holds 0 for this name, and clearing the queue below makes that final.
        if (!root) continue;
        std::vector<const MeshRenderer*> renderers;
        scratch.ForEachOfType<MeshRenderer>([&renderers](const MeshRenderer& r) {
            if (r.mesh && !r.mesh->indices.empty() && r.gameObject().activeInHierarchy())
                renderers.push_back(&r);
        });
        const Bounds bounds = BoundsOf(renderers);
        if (bounds.Empty()) continue;
        draw_.DrawPicture(engine, renderers, Framing(bounds, size, drawableSize), drawableSize);
        // Copied at once, because the next picture is drawn over the same corner.
        pictures_[name] = CopyCorner(size);
    }
    queued_.clear();
}

}  // namespace bd::ui

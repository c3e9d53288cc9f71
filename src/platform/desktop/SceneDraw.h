#pragma once

#include <memory>
#include <span>

#include <glm/glm.hpp>

namespace bd {

class Engine;
struct RenderSettings;
class MeshRenderer;
class Scene;
namespace gl {
class Renderer;
struct ViewCamera;
}

// Draws what a scene's cameras see: its mesh renderers under its light, with trails and
// particles, into the window, at the engine's render settings. Keeps the GPU meshes and
// textures it made for the scene until Forget (called when a scene replaces it).
class SceneDraw {
public:
    explicit SceneDraw(gl::Renderer& renderer);
    ~SceneDraw();
    SceneDraw(const SceneDraw&) = delete;
    SceneDraw& operator=(const SceneDraw&) = delete;

    void Draw(Engine& engine, Scene& scene, glm::ivec2 drawableSize);
    // Draws just these renderers, shown or not, as `camera` sees them under the default light
    // and against a dark backdrop, into the window (a picture for a menu, see TemplatePictures).
    void DrawPicture(Engine& engine, std::span<const MeshRenderer* const> renderers,
                     const gl::ViewCamera& camera, glm::ivec2 drawableSize);
    void Forget();

private:
    struct Cache;
    void ApplySettings(const RenderSettings& settings);
    gl::Renderer& renderer_;
    std::unique_ptr<Cache> cache_;
};

}  // namespace bd

/*
 * Rasterises a mesh on the CPU into a square image, looking along the x axis with a parallel
 * projection. The bounds give one scale for both picture axes, then each triangle is projected,
 * culled, shaded once from its face normal and filled pixel by pixel. A depth buffer of x values
 * decides which triangle owns a pixel, so triangle order matters only for ties.
 */
#include "platform/render/MeshPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace bd {

std::shared_ptr<TextureImage> DrawMeshPicture(const MeshData& mesh, int size, glm::vec4 colour) {
    size = std::clamp(size, 1, TextureImage::kMaxSize);
    auto picture = std::make_shared<TextureImage>(size, size, glm::vec4(0.f));
    glm::vec3 lo, hi;
    mesh.Bounds(&lo, &hi);
    // The larger of the y and z spans fits the mesh without distorting it, and the floor keeps a
    // flat or empty mesh from dividing by zero. The 0.96 leaves a margin: at size 100, a span of 2
    // gives scale 48 and covers pixels 2 to 98.
    const float extent = std::max({hi.y - lo.y, hi.z - lo.z, 1e-6f});
    const glm::vec2 centre{(lo.z + hi.z) * 0.5f, (lo.y + hi.y) * 0.5f};
    const float scale = static_cast<float>(size) * 0.96f / extent;
    // Screen position of a point: z to the right, y up, rows from the top.
    auto project = [&](glm::vec3 p) {
        // The third component keeps the unscaled x as depth, where larger means nearer to the
        // viewer.
        return glm::vec3((p.z - centre.x) * scale + static_cast<float>(size) * 0.5f,
                         (centre.y - p.y) * scale + static_cast<float>(size) * 0.5f, p.x);
    };
    const glm::vec3 light = glm::normalize(glm::vec3(0.8f, 0.5f, -0.4f));
    std::vector<float> depth(static_cast<std::size_t>(size) * size,
                             -std::numeric_limits<float>::infinity());
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1],
                            i2 = mesh.indices[t + 2];
        if (i0 >= mesh.positions.size() || i1 >= mesh.positions.size() ||
            i2 >= mesh.positions.size())
            continue;
        const glm::vec3 a = project(mesh.positions[i0]), b = project(mesh.positions[i1]),
                        c = project(mesh.positions[i2]);
        const glm::vec3 n = glm::normalize(glm::cross(mesh.positions[i1] - mesh.positions[i0],
                                                      mesh.positions[i2] - mesh.positions[i0]));
        // The negated test also drops zero-area triangles, whose normalised normal is NaN.
        if (!(n.x > 0.f)) continue;  // faces turned away from the viewer
        const float shade = 0.45f + 0.55f * std::max(0.f, glm::dot(n, light));
        const glm::vec4 lit{glm::vec3(colour) * shade, colour.a};
        // Twice the signed area on screen. The weights below are divided by it, so its sign
        // cancels and either turning sense works.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-9f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Samples at the pixel's centre.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                const float w2 = 1.f - w0 - w1;
                // A negative weight means the point lies outside the edge opposite that corner.
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                float& d = depth[static_cast<std::size_t>(y) * size + x];
                // Of two surfaces at equal depth, the one drawn first stays.
                if (z <= d) continue;
                d = z;
                picture->SetPixel(x, y, lit);
            }
    }
    picture->Apply();
    return picture;
}

}  // namespace bd

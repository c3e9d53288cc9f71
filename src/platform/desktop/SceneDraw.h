#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace bd {

class Engine;
class Scene;
namespace gl {
class Renderer;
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
    void Forget();

private:
    struct Cache;
    gl::Renderer& renderer_;
    std::unique_ptr<Cache> cache_;
};

}  // namespace bd

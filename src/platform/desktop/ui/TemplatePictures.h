#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace bd {
class Engine;
class SceneDraw;
}  // namespace bd

namespace bd::ui {

// Pictures of object templates (a car on a shop tile) for images that ask for one: the
// template is built into a scene of its own that never runs, and the window's renderer draws
// its meshes, seen from the front quarter and a little above, once a run. Needs the window's
// GL context to be current for its whole life.
class TemplatePictures {
  public:
    explicit TemplatePictures(SceneDraw& draw) : draw_(draw) {}
    ~TemplatePictures();
    TemplatePictures(const TemplatePictures&) = delete;
    TemplatePictures& operator=(const TemplatePictures&) = delete;

    // The picture's texture, its rows bottom first; 0 until it is drawn (asking queues it).
    GLuint For(const std::string& templateName);
    // Draws the queued pictures. It uses the window's framebuffer, so it runs before the frame's
    // scene is drawn.
    void Prepare(Engine& engine, glm::ivec2 drawableSize);
    std::size_t Count() const { return pictures_.size(); }

    static constexpr glm::ivec2 kSize{500, 200};  // pixels, the shape of a shop tile's picture

  private:
    SceneDraw& draw_;
    std::map<std::string, GLuint> pictures_;  // 0: asked for, or not drawable
    std::vector<std::string> queued_;
};

}  // namespace bd::ui

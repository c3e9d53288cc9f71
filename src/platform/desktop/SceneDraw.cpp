#include "platform/desktop/SceneDraw.h"

#include "platform/Engine.h"
#include "platform/desktop/render/Renderer.h"

namespace bd {

struct SceneDraw::Cache {};

SceneDraw::SceneDraw(gl::Renderer& renderer) : renderer_(renderer), cache_(std::make_unique<Cache>()) {}
SceneDraw::~SceneDraw() = default;

void SceneDraw::Draw(Engine&, Scene&, glm::ivec2 drawableSize) { renderer_.BeginFrame(drawableSize); }

void SceneDraw::Forget() { cache_ = std::make_unique<Cache>(); }

}  // namespace bd

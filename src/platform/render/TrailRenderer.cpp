#include "platform/render/TrailRenderer.h"

#include "platform/Time.h"

namespace bd {

void TrailRenderer::Update() { strip.Update(static_cast<float>(time().deltaTime)); }

void TrailRenderer::Describe(Describer& d) {
    d.Field("width", strip.width);
    d.Field("lifetime", strip.lifetime);
    d.Property("pointCount",
               [this] { return Value(static_cast<std::int64_t>(strip.PointCount())); });
    d.Op("Break", [this] { strip.Break(); });
    d.Op("Clear", [this] { strip.Clear(); });
}

}  // namespace bd

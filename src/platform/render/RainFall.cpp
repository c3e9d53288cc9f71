#include "platform/render/RainFall.h"

#include "platform/Time.h"

namespace bd {

void RainFall::Update() { rain.Update(static_cast<float>(time().deltaTime)); }

void RainFall::Describe(Describer& d) {
    d.Field("fallSpeed", rain.settings.fallSpeed);
    d.Property("drops", [this] { return Value(static_cast<std::int64_t>(rain.Drops())); });
}

}  // namespace bd

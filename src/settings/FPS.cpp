#include "settings/FPS.h"

#include "platform/Engine.h"
#include "platform/Format.h"

namespace bd {

void FPS::Update() {
    // The real length of the frame, so a paused game (time scale 0) still shows its rate.
    const float frame = static_cast<float>(time().unscaledDeltaTime);
    deltaTime += (frame - deltaTime) * 0.1f;
}

std::string FPS::Text() const {
    const double seconds = deltaTime;
    return FormatFixed(seconds * 1000.0, 1) + " ms (" + FormatFixed(1.0 / seconds, 0) + " fps)";
}

int FPS::LabelHeight() const { return (2 * engine().screenSize.y) / 30; }

void FPS::OnGUI() {
    const float h = static_cast<float>(LabelHeight());
    engine().gui.ScreenLabel(0.f, 0.f, static_cast<float>(engine().screenSize.x), h, Text(), color,
                             h);
}

void FPS::Describe(Describer& d) {
    d.Field("deltaTime", deltaTime);
    d.Property("text", [this] { return Value(Text()); });
    d.Property("labelHeight", [this] { return Value(static_cast<std::int64_t>(LabelHeight())); });
}

}  // namespace bd

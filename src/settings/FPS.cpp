#include "settings/FPS.h"

#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/render/AdaptiveQuality.h"

namespace bd {

void FPS::Update() {
    // The real length of the frame, so a paused game (time scale 0) still shows its rate.
    const float frame = static_cast<float>(time().unscaledDeltaTime);
    deltaTime += (frame - deltaTime) * 0.1f;
}

std::string FPS::Text() const {
    const double seconds = deltaTime;
    std::string text =
        FormatFixed(seconds * 1000.0, 1) + " ms (" + FormatFixed(1.0 / seconds, 0) + " fps)";
    // While adaptive quality holds the picture lower, the display says what it dropped.
    const RenderSettings& r = engine().render;
    const std::string note =
        r.adaptiveQuality ? AdaptiveCutNote(r.adaptiveCut, r.antiAliasing > 0 || r.edgeSmoothing)
                          : "";
    if (!note.empty()) text += " " + note;
    return text;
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

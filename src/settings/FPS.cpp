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

std::string FPS::Rate() const {
    const double seconds = deltaTime;
    return FormatFixed(seconds * 1000.0, 1) + " ms (" + FormatFixed(1.0 / seconds, 0) + " fps)";
}

// While adaptive quality holds the picture lower, the display says what it dropped: after the
// rate on one line, or on lines of their own.
std::string FPS::Note(const char* first, const char* separator) const {
    const RenderSettings& r = engine().render;
    return r.adaptiveQuality
               ? AdaptiveCutNote(r.adaptiveCut, AdaptiveStepsThatApply(r), first, separator)
               : "";
}

std::string FPS::Text() const {
    const std::string note = Note(" ", ", ");
    return note.empty() ? Rate() : Rate() + " " + note;
}

std::string FPS::LabelText() const {
    const std::string note = Note("\n", "\n");
    return note.empty() ? Rate() : Rate() + "\n" + note;
}

void FPS::OnGUI() {
    engine().gui.Label(kX, kY, kWidth, kFontSize * kMostLines, LabelText(), color, kFontSize);
}

void FPS::Describe(Describer& d) {
    d.Field("deltaTime", deltaTime);
    d.Property("text", [this] { return Value(Text()); });
}

}  // namespace bd

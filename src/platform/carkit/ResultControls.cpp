/*
 * Decides whether the next level may be played and loads the scene for continuing, retrying or
 * leaving. NextOpen() both shows or hides the continue button and guards Continue() itself.
 */
#include "platform/carkit/ResultControls.h"

#include <cstdint>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace bd {

bool ResultControls::NextOpen() const {
    if (levelKey.empty()) return false;
    // Added in 64 bits so that a stored 2147483647 is rejected instead of overflowing.
    const std::int64_t next = static_cast<std::int64_t>(store().ReadInt(levelKey)) + 1;
    // Levels count from 0: with a levelCount of 5, level 4 is the last and 5 is refused. A
    // levelCount of zero or less sets no upper end.
    if (next < 0 || next > INT32_MAX || (levelCount > 0 && next >= levelCount)) return false;
    return progressKey.empty() || next <= store().ReadInt(progressKey);
}

void ResultControls::OnEnable() { ShowContinue(); }

// Also each frame: a finish may open the next level just after it showed the panel.
void ResultControls::Update() { ShowContinue(); }

void ResultControls::ShowContinue() {
    if (continueButton) continueButton->SetActive(NextOpen());
}

void ResultControls::ShowLoading() {
    if (loadingText) loadingText->text = loadingLabel;
    if (loading) loading->SetActive(true);
}

void ResultControls::Continue() {
    if (!NextOpen()) return;
    ShowLoading();
    // The load below names the current scene again, so the new level is carried by the stored
    // number alone.
    store().WriteInt(levelKey, store().ReadInt(levelKey) + 1);
    engine().LoadScene(scene().name());
}

void ResultControls::Retry() {
    ShowLoading();
    engine().LoadScene(scene().name());
}

void ResultControls::Exit() {
    ShowLoading();
    engine().LoadScene(exitScene);
}

void ResultControls::Describe(Describer& d) {
    d.Field("levelKey", levelKey);
    d.Field("progressKey", progressKey);
    d.Field("levelCount", levelCount);
    d.Field("exitScene", exitScene);
    d.Field("loading", loading);
    d.Field("loadingText", loadingText);
    d.Field("loadingLabel", loadingLabel);
    d.Field("continueButton", continueButton);
    d.Property("nextOpen", [this] { return Value(NextOpen()); });
    d.Op("Continue", [this] { Continue(); });
    d.Op("Retry", [this] { Retry(); });
    d.Op("Exit", [this] { Exit(); });
}

}  // namespace bd

#include "scenes/driving/CarResetSite.h"

#include "platform/ui/UiBuild.h"
#include "play/levels/HideAfterSeconds.h"
#include "play/reset/CarReset.h"

namespace bd {

void AddCarReset(Scene& s, GameObject* controls) {
    auto* reset = s.CreateObject("CarReset")->AddComponent<CarReset>();

    // Left of the camera button, in the top-right corner's free slot.
    Button* button = ui::MakeButton(s, "ResetButton", "RESET",
                                    ui::At(Anchor::TopRight, -222, 50, 90, 70), controls);
    button->fontSize = 20;
    button->AddListener([reset] { reset->ResetCar(); });

    // Under the top centre's objective and race rows, clear of the modal windows.
    Panel* notice = ui::MakePanel(s, "CarResetNotice", ui::At(Anchor::Top, 0, 170, 320, 44),
                                  {0.05f, 0.07f, 0.11f, 0.82f});
    ui::MakeText(s, "CarResetNoticeText", "Back on the road", notice->rect, &notice->gameObject(),
                 24);
    notice->gameObject().AddComponent<HideAfterSeconds>()->seconds = 2.f;
    notice->gameObject().SetActive(false);
    reset->notice = &notice->gameObject();
}

}  // namespace bd

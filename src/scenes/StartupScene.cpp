#include "flow/startup/MyAppStartBACKUP.h"
#include "flow/startup/Preloader.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ui/UiBuild.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"

namespace bd {
namespace {

const glm::vec4 kBackdrop{0.05f, 0.07f, 0.1f, 1.f};

}  // namespace

// The title screen shown while the garage loads in the background. It is on screen for a few
// frames only, too short for a question: the garage asks for consent, and tells when the
// internet cannot be reached.
void BuildStartupScene(Scene& s) {
    AddMenuBackdrop(s, {0.10f, 0.13f, 0.20f, 1.f});
    const GameConfig& config = s.engine().services().config;

    GameObject* screen =
        &ui::MakePanel(s, "TitleScreen", ui::At(Anchor::Center, 0, 0, 1280, 720), kBackdrop)
             ->gameObject();
    ui::MakeText(s, "GameTitle", "Baydrive", ui::At(Anchor::Center, 0, -150, 900, 120), screen, 96);
    ui::MakeText(s, "LoadingText", "Loading...", ui::At(Anchor::Bottom, 0, -80, 600, 50), screen,
                 30);

    auto* app = s.CreateObject("AppStart")->AddComponent<MyAppStartBACKUP>();
    app->cross = config.crossId;
    app->policy = config.policyUrl;
    app->insta = config.instaUrl;
    app->rate = config.rateId;
    app->analyticsKey = config.analyticsKey;

    s.CreateObject("Preloader")->AddComponent<Preloader>();
}

}  // namespace bd

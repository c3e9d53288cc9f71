#include "flow/startup/AnalyticsEvents.h"
#include "flow/startup/MyAppStartBACKUP.h"
#include "flow/startup/Preloader.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ui/UiBuild.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"

namespace bd {
namespace {

const glm::vec4 kBackdrop{0.05f, 0.07f, 0.1f, 1.f};
const glm::vec4 kWindowColor{0.1f, 0.12f, 0.17f, 0.96f};

}  // namespace

// The title screen shown while the garage loads in the background, with the consent question
// on top and a notice when the internet cannot be reached.
void BuildStartupScene(Scene& s) {
    AddMenuBackdrop(s, {0.10f, 0.13f, 0.20f, 1.f});
    const GameConfig& config = s.engine().services().config;

    GameObject* screen =
        &ui::MakePanel(s, "TitleScreen", ui::At(Anchor::Center, 0, 0, 1280, 720), kBackdrop)
             ->gameObject();
    ui::MakeText(s, "GameTitle", "Baydrive", ui::At(Anchor::Center, 0, -150, 900, 120), screen, 96);
    ui::MakeText(s, "LoadingText", "Loading...", ui::At(Anchor::Bottom, 0, -80, 600, 50), screen,
                 30);

    auto* events = s.CreateObject("AnalyticsEvents")->AddComponent<AnalyticsEvents>();

    auto* app = s.CreateObject("AppStart")->AddComponent<MyAppStartBACKUP>();
    app->cross = config.crossId;
    app->policy = config.policyUrl;
    app->insta = config.instaUrl;
    app->rate = config.rateId;
    app->analyticsKey = config.analyticsKey;

    GameObject* consent =
        &ui::MakePanel(s, "GDPRWindow", ui::At(Anchor::Center, 0, 40, 760, 380), kWindowColor)
             ->gameObject();
    ui::MakeText(s, "ConsentTitle", "Your privacy", ui::At(Anchor::Center, 0, -140, 640, 50),
                 consent, 36);
    ui::MakeText(s, "ConsentQuestion",
                 "Baydrive records anonymous usage events to improve the game. Do you agree?",
                 ui::At(Anchor::Center, 0, -50, 680, 100), consent, 26);
    auto* preloader = s.CreateObject("Preloader")->AddComponent<Preloader>();
    preloader->GDPRWindow = consent;
    ui::MakeButton(s, "ConsentYesButton", "Yes", ui::At(Anchor::Center, -130, 80, 200, 70), consent)
        ->AddListener([preloader, events] {
            preloader->ConsentYes();
            events->RecordEvent("consent_yes");
        });
    ui::MakeButton(s, "ConsentNoButton", "No", ui::At(Anchor::Center, 130, 80, 200, 70), consent)
        ->AddListener([preloader, events] {
            preloader->ConsentNo();
            events->RecordEvent("consent_no");
        });
    ui::MakeButton(s, "PrivacyPolicyButton", "Privacy policy",
                   ui::At(Anchor::Center, 0, 155, 260, 44), consent)
        ->AddListener([app] { app->Policy(); });

    BuildNoConnectionWindow(s);
}

}  // namespace bd

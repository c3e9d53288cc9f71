/*
 * Gives a scene its ambient sound, its settings widgets and a way to open them.
 * BuildSettingsContent builds the widgets from a table, looks them up by name, stores them in a
 * Settings component and makes each change call one of its methods. BuildSettingsPanel puts that
 * content in a window of its own, and AddPauseSettings adds the pause button that shows the window
 * by name.
 */
#include "scenes/SettingsUi.h"

#include "content/MenuLook.h"
#include "content/SettingsScreens.h"
#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/ui/ScreenTable.h"
#include "platform/ui/UiBuild.h"
#include "scenes/driving/DrivingScreen.h"
#include "settings/SetQualitySettings.h"
#include "settings/Settings.h"
#include "settings/SettingsLoader.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

// Used for both the window and the clear content panel inside it, so the two always coincide.
constexpr UiRect kWindow = At(A::Center, 0, 0, kSettingsWindowSize.x, kSettingsWindowSize.y);

// clang-format off
constexpr ScreenItem kPanel[] = {
    UiWindow("SettingsPanel", "SETTINGS", kWindow),
    UiPanel("SettingsContent", kWindow, kClear).In("SettingsPanel"),
    UiButton("SettingsPanelClose", "Close", At(A::Center, 0, kSettingsBottomRow, 200, 56), "hide SettingsPanel").In("SettingsPanel").Key("escape"),
};

// The pause panel's button, where the city's pause menu has its own.
constexpr ScreenItem kPauseButton[] = {
    UiButton("SettingsButton", "Settings", At(A::Center, 380, -285, 170, 50), "show SettingsPanel"),
};
// Same name and action as kPauseButton; only the place and size differ, so code that looks the
// button up need not know which one was built.
constexpr ScreenItem kPauseButtonMiddle[] = {
    UiButton("SettingsButton", "Settings", At(A::Center, 0, -5, 440, 60), "show SettingsPanel"),
};
// clang-format on

void Bind(Toggle* toggle, Settings* settings, void (Settings::*save)()) {
    // `save` takes no argument, so the new value is dropped here and the method has to work from
    // the Settings object alone. A null toggle is skipped and stays unbound.
    if (toggle) toggle->onValueChanged.AddListener([settings, save](bool) { (settings->*save)(); });
}

// The overload for lists: the chosen index is dropped in the same way.
void Bind(Dropdown* list, Settings* settings, void (Settings::*choose)()) {
    if (list) list->onValueChanged.AddListener([settings, choose](int) { (settings->*choose)(); });
}

}  // namespace

SettingsLoader* AddSceneAmbience(Scene& s, Ambience kind, GameObject* on) {
    GameObject* holder = on ? on : s.CreateObject("Ambience");
    auto* sound = holder->AddComponent<SoundSource>();
    const AmbienceSound look = AmbienceOf(kind);
    sound->clip = look.clip;
    sound->volume = look.volume;
    sound->loop = true;
    auto* loader = holder->AddComponent<SettingsLoader>();
    loader->AmbiantSound = sound;
    // The camera is looked up once, at this moment. Without a tagged camera the loader's
    // mainCamera is not set here and no effect is added.
    if (GameObject* camera = s.FindWithTag("MainCamera")) {
        loader->mainCamera = camera->GetComponent<Camera>();
        // An effect already on the camera is kept as it is; a new one starts switched off, so the
        // picture is unchanged until something enables it.
        if (!camera->GetComponent<ColorGradingEffect>())
            camera->AddComponent<ColorGradingEffect>()->SetEnabled(false);
    }
    return loader;
}

Settings* BuildSettingsContent(Scene& s, GameObject& content) {
    // Created without `content` as its parent, so hiding the window does not touch this object.
    GameObject* holder = s.CreateObject("Settings");
    auto* settings = holder->AddComponent<Settings>();
    holder->AddComponent<SetQualitySettings>();
    const BuiltScreen screen = BuildScreen(s, SettingsContent(), kMenuLook, &content);
    // Each name must match a widget in the SettingsContent table, and the type asked for must
    // match its kind.
    settings->AmbientSound = screen.Get<Toggle>("AmbientSoundToggle");
    settings->Shaft = screen.Get<Toggle>("ShaftToggle");
    settings->colorGrading = screen.Get<Toggle>("ColorGradingToggle");
    settings->ShowFPS = screen.Get<Toggle>("ShowFPSToggle");
    settings->bloom = screen.Get<Toggle>("BloomToggle");
    settings->vSync = screen.Get<Toggle>("VSyncToggle");
    settings->fixedQuality = screen.Get<Toggle>("FixedQualityToggle");
    settings->qualityDrop = screen.Get<Dropdown>("QualityDropdown");
    settings->antiAliasing = screen.Get<Dropdown>("AntiAliasingDropdown");
    settings->textureSampler = screen.Get<Dropdown>("TextureDropdown");
    settings->resolutionDrop = screen.Get<Dropdown>("ResolutionDropdown");
    // Widths and heights lie in two separate lists, so a width belongs with the height at the same
    // index; the source tables must keep the same length and order.
    settings->resolutionListWidth.assign(std::begin(kResolutionWidths),
                                         std::end(kResolutionWidths));
    settings->resolutionListHeight.assign(std::begin(kResolutionHeights),
                                          std::end(kResolutionHeights));

    // Bind receives the widget pointer by value, so these calls have to follow the assignments
    // above.
    Bind(settings->AmbientSound, settings, &Settings::Set_AmbientSound);
    Bind(settings->Shaft, settings, &Settings::Set_Shaft);
    Bind(settings->colorGrading, settings, &Settings::Set_colorGrading);
    Bind(settings->ShowFPS, settings, &Settings::Set_ShowFPS);
    Bind(settings->bloom, settings, &Settings::Set_bloom);
    Bind(settings->vSync, settings, &Settings::Set_vSync);
    Bind(settings->fixedQuality, settings, &Settings::Set_FixedQuality);
    Bind(settings->qualityDrop, settings, &Settings::SetQualityLevel);
    Bind(settings->antiAliasing, settings, &Settings::SetAntiAliasing);
    Bind(settings->textureSampler, settings, &Settings::SetTextureSampler);
    Bind(settings->resolutionDrop, settings, &Settings::SetResolution);

    // The steering choice is added to the same content but is not among the widgets stored in
    // Settings.
    AddControlSchemeChooser(s, content, kSteeringRowCentre);
    return settings;
}

GameObject* BuildSettingsPanel(Scene& s) {
    const BuiltScreen panel = BuildScreen(s, kPanel, kMenuLook);
    BuildSettingsContent(s, *panel.Object("SettingsContent"));
    return panel.Object("SettingsPanel");
}

void AddPauseSettings(Scene& s, GameObject& pausePanel, bool middle) {
    // The window is not made a child of the pause panel; only the button below is, and it reaches
    // the window through the name "SettingsPanel".
    BuildSettingsPanel(s);
    if (middle)
        BuildScreen(s, kPauseButtonMiddle, kMenuLook, &pausePanel);
    else
        BuildScreen(s, kPauseButton, kMenuLook, &pausePanel);
}

}  // namespace bd

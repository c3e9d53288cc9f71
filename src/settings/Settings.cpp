/*
 * Carries the player's graphics and sound choices between the panel's widgets, the progress store
 * and the running engine. A change is written to the store first, and UpdateSettings then reads it
 * back and applies it, so start-up and live changes share one path. The switches run through the
 * table kSaves and a routine that waits for the end of the frame, while the lists save at once.
 * The quality level is the exception: it is passed straight to the engine.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <string_view>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/QualityLevels.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "progress/StoreKeys.h"
#include "settings/FPS.h"
#include "settings/SettingsLoader.h"

namespace bd {

// One switch's save routine: at the end of the frame its state goes to its key as 3 (on) or 0
// (off), then the option is applied under its name (none: the ambient sound is played or
// stopped instead).
struct Settings::ToggleSave {
    // The operation and field names are the ones Describe publishes, and the routine name is what
    // StartRoutine is given.
    const char* operation;
    const char* routine;
    const char* field;
    // A pointer to member lets one constant table serve every panel; it is resolved against `this`
    // and may lead to a null switch.
    Toggle* Settings::*toggle;
    std::string_view key;
    const char* apply;
};

namespace {

using keys::kOff;
using keys::kOn;
// Multisample counts of the anti-aliasing entries 0 to 3; entry 4 is edge smoothing, a screen
// pass instead of multisampling.
constexpr int kSamples[] = {0, 2, 4, 8};
// This must stay equal to the number of sample counts above: the range test on kSamples runs
// first, so a fifth count would take over entry 4.
constexpr int kEdgeSmoothingEntry = 4;
// Texture steps when no list gives their number: full size down to a 256th.
constexpr int kMostTextureSteps = 9;

// In the order the panel's start sets the switches.
constexpr Settings::ToggleSave kSaves[] = {
    {"Set_AmbientSound", "AmbiantSound_Save", "AmbientSound", &Settings::AmbientSound,
     keys::kAmbientSound, nullptr},
    {"Set_Shaft", "Shaft_Save", "Shaft", &Settings::Shaft, keys::kShaft, "Shaft"},
    {"Set_colorGrading", "colorGrading_Save", "colorGrading", &Settings::colorGrading,
     keys::kColorGrading, "ColorGrading"},
    {"Set_ShowFPS", "ShowFPS_Save", "ShowFPS", &Settings::ShowFPS, keys::kShowFPS, "ShowFPS"},
    {"Set_bloom", "Bloom_Save", "bloom", &Settings::bloom, keys::kBloom, "Bloom"},
    {"Set_vSync", "vSync_Save", "vSync", &Settings::vSync, keys::kVSync, "vSync"},
    {"Set_FixedQuality", "FixedQuality_Save", "fixedQuality", &Settings::fixedQuality,
     keys::kFixedQuality, "FixedQuality"},
};

// The options the panel's start applies, in order; the quality level comes through its list.
constexpr const char* kStartOptions[] = {"Resolution",   "AntiAliasing", "TextureSampler",
                                         "ColorGrading", "ShowFPS",      "Bloom",
                                         "vSync",        "Shaft",        "FixedQuality"};

// Only the quality list applies its entry through its change event; the others show theirs
// quietly and are applied from the stored value, so one that is not an entry leaves the
// engine's setting as it was.
void SelectStored(Dropdown* list, const ProgressStore& store, std::string_view key, bool notify) {
    if (!list) return;
    const int stored = store.ReadInt(key);
    notify ? list->SetValue(stored) : list->SetValueWithoutNotify(stored);
}

// A missing list reads as entry 0, the same as its first entry being chosen.
int Selected(const Dropdown* list) { return list ? list->value() : 0; }

}  // namespace

// The indices here follow the order of kSaves, so a row moved there must be moved here too.
void Settings::Set_AmbientSound() { StartSave(kSaves[0]); }
void Settings::Set_Shaft() { StartSave(kSaves[1]); }
void Settings::Set_colorGrading() { StartSave(kSaves[2]); }
void Settings::Set_ShowFPS() { StartSave(kSaves[3]); }
void Settings::Set_bloom() { StartSave(kSaves[4]); }
void Settings::Set_vSync() { StartSave(kSaves[5]); }
void Settings::Set_FixedQuality() { StartSave(kSaves[6]); }

// The row is passed by reference into a routine that outlives this call, which works because the
// rows of kSaves have static lifetime.
void Settings::StartSave(const ToggleSave& save) { StartRoutine(save.routine, Save(save)); }

Routine Settings::Save(const ToggleSave& save) {
    // The switch is read after the wait, so a switch flipped twice within a frame is saved in its
    // final state.
    co_await EndOfFrame{};
    const Toggle* toggle = this->*save.toggle;
    const bool on = toggle && toggle->isOn();
    // The write has to come before the apply step, which takes its value from the store and not
    // from the switch.
    store().WriteInt(save.key, on ? kOn : kOff);
    if (save.apply) {
        UpdateSettings(save.apply);
    } else if (auto* loader = scene().FindObjectOfType<SettingsLoader>(true)) {
        loader->ApplyAmbientSound();
    }
}

void Settings::Start() {
    const ProgressStore& s = store();
    // Only the exact value kOn shows a switch as on; any other stored number shows it as off.
    for (const ToggleSave& save : kSaves)
        if (Toggle* t = this->*save.toggle) t->SetIsOn(s.ReadInt(save.key) == kOn);
    // The quality level goes in before the single options below, so that the stored options have
    // the last word where both touch the same setting.
    SelectStored(qualityDrop, s, keys::kQuality, true);
    SelectStored(antiAliasing, s, keys::kAntiAliasing, false);
    SelectStored(textureSampler, s, keys::kTextureSampler, false);
    for (const char* option : kStartOptions) UpdateSettings(option);
}

// Works from stored values, so a caller must write its change before calling. The camera is looked
// up on each call; without one, colour grading and the frame rate are skipped while the render
// settings still apply. A name that matches no branch changes nothing.
void Settings::UpdateSettings(const std::string& name) {
    auto* loader = scene().FindObjectOfType<SettingsLoader>(true);
    Camera* camera = loader ? loader->MainCamera() : nullptr;
    RenderSettings& render = engine().render;
    const ProgressStore& s = store();
    if (name == "ColorGrading") {
        if (auto* effect =
                camera ? camera->gameObject().GetComponent<ColorGradingEffect>() : nullptr)
            effect->SetEnabled(s.ReadInt(keys::kColorGrading) == kOn);
    } else if (name == "ShowFPS") {
        if (!camera) return;
        FPS* shown = camera->gameObject().GetComponent<FPS>();
        // The display exists only while the option is on. Testing for a present one keeps a
        // repeated apply from adding a second.
        if (s.ReadInt(keys::kShowFPS) == kOn) {
            if (!shown) camera->gameObject().AddComponent<FPS>();
        } else if (shown) {
            scene().Destroy(shown);
        }
    } else if (name == "AntiAliasing") {
        const int entry = s.ReadInt(keys::kAntiAliasing);
        // Entry 2, for example, gives 4 samples and turns edge smoothing off, while -1 or 5
        // matches neither branch and leaves both settings alone.
        if (entry >= 0 && entry < static_cast<int>(std::size(kSamples))) {
            render.antiAliasing = kSamples[entry];
            render.edgeSmoothing = false;
        } else if (entry == kEdgeSmoothingEntry) {
            render.edgeSmoothing = true;  // the multisample count stays, unused
        }
    } else if (name == "TextureSampler") {
        const int steps = textureSampler && !textureSampler->options.empty()
                              ? static_cast<int>(textureSampler->options.size())
                              : kMostTextureSteps;
        // The stored step is held to the list's range: with four entries a stored 7 becomes 3, and
        // a negative value becomes 0.
        render.masterTextureLimit = std::clamp(s.ReadInt(keys::kTextureSampler), 0, steps - 1);
    } else if (name == "vSync") {
        // Two exact tests instead of an else, so a stored value that is neither on nor off leaves
        // the current sync count.
        const int v = s.ReadInt(keys::kVSync);
        if (v == kOff) render.vSyncCount = 0;
        if (v == kOn) render.vSyncCount = 1;
    } else if (name == "Bloom") {
        render.bloom = s.ReadInt(keys::kBloom) == kOn;
    } else if (name == "Shaft") {
        render.lightShafts = s.ReadInt(keys::kShaft) == kOn;
    } else if (name == "FixedQuality") {
        // The sense is inverted: the switch fixes the quality, so on turns adaptation off, and any
        // value other than kOn leaves it running.
        render.adaptiveQuality = s.ReadInt(keys::kFixedQuality) != kOn;
    }
}

// Passes false where the quality buttons pass true, so the level's expensive changes are left out
// here. The bd:: prefix is needed because this member hides the free function of the same name.
void Settings::SetQualityLevel() {
    const int level = Selected(qualityDrop);
    store().WriteInt(keys::kQuality, level);
    bd::SetQualityLevel(engine().render, level, false);
}

void Settings::SetAntiAliasing() {
    store().WriteInt(keys::kAntiAliasing, Selected(antiAliasing));
    UpdateSettings("AntiAliasing");
}

void Settings::SetTextureSampler() {
    store().WriteInt(keys::kTextureSampler, Selected(textureSampler));
    UpdateSettings("TextureSampler");
}

void Settings::SetResolution() {}

void Settings::ShowApplied() {
    const RenderSettings& render = engine().render;
    // Updating without notification matters here: the change event would run SetQualityLevel and
    // store a choice meant for this run only.
    if (qualityDrop) qualityDrop->SetValueWithoutNotify(render.qualityLevel);
    // Edge smoothing is tested first because the sample count stays behind when it is on: with 4
    // samples left over, the list must show entry 4 and not entry 2.
    if (antiAliasing && render.edgeSmoothing) {
        antiAliasing->SetValueWithoutNotify(kEdgeSmoothingEntry);
    } else if (antiAliasing) {
        // Turns a sample count back into its entry, so 8 gives 3. A count outside the table leaves
        // the list as it was.
        const auto* at = std::find(std::begin(kSamples), std::end(kSamples), render.antiAliasing);
        if (at != std::end(kSamples))
            antiAliasing->SetValueWithoutNotify(static_cast<int>(at - std::begin(kSamples)));
    }
}

void Settings::Describe(Describer& d) {
    for (const ToggleSave& save : kSaves) {
        d.Field(save.field, this->*save.toggle);
        // Capturing the row by reference holds because it refers to the static table, not to a
        // loop copy.
        d.Op(save.operation, [this, &save] { StartSave(save); });
    }
    d.Field("resolutionDrop", resolutionDrop);
    d.Field("qualityDrop", qualityDrop);
    d.Field("antiAliasing", antiAliasing);
    d.Field("textureSampler", textureSampler);
    d.Field("resolutionListWidth", resolutionListWidth);
    d.Field("resolutionListHeight", resolutionListHeight);
    d.Op("SetQualityLevel", [this] { SetQualityLevel(); });
    d.Op("SetAntiAliasing", [this] { SetAntiAliasing(); });
    d.Op("SetTextureSampler", [this] { SetTextureSampler(); });
    d.Op("SetResolution", [this] { SetResolution(); });
    d.Op("UpdateSettings", [this](std::string name) { UpdateSettings(name); });
    d.Op("ShowApplied", [this] { ShowApplied(); });
}

}  // namespace bd

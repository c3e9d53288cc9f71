#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bd {

class Dropdown;
class Toggle;

// The graphics and sound settings panel: seven switches and three lists, each stored as an
// integer and applied to the engine's render settings, to the main camera of the scene's
// SettingsLoader, or to the scene's ambient sound. The scene binds each widget's change event
// to the matching operation (Set_vSync, SetAntiAliasing, ...). It lives on an object that
// stays shown, so its start applies the stored choices while the panel itself is hidden.
class Settings : public Component {
    BD_COMPONENT(Settings)
  public:
    Toggle* AmbientSound = nullptr;
    Toggle* Shaft = nullptr;
    Toggle* colorGrading = nullptr;
    Toggle* bloom = nullptr;
    Toggle* ShowFPS = nullptr;
    Toggle* vSync = nullptr;
    Toggle* fixedQuality = nullptr;      // on: adaptive quality never lowers the picture
    Dropdown* resolutionDrop = nullptr;  // shown, wired to nothing
    Dropdown* qualityDrop = nullptr;
    Dropdown* antiAliasing = nullptr;
    Dropdown* textureSampler = nullptr;
    std::vector<int> resolutionListWidth;
    std::vector<int> resolutionListHeight;

    // The switches' change events: each saves its switch at the end of the frame.
    void Set_AmbientSound();
    void Set_Shaft();
    void Set_colorGrading();
    void Set_ShowFPS();
    void Set_bloom();
    void Set_vSync();
    void Set_FixedQuality();
    // The lists' change events.
    void SetQualityLevel();
    void SetAntiAliasing();
    void SetTextureSampler();
    void SetResolution();
    // Applies the stored value of one option ("AntiAliasing", "ColorGrading", "ShowFPS", ...).
    void UpdateSettings(const std::string& name);
    // Shows the quality level and multisampling the engine runs with, without storing them
    // (after a quality button switched them for this run only).
    void ShowApplied();

    void Start() override;
    void Describe(Describer& d) override;

    struct ToggleSave;

  private:
    void StartSave(const ToggleSave& save);
    Routine Save(const ToggleSave& save);
};

}  // namespace bd

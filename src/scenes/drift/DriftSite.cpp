/*
 * Builds the widgets of drift scoring and hands each to one DriftManager through plain pointers,
 * so the manager can drive them while the scene runs. AddDrift makes the manager first, because
 * the helpers write into its fields, and both public functions start from it. The city adds area
 * rules under a parking group that must already exist; free driving adds a chooser that holds the
 * same manager. What starts hidden is built in full first and switched off afterwards.
 */
#include "scenes/drift/DriftSite.h"

#include <array>
#include <string>

#include "content/LevelLayouts.h"
#include "platform/ui/UiBuild.h"
#include "play/drift/DriftArea.h"
#include "play/drift/DriftManager.h"
#include "play/drift/DriftModeChooser.h"
#include "play/drift/DriftProbeSpot.h"

namespace bd {
namespace {

const glm::vec4 kBack{0.05f, 0.06f, 0.09f, 0.78f};
const glm::vec4 kCaption{0.78f, 0.80f, 0.86f, 1.f};
const glm::vec4 kAccent{1.f, 0.62f, 0.12f, 1.f};

// A rectangle given by its top-left corner on the canvas.
UiRect Box(float left, float top, float w, float h) {
    // ui::At places a rectangle by its centre, hence the halves: Box(12, 148, 356, 124) is centred
    // on (190, 210).
    return ui::At(Anchor::TopLeft, left + w / 2, top + h / 2, w, h);
}

Text* Label(Scene& s, const std::string& name, const std::string& text, UiRect r,
            GameObject* parent, float size, glm::vec4 colour, TextAlign align) {
    Text* t = ui::MakeText(s, name, text, r, parent, size);
    t->color = colour;
    t->align = align;
    return t;
}

// The drift panel, shown while a drift scores: its points and its multiplier.
void AddScorePanel(Scene& s, DriftManager& m) {
    GameObject* menu =
        &ui::MakePanel(s, "DriftScoreMenu", Box(12, 148, 356, 124), kBack)->gameObject();
    Label(s, "DriftCaption", "DRIFT", Box(26, 152, 200, 30), menu, 22, kAccent, TextAlign::Left);
    m.driftScoreText = Label(s, "DriftScoreText", "0", Box(26, 180, 220, 84), menu, 60,
                             glm::vec4(1.f), TextAlign::Left);
    m.driftFactorText = Label(s, "DriftFactorText", "1x", Box(236, 170, 120, 84), menu, 48,
                              {1.f, 0.85f, 0.2f, 1.f}, TextAlign::Right);
    // The caption and both texts are children of the menu, so switching this one object shows or
    // hides them together.
    menu->SetActive(false);
    m.driftScoreMenu = menu;
}

// The lifetime total, always on screen (empty until the first point).
void AddTotal(Scene& s, DriftManager& m) {
    GameObject* strip = &ui::MakePanel(s, "DriftTotal", Box(12, 96, 356, 44), kBack)->gameObject();
    Label(s, "DriftTotalCaption", "Drift total", Box(26, 96, 150, 44), strip, 20, kCaption,
          TextAlign::Left);
    // The text ends at x 356, 12 units inside the strip's right edge at 368, and grows leftwards
    // as the number gets longer.
    m.totalDriftScoreText = Label(s, "TotalDriftScoreText", "", Box(170, 96, 186, 44), strip, 28,
                                  glm::vec4(1.f), TextAlign::Right);
}

// The tyre-heat meter of the health modes and its warning icon.
void AddHealthMeter(Scene& s, DriftManager& m) {
    Panel* back = ui::MakePanel(s, "HealthMeter", Box(12, 280, 356, 60), kBack);
    GameObject* meter = &back->gameObject();
    auto* slider = meter->AddComponent<Slider>();
    // The slider shares the panel's object but has its own rectangle, which keeps it to the bar
    // below the caption.
    slider->rect = Box(26, 310, 282, 20);
    slider->interactable = false;
    slider->color = glm::vec4(0.f);  // the fill is the image over it
    // The limit is read once here, so a later change of maxHealth does not reach the slider by
    // itself.
    slider->maxValue = m.maxHealth;
    Label(s, "HealthCaption", "Tyre heat", Box(26, 282, 200, 28), meter, 20, kCaption,
          TextAlign::Left);
    Image* fill = ui::MakeImage(s, "HealthFill", slider->rect, {0.f, 1.f, 0.f, 1.f}, meter);
    fill->filled = true;
    fill->fillAmount = 0.f;
    m.healthSlider = slider;
    // The manager gets both the slider and the image over it: the slider's own colour is fully
    // transparent, so the image is the part the player sees.
    m.healthSliderImage = fill;

    // The icon is not made a child of the meter, so the two are shown and hidden separately. It
    // stands at x 318, just past the bar's end at 308.
    Panel* icon = ui::MakePanel(s, "DamageIcon", Box(318, 286, 42, 48), {0.85f, 0.08f, 0.06f, 1.f});
    Label(s, "DamageIconSign", "!", icon->rect, &icon->gameObject(), 36, glm::vec4(1.f),
          TextAlign::Center);
    icon->gameObject().SetActive(false);
    m.damageIcon = &icon->gameObject();
}

// The delay gauge of the delay modes: full when a drift begins, it drains with speed.
void AddDelayGauge(Scene& s, DriftManager& m) {
    Panel* back = ui::MakePanel(s, "DelayGauge", Box(12, 348, 356, 60), kBack);
    GameObject* gauge = &back->gameObject();
    auto* fill = gauge->AddComponent<Image>();
    fill->rect = Box(26, 378, 328, 20);
    fill->color = {0.2f, 0.75f, 1.f, 1.f};
    fill->filled = true;
    Label(s, "DelayCaption", "Keep sliding to score", Box(26, 350, 320, 28), gauge, 20, kCaption,
          TextAlign::Left);
    gauge->SetActive(false);
    // The image sits on the gauge object itself, so this one pointer leads both to the fill and to
    // the object that shows or hides the whole gauge.
    m.delaySliderImage = fill;
}

DriftManager* AddDrift(Scene& s) {
    auto* m = s.CreateObject("DriftManager")->AddComponent<DriftManager>();
    AddTotal(s, *m);
    AddScorePanel(s, *m);
    AddHealthMeter(s, *m);
    AddDelayGauge(s, *m);
    GameObject* spot = s.CreateObject("DriftRaycastSpot");
    spot->AddComponent<DriftProbeSpot>();
    m->raycastSpot = spot;
    return m;
}

// The position in both arrays is the mode number given to ChooseMode, so labels and object names
// must keep the same order.
constexpr std::array<const char*, 4> kModeLabels{"Normal", "Power", "Delay", "Delay + Power"};
constexpr std::array<const char*, 4> kModeNames{"DriftModeNormal", "DriftModePower",
                                                "DriftModeDelay", "DriftModeDelayPower"};

void AddModeChooser(Scene& s, DriftManager& m) {
    Panel* back = ui::MakePanel(s, "DriftModeChooser", Box(1064, 100, 208, 262), kBack);
    GameObject* o = &back->gameObject();
    auto* chooser = o->AddComponent<DriftModeChooser>();
    chooser->manager = &m;
    Label(s, "DriftModeCaption", "Drift mode", Box(1074, 104, 188, 30), o, 22, kCaption,
          TextAlign::Center);
    for (std::size_t i = 0; i < kModeLabels.size(); ++i) {
        // Rows are 54 apart and buttons 48 high, which leaves gaps of 6. The fourth starts at 138
        // + 162 = 300 and ends at 348, inside the panel's bottom edge at 362.
        Button* b = ui::MakeButton(s, kModeNames[i], kModeLabels[i],
                                   Box(1074, 138 + 54.f * static_cast<float>(i), 188, 48), o);
        b->fontSize = 22;
        const int mode = static_cast<int>(i);
        // The mode is captured by value, so each button keeps its own number after the loop has
        // moved on.
        b->AddListener([chooser, mode] { chooser->ChooseMode(mode); });
        chooser->modeButtons.push_back(b);
    }
}

}  // namespace

void AddCityDrift(Scene& s) {
    DriftManager* m = AddDrift(s);
    GameObject* area = s.Find("CityParkingGroup" + std::to_string(kCityDriftLevel));
    // Without the parking group the manager and its widgets stay in the scene, but no area rules
    // are made.
    if (!area) return;
    auto* rules = s.CreateObject("DriftAreaRules", area)->AddComponent<DriftArea>();
    rules->manager = m;
    rules->driftMode = DriftMode::Power;
    rules->roadDetection = true;
}

void AddFreeDriveDrift(Scene& s) { AddModeChooser(s, *AddDrift(s)); }

}  // namespace bd

/*
 * Builds the garage's customisation screens from tables of rows and wires the shop components to
 * the resulting widgets by name. Screens are made from the bottom up: tabs, paint picker, panels,
 * reduced pickers, then purchase windows, because what is made later lies over what came before.
 * Components therefore receive their pointers to the windows in a second round, after they are
 * created. The shops and pickers share one money counter, and CustomizeTabs is set up last, when
 * the panels it switches between exist.
 */
#include "scenes/garage/CustomizePanels.h"

#include <array>
#include <string>

#include "content/CarVisuals.h"
#include "content/Customisation.h"
#include "content/CustomizeScreens.h"
#include "content/MenuLook.h"
#include "garage/CustomizeTabs.h"
#include "garage/GarageManager.h"
#include "garage/TuningController.h"
#include "garage/body/BodyColorshop.h"
#include "garage/body/BodyMaterialLabel.h"
#include "garage/body/CarMaterialSelect.h"
#include "garage/paint/ColorJoystick.h"
#include "garage/paint/ColorPickers.h"
#include "garage/paint/ColorSlider.h"
#include "garage/paint/HueBar.h"
#include "garage/paint/PaletteGradient.h"
#include "garage/paint/RainbowGenerator.h"
#include "garage/rims/RimShop.h"
#include "garage/rims/RingsChooserController.h"
#include "garage/rims/RingsSlider.h"
#include "garage/vinyls/VinylShop.h"
#include "platform/SoundSource.h"
#include "platform/render/MeshPicture.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/ScreenTable.h"
#include "platform/ui/TextMirror.h"
#include "platform/ui/UiBuild.h"
#include "progress/MoneyCounter.h"

namespace bd {
namespace {

// The number each channel's field shows for a full slider.
constexpr std::array<std::int32_t, 7> kChannelMax{255, 255, 255, 360, 100, 100, 255};
constexpr glm::vec4 kStartColour{0.85f, 0.12f, 0.10f, 1.f};

PointerArea* AddPointerArea(GameObject& o) {
    auto* area = o.AddComponent<PointerArea>();
    // The rectangle is copied from the object's image once, so the image must exist first and
    // later moves of it do not carry over. Without an image the area keeps its default rectangle.
    if (auto* image = o.GetComponent<Image>()) area->rect = image->rect;
    return area;
}

// A grey checker that shows through a see-through colour.
std::shared_ptr<TextureImage> CheckerPicture() {
    auto checker = std::make_shared<TextureImage>(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            checker->SetPixel(x, y,
                              (x + y) % 2 ? glm::vec4(0.85f, 0.85f, 0.85f, 1.f)
                                          : glm::vec4(0.45f, 0.45f, 0.45f, 1.f));
    // The picture is only 8 by 4 pixels; without point filtering its squares would blur into each
    // other when stretched over the widget.
    checker->pointFilter = true;
    checker->Apply();
    return checker;
}

// Wires one colour picker to the widgets AddPickerRows made under `prefix`.
void WirePicker(ColorPickerCore& p, const BuiltScreen& w, const std::string& prefix,
                GameObject* panel, GarageParts& g, GameObject* shortWindow) {
    p.money = g.money;
    // The callers below pass null, as the window is not built yet; BuildCustomizePanels sets the
    // pointer once it is.
    p.EarnWindow = shortWindow;
    p.ColorFullbody = panel;
    p.Color = kStartColour;
    p.Gradient = w.Get<Image>(prefix + "Palette");
    // The image that shows the palette also gives the rectangle for picking from it, so the two
    // cannot drift apart.
    p.PaletteRect = p.Gradient;
    p.Hue = w.Get<Slider>(prefix + "Hue");
    p.Hex = w.Get<InputField>(prefix + "Hex");
    p.Hex->characterLimit = 12;
    p.CompareLook = {w.Get<Image>(prefix + "CompareStart"), w.Get<Image>(prefix + "CompareNow")};
    p.TransparencyLook = w.Get<Image>(prefix + "Transparency");
    w.Get<Image>(prefix + "Checker")->texture = CheckerPicture();
    p.Mode = w.Get<Text>(prefix + "ModeLabel");
    p.RgbSliders = w.Object(prefix + "RgbSliders");
    p.HsvSliders = w.Object(prefix + "HsvSliders");

    GameObject* knob = w.Object(prefix + "Knob");
    AddPointerArea(*knob);
    p.joystick = knob->AddComponent<ColorJoystick>();
    p.joystick->Center = w.Get<Image>(prefix + "KnobCenter");
    p.joystick->PaletteRect = p.Gradient;
    // The joystick keeps the address of the picker, which is why `p` must be the component on the
    // panel and never a local copy.
    p.joystick->ColorPicker = &p;
    GameObject* palette = w.Object(prefix + "Palette");
    AddPointerArea(*palette);
    // The palette is given the same joystick as the knob, so both lead to one picking position.
    palette->AddComponent<PaletteGradient>()->ColorJoystick = p.joystick;

    GameObject* hueBar = w.Object(prefix + "HueBar");
    AddPointerArea(*hueBar);
    hueBar->AddComponent<RainbowGenerator>();
    auto* bar = hueBar->AddComponent<HueBar>();
    bar->Hue = p.Hue;
    bar->Marker = w.Get<Image>(prefix + "HueMarker");

    // These fields, kPickerChannels and kChannelMax are read with the same index and must keep one
    // order. Entry 3, for example, is H with a maximum of 360.
    ColorSlider** sliders[7] = {&p.R, &p.G, &p.B, &p.H, &p.S, &p.V, &p.A};
    for (int i = 0; i < 7; ++i) {
        const std::string c(kPickerChannels[i]);
        auto* cs = w.Object(prefix + c + "Slider")->AddComponent<ColorSlider>();
        cs->MaxValue = kChannelMax[static_cast<std::size_t>(i)];
        cs->Slider = w.Get<Slider>(prefix + c + "Slider");
        cs->NumberField = w.Get<InputField>(prefix + c + "Field");
        cs->NumberField->characterLimit = 6;
        cs->ColorPicker = &p;
        *sliders[i] = cs;
    }
}

// Builds the rows first, then adds the component and wires it, since wiring looks the widgets up
// by name. The prefix keeps the pickers apart: the hue slider is "PaintHue" in one and
// "RimColorHue" in another. `type` has to name the same class as `Picker`, because the buttons'
// actions are written as type and method.
template <typename Picker>
Picker* BuildPicker(Scene& s, GarageParts& g, const std::string& prefix, GameObject* panel,
                    std::string_view type, std::span<const PickerButton> buttons,
                    GameObject* shortWindow) {
    ScreenRows rows;
    AddPickerRows(rows, prefix, panel->name, type, buttons);
    const BuiltScreen built = BuildScreen(s, rows.Rows(), kMenuLook);
    auto* picker = panel->AddComponent<Picker>();
    WirePicker(*picker, built, prefix, panel, g, shortWindow);
    return picker;
}

// The rims of every variant, drawn from the cars' own rim meshes in three finishes.
void BuildRimStrip(Scene& s) {
    struct Look {
        const char* name;
        glm::vec4 colour;
    };
    constexpr Look kLooks[] = {{"chrome", {0.86f, 0.87f, 0.9f, 1}},
                               {"graphite", {0.32f, 0.33f, 0.36f, 1}},
                               {"gold", {0.86f, 0.68f, 0.25f, 1}}};
    constexpr const char* kStyles[kCarRimVariants] = {"Five spoke", "Multi spoke", "Split spoke",
                                                      "Turbine", "Dish"};
    ScreenRows rows;
    // The captions are views only, so each joined string is handed to rows.Keep, which holds it; a
    // view of the temporary would dangle at once.
    std::vector<std::string_view> captions;
    // The remainder picks the style and the quotient the finish. With five variants, picture 7 is
    // style 2 in finish 1: "Split spoke, graphite". Three finishes therefore cover at most three
    // times the number of variants.
    for (int i = 0; i < RingsChooserController::kPictures; ++i)
        captions.push_back(rows.Keep(std::string(kStyles[i % kCarRimVariants]) + ", " +
                                     kLooks[i / kCarRimVariants].name));
    AddRimPictureRows(rows, captions);
    const BuiltScreen built = BuildScreen(s, rows.Rows(), kMenuLook);
    GameObject* strip = built.Object("RingsStrip");
    auto* chooser = strip->AddComponent<RingsChooserController>();
    for (int i = 0; i < RingsChooserController::kPictures; ++i) {
        // Widget names count from 1 and the chooser's array from 0, so "RimPicture1" goes to R[0].
        Image* picture = built.Get<Image>("RimPicture" + std::to_string(i + 1));
        // The same remainder and quotient as for the captions, so the picture matches its words.
        picture->texture =
            DrawMeshPicture(*RimMesh(i % kCarRimVariants), 96, kLooks[i / kCarRimVariants].colour);
        chooser->R[static_cast<std::size_t>(i)] = picture;
    }
    auto* area = strip->AddComponent<PointerArea>();
    // The strip's rectangle comes from its Panel, whereas AddPointerArea would look for an Image.
    area->rect = strip->GetComponent<Panel>()->rect;
    strip->AddComponent<RingsSlider>();
}

}  // namespace

// Expects a garage that is already set up: the manager's panels, the "ColorFullbody" panel, the
// money text and "MainCamera" must exist, as they are used without a check.
void BuildCustomizePanels(Scene& s, GarageParts& g) {
    GarageManager* m = g.manager;
    GameObject* screen = m->CustomizationPanel;
    const BuiltScreen tabs = BuildScreen(s, CustomizeTabsScreen(), kMenuLook);
    // The amount follows the garage's own money text, so no purchase has to update a second
    // counter.
    tabs.Object("CustomizeMoneyAmount")->AddComponent<TextMirror>()->source = g.money->moneyText;

    // The windows a purchase opens are made last so they lie over the panels; the panels'
    // components take them once they exist.
    GameObject* paint = s.Find("ColorFullbody");
    // Each entry is a widget name, a caption and an action. The prices here are fixed text, unlike
    // the preset price, which is written from its constant, so they must be changed by hand if the
    // cost of a repaint changes.
    constexpr PickerButton kPaintButtons[] = {
        {"PaintPreview", "Try on", "ColorPicker.Preview"},
        {"PaintBuyBody", "Body 200 $", "ColorPicker.Select"},
        {"PaintBuyCalipers", "Calipers 200 $", "ColorPicker.SelectCaliper"},
        {"PaintBuyRims", "Rims 200 $", "ColorPicker.SelectRims"},
    };
    auto* picker =
        BuildPicker<ColorPicker>(s, g, "Paint", paint, "ColorPicker", kPaintButtons, nullptr);
    auto* box = paint->AddComponent<SoundSource>();
    box->clip = "buy";
    picker->boxSound = box;

    const BuiltScreen panels = BuildScreen(s, CustomizePanelsScreen(), kMenuLook);
    auto* rims = m->RingsPanel->AddComponent<RimShop>();
    rims->money = g.money;
    rims->priceForRim.assign(kRimPrices.begin(), kRimPrices.end());
    rims->priceForSizeChange = kRimSizePrice;
    rims->sliderForSize = panels.Get<Slider>("RimSizeSlider");
    rims->sliderForRims = panels.Get<Slider>("RimTypeSlider");
    // The sliders only display the size and the type; the player changes them with the four
    // buttons below.
    rims->sliderForSize->interactable = rims->sliderForRims->interactable = false;
    rims->CurrentPrice = panels.Get<Text>("RimPrice");
    rims->Accept = panels.Get<Button>("RimApply");
    rims->MakeLargerButt = panels.Get<Button>("MakeRimLarger");
    rims->MakeSmallerButt = panels.Get<Button>("MakeRimSmaller");
    rims->ChangeRimUp = panels.Get<Button>("ChangeRimUp");
    rims->ChangeRimDown = panels.Get<Button>("ChangeRimDown");
    BuildRimStrip(s);

    auto* materials = panels.Object("MaterialsPanel")->AddComponent<CarMaterialSelect>();
    materials->money = g.money;
    // CarMaterialLoader on the car takes its list from the same function, so both number the
    // finishes alike.
    materials->Materials = BodyFinishes();
    panels.Object("MaterialOnCar")->AddComponent<BodyMaterialLabel>();

    auto* presets = panels.Object("PresetsPanel")->AddComponent<BodyColorshop>();
    presets->ChangePrice = kColourPresetPrice;
    presets->money = g.money;
    presets->Price = panels.Get<Text>("PresetPrice");
    // The label is written from the same constant the shop charges by, so the two stay equal.
    presets->Price->text = std::to_string(kColourPresetPrice);
    presets->Content = panels.Object("PresetContent");
    presets->ButtonTemplate = panels.Get<Button>("PresetTemplate");
    // Only the colours are passed on, in table order.
    for (const ColourPreset& p : ColourPresets()) presets->colors.push_back(p.colour);

    auto* vinyls = m->TuningVynilPanel->AddComponent<VinylShop>();
    vinyls->money = g.money;
    vinyls->Price = kVinylPrice;
    vinyls->PriceText = panels.Get<Text>("VinylPrice");

    // The reduced pickers, over the rims panel that opens them.
    ScreenRows copyWindows;
    // Both windows take the same place on the screen. They are built before their pickers, because
    // BuildPicker adds its rows under the window's name and its component to the window's object.
    copyWindows.Add(
        UiWindow("RimColorPanel", "RIM COLOUR", ui::At(Anchor::TopLeft, 1030, 360, 480, 640)));
    copyWindows.Add(UiWindow("CaliperColorPanel", "CALIPER COLOUR",
                             ui::At(Anchor::TopLeft, 1030, 360, 480, 640)));
    const BuiltScreen copies = BuildScreen(s, copyWindows.Rows(), kMenuLook);
    // The close button hides a window by its object name instead of calling the picker, so this
    // string must match the name given to UiWindow above.
    constexpr PickerButton kRimButtons[] = {
        {"RimColorPreview", "Try on", "ColorPickerRims.Preview"},
        {"RimColorBuy", "Buy 200 $", "ColorPickerRims.Select"},
        {"RimColorClose", "Close", "hide RimColorPanel"},
    };
    constexpr PickerButton kCaliperButtons[] = {
        {"CaliperColorPreview", "Try on", "ColorPickerCaliper.Preview"},
        {"CaliperColorBuy", "Buy 200 $", "ColorPickerCaliper.Select"},
        {"CaliperColorClose", "Close", "hide CaliperColorPanel"},
    };
    auto* rimPicker = BuildPicker<ColorPickerRims>(s, g, "RimColor", copies.Object("RimColorPanel"),
                                                   "ColorPickerRims", kRimButtons, nullptr);
    auto* caliperPicker =
        BuildPicker<ColorPickerCaliper>(s, g, "CaliperColor", copies.Object("CaliperColorPanel"),
                                        "ColorPickerCaliper", kCaliperButtons, nullptr);

    const BuiltScreen windows = BuildScreen(s, CustomizeWindowsScreen(), kMenuLook);
    ScreenRows shortRows;
    AddCustomizeNotEnoughWindow(shortRows);
    // The result of BuildScreen is dropped after this line; the object belongs to the scene, so
    // the pointer to it stays good.
    GameObject* shortWindow = BuildScreen(s, shortRows.Rows(), kMenuLook).Object("CustomizeShort");
    // The casts give the three picker types one common base pointer, without which the braced list
    // would have no single element type.
    for (ColorPickerCore* p :
         {static_cast<ColorPickerCore*>(picker), static_cast<ColorPickerCore*>(rimPicker),
          static_cast<ColorPickerCore*>(caliperPicker)})
        p->EarnWindow = shortWindow;
    // The shops call this field WatchAd and the pickers EarnWindow, but all of them get the one
    // window for too little money.
    rims->WatchAd = shortWindow;
    // Buying rims takes two buttons: Accept on the panel and this one in the window over it. The
    // presets are wired the same way.
    rims->FinalAccept = windows.Get<Button>("RimFinalAccept");
    rims->PanelAfterApply = windows.Object("RimsBought");
    presets->WatchAd = shortWindow;
    presets->FinalAccept = windows.Get<Button>("PresetFinalAccept");
    presets->PanelAfterApply = windows.Object("PresetBought");
    vinyls->WatchAd = shortWindow;

    auto* tabsOf = screen->AddComponent<CustomizeTabs>();
    // The order must match the tab names in the loop below, since tab and panel belong together by
    // position: paint, rims, materials, presets, vinyls.
    tabsOf->Panels = {m->TuningPaintFullbody, m->RingsPanel, panels.Object("MaterialsPanel"),
                      panels.Object("PresetsPanel"), m->TuningVynilPanel};
    for (const char* tab : {"PaintTab", "RimsTab", "MaterialsTab", "PresetsTab", "VinylsTab"})
        tabsOf->Tabs.push_back(s.Find(tab)->GetComponent<Button>());
    // The customise view: the garage's first view moved aside and back, the car between the
    // tabs and the panels; the camera's turning rig waits meanwhile.
    GameObject* camera = s.Find("MainCamera");
    tabsOf->Camera = camera;
    // The view is taken from where the camera stands right now, so this has to run before anything
    // turns it away from the garage's first view.
    tabsOf->viewRotation = camera->transform.rotation;
    // The offset is in the camera's own axes, so it is rotated before it is added. An unturned
    // camera at (0, 0, 5) would give (1.25, 0.15, 4.1).
    tabsOf->viewPosition =
        camera->transform.position + camera->transform.rotation * glm::vec3(1.25f, 0.15f, -0.9f);
    // The movers are looked up by type name and a missing one is skipped. AddGarageCamera must
    // have added them by now, or they would not be in the rig that waits while the customise view
    // is open.
    for (const char* mover : {"CameraRotate", "CameraMove"})
        if (Component* c = camera->GetComponentByTypeName(mover)) tabsOf->cameraRig.push_back(c);
    tabsOf->Lock = s.Find("CustomizeLocked");
    tabsOf->tabColour = kButtonColour;
    tabsOf->openTabColour = kGoColour;
}

}  // namespace bd

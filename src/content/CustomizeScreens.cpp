/*
 * Lays out the garage's customisation panels, purchase dialogs, colour pickers and rim strip as
 * rows of UI items. The fixed parts are constant tables handed out as spans; the parts whose names
 * or number depend on the caller are appended row by row to a ScreenRows. A row names its parent
 * through In, so a renamed window must be renamed in its rows too, even across tables: RingsPanel
 * and TuningVynilPanel come from the garage's customise table. Nothing is priced or bought here; a
 * button only carries a command string for a component to carry out.
 */
#include "content/CustomizeScreens.h"

#include <string>

#include "content/MenuLook.h"
#include "content/NotEnoughWindow.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

// Panels share one place on the right, 480 wide, between the top of the screen and the strip.
constexpr UiRect kPanel = At(A::TopLeft, 1030, 360, 480, 640);
// A button whose presses the panel's component binds itself (see RimShop, BodyColorshop).
constexpr std::string_view kOwned{};

// clang-format off
constexpr ScreenItem kTabs[] = {
    UiBadge("CustomizeMoney", "MONEY", At(A::TopLeft, 135, 48, 240, 56)).In("CustomizationPanel"),
};

// Positions count from the screen's corner, not from the parent, and give an item's centre: the
// 280-wide sliders at x 1030 span 890 to 1170, between step buttons at 840 and 1220. Numbers in
// labels are plain text to be kept in step by hand: VinylHint repeats kVinylPrice, and Vinyl1 to
// Vinyl8 match kVinylCount. Each paid material costs a third of the amount in its brackets,
// rounded down, such as 166 for 500. RimPrice and PresetPrice are aligned right, so longer figures
// grow away from the $ sign.
constexpr ScreenItem kPanels[] = {
    // Rims: type and size steps, the price of the change, apply and decline, the colour pickers.
    UiText("RimTypeLabel", "Rim type", At(A::TopLeft, 1030, 110, 440, 34)).In("RingsPanel").Tint(kAccentColour),
    UiButton("ChangeRimDown", "<", At(A::TopLeft, 840, 152, 64, 52), kOwned).In("RingsPanel").Font(34),
    UiSlider("RimTypeSlider", At(A::TopLeft, 1030, 152, 280, 26)).In("RingsPanel"),
    UiButton("ChangeRimUp", ">", At(A::TopLeft, 1220, 152, 64, 52), kOwned).In("RingsPanel").Font(34),
    UiText("RimSizeLabel", "Rim size", At(A::TopLeft, 1030, 205, 440, 34)).In("RingsPanel").Tint(kAccentColour),
    UiButton("MakeRimSmaller", "-", At(A::TopLeft, 840, 247, 64, 52), kOwned).In("RingsPanel").Font(34),
    UiSlider("RimSizeSlider", At(A::TopLeft, 1030, 247, 280, 26)).In("RingsPanel"),
    UiButton("MakeRimLarger", "+", At(A::TopLeft, 1220, 247, 64, 52), kOwned).In("RingsPanel").Font(34),
    UiText("RimPriceLabel", "Price of the change", At(A::TopLeft, 940, 318, 260, 40)).In("RingsPanel").Aligned(TextAlign::Left),
    UiText("RimPrice", "0", At(A::TopLeft, 1170, 318, 110, 40)).In("RingsPanel").Font(32).Tint(kAccentColour).Aligned(TextAlign::Right),
    UiText("RimPriceUnit", "$", At(A::TopLeft, 1245, 318, 30, 40)).In("RingsPanel").Font(32).Tint(kAccentColour),
    UiButton("RimApply", "Apply", At(A::TopLeft, 915, 382, 200, 56), "RimShop.ApplyChanges true").In("RingsPanel").Tint(kGoColour),
    UiButton("RimDecline", "Decline", At(A::TopLeft, 1145, 382, 200, 56), "RimShop.ApplyChanges false").In("RingsPanel"),
    UiButton("RimColourButton", "Rim colour", At(A::TopLeft, 915, 460, 200, 56), "show RimColorPanel").In("RingsPanel"),
    UiButton("CaliperColourButton", "Caliper colour", At(A::TopLeft, 1145, 460, 200, 56), "show CaliperColorPanel").In("RingsPanel"),
    UiText("RimsSwipeHint", "Swipe the strip below to see every rim", At(A::TopLeft, 1030, 525, 440, 30)).In("RingsPanel").Font(20),

    // Materials: one button a material with its price; the body takes it at once.
    UiWindow("MaterialsPanel", "MATERIALS", kPanel).Modeless(),
    UiButton("Material0", "Gloss - free", At(A::TopLeft, 1030, 130, 400, 52), "CarMaterialSelect.SetMaterial 0").In("MaterialsPanel"),
    UiButton("Material1", "Matte - 166 $ (hold 500)", At(A::TopLeft, 1030, 192, 400, 52), "CarMaterialSelect.SetMaterial 1").In("MaterialsPanel"),
    UiButton("Material2", "Metallic - 166 $ (hold 500)", At(A::TopLeft, 1030, 254, 400, 52), "CarMaterialSelect.SetMaterial 2").In("MaterialsPanel"),
    UiButton("Material3", "Pearl - 333 $ (hold 1,000)", At(A::TopLeft, 1030, 316, 400, 52), "CarMaterialSelect.SetMaterial 3").In("MaterialsPanel"),
    UiButton("Material4", "Chrome - 333 $ (hold 1,000)", At(A::TopLeft, 1030, 378, 400, 52), "CarMaterialSelect.SetMaterial 4").In("MaterialsPanel"),
    UiButton("Material5", "Carbon - 666 $ (hold 2,000)", At(A::TopLeft, 1030, 440, 400, 52), "CarMaterialSelect.SetMaterial 5").In("MaterialsPanel"),
    UiButton("Material6", "Candy - 666 $ (hold 2,000)", At(A::TopLeft, 1030, 502, 400, 52), "CarMaterialSelect.SetMaterial 6").In("MaterialsPanel"),
    UiText("MaterialOnCar", "", At(A::TopLeft, 1030, 570, 440, 36)).In("MaterialsPanel").Tint(kAccentColour),
    UiText("MaterialHint", "A material goes on the car as soon as it is bought.", At(A::TopLeft, 1030, 620, 440, 30)).In("MaterialsPanel").Font(20),

    // Presets: the buttons are made from the list while the panel shows.
    UiWindow("PresetsPanel", "PRESETS", kPanel).Modeless(),
    UiPanel("PresetContent", At(A::TopLeft, 1030, 250, 440, 250), kClear).In("PresetsPanel"),
    UiButton("PresetTemplate", "", At(A::TopLeft, 860, 155, 100, 52), kOwned).In("PresetsPanel").Hidden(),
    UiText("PresetPriceLabel", "Price", At(A::TopLeft, 960, 420, 200, 40)).In("PresetsPanel").Aligned(TextAlign::Left),
    UiText("PresetPrice", "", At(A::TopLeft, 1170, 420, 140, 40)).In("PresetsPanel").Font(32).Tint(kAccentColour).Aligned(TextAlign::Right),
    UiText("PresetPriceUnit", "$", At(A::TopLeft, 1250, 420, 30, 40)).In("PresetsPanel").Font(32).Tint(kAccentColour),
    UiButton("PresetApply", "Apply", At(A::TopLeft, 915, 490, 200, 56), "BodyColorshop.ApplyChanges true").In("PresetsPanel").Tint(kGoColour),
    UiButton("PresetDecline", "Decline", At(A::TopLeft, 1145, 490, 200, 56), "BodyColorshop.ApplyChanges false").In("PresetsPanel"),
    UiText("PresetHint", "Press a colour to try it on the car.", At(A::TopLeft, 1030, 570, 440, 30)).In("PresetsPanel").Font(20),

    // Vinyls: a decal to try, bought once per car, then free to put back on.
    UiButton("Vinyl0", "No decal", At(A::TopLeft, 1030, 130, 420, 48), "VinylShop.Choose 0").In("TuningVynilPanel"),
    UiButton("Vinyl1", "Twin stripes", At(A::TopLeft, 920, 188, 200, 48), "VinylShop.Choose 1").In("TuningVynilPanel"),
    UiButton("Vinyl2", "Side stripe", At(A::TopLeft, 1140, 188, 200, 48), "VinylShop.Choose 2").In("TuningVynilPanel"),
    UiButton("Vinyl3", "Number 7", At(A::TopLeft, 920, 246, 200, 48), "VinylShop.Choose 3").In("TuningVynilPanel"),
    UiButton("Vinyl4", "Number 23", At(A::TopLeft, 1140, 246, 200, 48), "VinylShop.Choose 4").In("TuningVynilPanel"),
    UiButton("Vinyl5", "Flames", At(A::TopLeft, 920, 304, 200, 48), "VinylShop.Choose 5").In("TuningVynilPanel"),
    UiButton("Vinyl6", "Checker", At(A::TopLeft, 1140, 304, 200, 48), "VinylShop.Choose 6").In("TuningVynilPanel"),
    UiButton("Vinyl7", "Lightning", At(A::TopLeft, 920, 362, 200, 48), "VinylShop.Choose 7").In("TuningVynilPanel"),
    UiButton("Vinyl8", "Stars", At(A::TopLeft, 1140, 362, 200, 48), "VinylShop.Choose 8").In("TuningVynilPanel"),
    UiText("VinylPrice", "", At(A::TopLeft, 1030, 430, 440, 40)).In("TuningVynilPanel").Font(30).Tint(kAccentColour),
    UiButton("VinylBuy", "Put on the car", At(A::TopLeft, 1030, 495, 260, 56), "VinylShop.Buy").In("TuningVynilPanel").Tint(kGoColour),
    UiText("VinylHint", "Each decal costs 200 $ once per car.", At(A::TopLeft, 1030, 560, 440, 30)).In("TuningVynilPanel").Font(20),
};

// Windows over the panels, centred on the car.
constexpr UiRect kAsk = At(A::Center, -80, 0, 560, 300);
// Escape is bound to Cancel in the two questions and to OK in the two notices, so it never buys.
// After a purchase, OK hides the notice and then reopens the tab the player came from: the 1 and 3
// are the numbers the Rims and Presets tabs use in the garage's customise table and must change
// with them. Offsets are from the screen's centre, so buttons at -200 and 40 sit 120 to either
// side of the window's own centre at -80.
constexpr ScreenItem kWindows[] = {
    UiWindow("RimConfirm", "BUY THE RIMS?", kAsk),
    UiText("RimConfirmText", "The car keeps them in every race.", At(A::Center, -80, -30, 500, 40)).In("RimConfirm").Font(24),
    UiButton("RimFinalAccept", "Buy", At(A::Center, -200, 80, 200, 60), kOwned).In("RimConfirm").Tint(kGoColour),
    UiButton("RimConfirmCancel", "Cancel", At(A::Center, 40, 80, 200, 60), "RimShop.CancelPurchase").In("RimConfirm").Key("escape"),
    UiWindow("RimsBought", "NEW RIMS FITTED", kAsk),
    UiButton("RimsBoughtOk", "OK", At(A::Center, -80, 80, 200, 60), "hide RimsBought ; CustomizeTabs.Open 1").In("RimsBought").Key("escape"),

    UiWindow("PresetConfirm", "BUY THE COLOUR?", kAsk),
    UiText("PresetConfirmText", "The body keeps this colour.", At(A::Center, -80, -30, 500, 40)).In("PresetConfirm").Font(24),
    UiButton("PresetFinalAccept", "Buy", At(A::Center, -200, 80, 200, 60), kOwned).In("PresetConfirm").Tint(kGoColour),
    UiButton("PresetConfirmCancel", "Cancel", At(A::Center, 40, 80, 200, 60), "BodyColorshop.CancelPurchase").In("PresetConfirm").Key("escape"),
    UiWindow("PresetBought", "NEW COLOUR BOUGHT", kAsk),
    UiButton("PresetBoughtOk", "OK", At(A::Center, -80, 80, 200, 60), "hide PresetBought ; CustomizeTabs.Open 3").In("PresetBought").Key("escape"),
};
// clang-format on

}  // namespace

// The tables have static storage, so these spans stay valid for the whole run.
std::span<const ScreenItem> CustomizeTabsScreen() { return kTabs; }
std::span<const ScreenItem> CustomizePanelsScreen() { return kPanels; }
std::span<const ScreenItem> CustomizeWindowsScreen() { return kWindows; }

// This window is not among the rows of kWindows, so a screen that wants it must call this as well.
// Its message is a fixed sentence with no missing amount, unlike the garage's NoCoins window.
void AddCustomizeNotEnoughWindow(ScreenRows& rows) {
    AddNotEnoughWindow(rows, {.name = "CustomizeShort",
                              .title = "NOT ENOUGH MONEY",
                              .message = "Finish levels and collect cash to afford it.",
                              .earnAction = "MoneyCounter.ShowOffer"});
}

// Each picker needs its own prefix, or its widgets would share names with another picker's. The
// prefix is not put before the names in `buttons`; those must be unique as they come. Their texts
// are also passed on without Keep, so the caller's strings have to outlive the rows.
void AddPickerRows(ScreenRows& rows, std::string_view prefix, std::string_view panel,
                   std::string_view picker, std::span<const PickerButton> buttons) {
    const std::string p(prefix);
    // Names are joined in temporary strings, while items and parents refer to them as views; Keep
    // stores the text so that the views stay valid after this function returns.
    auto name = [&](const char* part) { return rows.Keep(p + part); };
    auto add = [&](ScreenItem item, std::string_view parent) { rows.Add(item.In(parent)); };
    // The palette with its knob (a dark rim, a white ring, the colour), the hue bar beside it.
    add(UiImage(name("Palette"), At(A::TopLeft, 910, 215, 200, 200), glm::vec4(1.f)), panel);
    add(UiImage(name("Knob"), At(A::TopLeft, 910, 215, 30, 30), {0.02f, 0.02f, 0.03f, 1.f}),
        panel);
    // The ring and the centre hang on the knob, not on the panel, so the three move as one. Their
    // sizes of 30, 24 and 16 leave a dark rim 3 wide and a white ring 4 wide around the colour.
    add(UiImage(name("KnobRing"), At(A::TopLeft, 910, 215, 24, 24), glm::vec4(1.f)),
        name("Knob"));
    add(UiImage(name("KnobCenter"), At(A::TopLeft, 910, 215, 16, 16), glm::vec4(1.f)),
        name("Knob"));
    add(UiImage(name("HueBar"), At(A::TopLeft, 1036, 215, 28, 200), glm::vec4(1.f)), panel);
    // Wider than the bar (36 against 28), so the marker sticks out by 4 on each side and stays
    // visible over any hue.
    add(UiImage(name("HueMarker"), At(A::TopLeft, 1036, 215, 36, 6), glm::vec4(1.f)), panel);
    // The hue's value; the bar above sets it.
    add(UiSlider(name("Hue"), At(A::TopLeft, 1036, 215, 28, 200)).Hidden(), panel);
    // The starting and the current colour, and the current one over a checker for its alpha.
    add(UiImage(name("CompareStart"), At(A::TopLeft, 1115, 140, 90, 48), glm::vec4(1.f)), panel);
    add(UiText(name("CompareStartLabel"), "Start", At(A::TopLeft, 1210, 140, 80, 40)).Font(20),
        panel);
    add(UiImage(name("CompareNow"), At(A::TopLeft, 1115, 196, 90, 48), glm::vec4(1.f)), panel);
    add(UiText(name("CompareNowLabel"), "Now", At(A::TopLeft, 1210, 196, 80, 40)).Font(20), panel);
    add(UiImage(name("Checker"), At(A::TopLeft, 1115, 252, 90, 48), glm::vec4(1.f)), panel);
    // Has exactly the checker's rectangle and is added after it, so that the pattern shows through
    // as alpha drops.
    add(UiImage(name("Transparency"), At(A::TopLeft, 1115, 252, 90, 48), glm::vec4(1.f)), panel);
    add(UiText(name("TransparencyLabel"), "Alpha", At(A::TopLeft, 1210, 252, 80, 40)).Font(20),
        panel);
    // The hex field, and the mode button, whose label names the row it leads to.
    add(UiText(name("HexLabel"), "Hex #", At(A::TopLeft, 1050, 345, 80, 40)).Font(22), panel);
    add(UiEntry(name("Hex"), "RRGGBBAA", At(A::TopLeft, 1185, 345, 170, 40)), panel);
    add(UiButton(name("ModeButton"), "", At(A::TopLeft, 880, 345, 140, 40),
                 rows.Keep(std::string(picker) + ".SwitchMode")),
        panel);
    // Starts as "HSV" because the RGB rows are the ones shown first; this text and the Hidden on
    // HsvSliders below must agree.
    add(UiText(name("ModeLabel"), "HSV", At(A::TopLeft, 880, 345, 140, 40)).Font(22), panel);
    // The slider rows: R, G, B or H, S, V in the same place, A under them.
    add(UiPanel(name("RgbSliders"), At(A::TopLeft, 1030, 440, 460, 140), kClear), panel);
    add(UiPanel(name("HsvSliders"), At(A::TopLeft, 1030, 440, 460, 140), kClear).Hidden(), panel);
    for (int i = 0; i < 7; ++i) {
        const std::string c(kPickerChannels[i]);
        // Channels 0 to 2 hang on the RGB row and 3 to 5 on the HSV row, so showing one row and
        // hiding the other swaps three sliders at once. Alpha hangs on the panel itself and stays
        // in view in both modes.
        const std::string_view row = i < 3   ? name("RgbSliders")
                                     : i < 6 ? name("HsvSliders")
                                             : panel;
        // The remainder puts matching channels at one height: G (1) and S (4) both land at 395 +
        // 45 = 440. Alpha would give remainder 0 and cover R and H, so it is set to the fourth
        // line, at 530.
        const float y = 395 + 45.f * static_cast<float>(i == 6 ? 3 : i % 3);
        add(UiText(rows.Keep(p + c + "Label"), rows.Keep(c), At(A::TopLeft, 825, y, 30, 36))
                .Font(22),
            row);
        add(UiSlider(rows.Keep(p + c + "Slider"), At(A::TopLeft, 1000, y, 280, 26)), row);
        add(UiEntry(rows.Keep(p + c + "Field"), "0", At(A::TopLeft, 1205, y, 80, 36)), row);
    }
    // The buttons along the foot, two to a row.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = i % 2 == 0 ? 915.f : 1145.f;
        // Whole division starts a new line after every second button: buttons 0 and 1 sit at 595,
        // 2 and 3 at 653, ending at 678. In a panel of kPanel's size, which ends at 680, a fifth
        // button at 711 would fall outside, so four is the limit.
        const float y = 595 + 58.f * static_cast<float>(i / 2);
        // The first button gets the plain colour and the later ones the go colour, so the caller's
        // order decides the look as well as the place.
        add(UiButton(buttons[i].name, buttons[i].label, At(A::TopLeft, x, y, 215, 50),
                     buttons[i].action)
                .Tint(i == 0 ? kButtonColour : kGoColour),
            panel);
    }
}

// The number of captions decides the number of pictures; with none, only the bar and an empty
// strip are made. The bar is a sibling of the strip, not its parent, so it can stay put while the
// strip's pictures are moved.
void AddRimPictureRows(ScreenRows& rows, std::span<const std::string_view> captions) {
    rows.Add(UiImage("RingsStripBack", At(A::BottomLeft, 640, -70, 1280, 140), kBarColour)
                 .In("RingsPanel"));
    rows.Add(UiPanel("RingsStrip", At(A::BottomLeft, 640, -70, 1280, 140), kClear)
                 .In("RingsPanel"));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Each picture has a cell of 256, a fifth of the 1280 width, and sits in its middle: 128,
        // 384 and so on to 1152 for the fifth. The sixth, at 1408, starts beyond the right edge of
        // a 1280-wide screen.
        const float x = 128 + 256.f * static_cast<float>(i);
        // Names count from 1 while captions count from 0: captions[0] belongs to RimPicture1.
        const std::string n = std::to_string(i + 1);
        rows.Add(UiImage(rows.Keep("RimPicture" + n), At(A::BottomLeft, x, -84, 104, 104),
                         glm::vec4(1.f))
                     .In("RingsStrip"));
        // The picture ends 32 above the screen's bottom edge (84 less half of 104), just where the
        // 28-high caption begins, so a taller picture would run into its caption.
        rows.Add(UiText(rows.Keep("RimPictureCaption" + n), captions[i],
                        At(A::BottomLeft, x, -18, 240, 28))
                     .In("RingsStrip")
                     .Font(18));
    }
}

}  // namespace bd

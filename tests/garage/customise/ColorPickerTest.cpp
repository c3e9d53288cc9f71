/*
 * Types into the fields, moves sliders, drags on the palette and presses the buy buttons, then
 * checks that the picker's controls agree on one colour and that the right part of the car is
 * painted. A colour stays in the picker until a preview or a purchase puts it on the car. A
 * purchase takes 200 and is stored, so the colour returns when a scene makes the car anew; a
 * preview does not. Open has to run before the picker is used, as it opens the tab and then
 * fetches the picker.
 */
#include <gtest/gtest.h>

#include <string>

#include "garage/customise/CustomiseSupport.h"
#include "garage/paint/ColorJoystick.h"
#include "garage/paint/ColorMath.h"
#include "garage/paint/ColorPickers.h"
#include "garage/paint/ColorSlider.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bd {
namespace {

using test::CallOp;
using test::CustomiseRun;

// The garage open on the paint tab.
struct Paint : CustomiseRun {
    ColorPicker* picker = nullptr;
    void Open(int money, int car = 0) {
        Start(money, car);
        Press("PaintTab");
        picker = &Get<ColorPicker>();
    }
    // Sets the whole text in one step, so the picker reacts to the finished entry and not to each
    // letter of it.
    void Type(const std::string& field, const std::string& text) {
        Object(field)->GetComponent<InputField>()->SetText(text);
    }
    // Gives the text as the picker left it, after cleaning or capping, which may differ from what
    // was typed.
    std::string FieldText(const std::string& field) {
        return Object(field)->GetComponent<InputField>()->text();
    }
};

TEST(ColorPicker, AGreyKeepsTheHueThePaletteShows) {
    Paint p;
    p.Open(0);
    p.picker->Hue->SetValue(0.6f);
    // A grey has three equal channels and so no hue of its own. Taking the hue from the colour
    // would throw away the 0.6 set above.
    p.Type("PaintHex", "808080");
    EXPECT_FLOAT_EQ(p.picker->Hue->value(), 0.6f);
    EXPECT_FLOAT_EQ(p.picker->H->value(), 0.6f);
    EXPECT_FLOAT_EQ(p.picker->joystick->Position().x, 0.f);  // no saturation: the left edge
    // The palette still shows that hue at full saturation and brightness (top right).
    const glm::vec4 corner = p.picker->Texture->GetPixel(ColorPickerCore::kPaletteSize - 1, 0);
    // Hue 0.6 at full saturation and brightness is red 0, green 0.4 and blue 1; a palette fallen
    // back to hue 0 would be red here.
    EXPECT_LT(corner.r, 0.2f);
    EXPECT_GT(corner.b, 0.9f);
}

TEST(ColorPicker, TheHexFieldTakesEachFormAndKeepsWhatItCleaned) {
    Paint p;
    p.Open(0);
    // The field keeps the three digits, while the colour takes them doubled: F80 becomes FF8800,
    // with alpha FF because none was given.
    p.Type("PaintHex", "#f80");
    EXPECT_EQ(p.FieldText("PaintHex"), "F80");
    EXPECT_EQ(paint::HexOf(p.picker->Color), "FF8800FF");
    EXPECT_EQ(p.FieldText("PaintRField"), "255");
    p.Type("PaintHex", "00ff0080");
    EXPECT_EQ(paint::HexOf(p.picker->Color), "00FF0080");
    // The last pair, 80 in hex, is the alpha and shows as 128 in its own field.
    EXPECT_EQ(p.FieldText("PaintAField"), "128");
    p.Type("PaintHex", "12345");  // five digits do not read
    EXPECT_EQ(p.FieldText("PaintHex"), "12345");
    EXPECT_EQ(paint::HexOf(p.picker->Color), "00FF0080");
}

TEST(ColorPicker, TypedNumbersAreCappedAndMinusSignsDropped) {
    Paint p;
    p.Open(0);
    p.Type("PaintGField", "300");
    EXPECT_EQ(p.FieldText("PaintGField"), "255");
    EXPECT_FLOAT_EQ(p.picker->Color.g, 1.f);
    const std::string before = paint::HexOf(p.picker->Color);
    // Once the minus signs are dropped nothing is left to read. That must not count as zero, or
    // blue would go out while the player is still typing.
    p.Type("PaintBField", "--");
    EXPECT_EQ(p.FieldText("PaintBField"), "");
    EXPECT_EQ(paint::HexOf(p.picker->Color), before);  // an emptied field changes nothing
    p.Type("PaintBField", "-64");
    EXPECT_EQ(p.FieldText("PaintBField"), "64");
    EXPECT_EQ(paint::ChannelByte(p.picker->Color.b), 64);
}

TEST(ColorPicker, TheModeSwitchShowsTheOtherRowAlreadyUpToDate) {
    Paint p;
    p.Open(0);
    EXPECT_TRUE(p.Shown("PaintRgbSliders"));
    // The label names the row the button leads to, not the row on show.
    EXPECT_EQ(p.picker->Mode->text, "HSV");
    p.Object("PaintRSlider")->GetComponent<Slider>()->SetValue(0.f);  // the player moves R
    p.Press("PaintModeButton");
    EXPECT_FALSE(p.Shown("PaintRgbSliders"));
    EXPECT_TRUE(p.Shown("PaintHsvSliders"));
    EXPECT_EQ(p.picker->Mode->text, "RGB");
    const paint::Hsv hsv = paint::RgbToHsv(glm::vec3(p.picker->Color));
    // The red slider was moved while this row was hidden, so these values show that the hidden
    // controls follow the colour too.
    EXPECT_FLOAT_EQ(p.picker->H->value(), hsv.h);
    EXPECT_FLOAT_EQ(p.picker->S->value(), hsv.s);
    // Brightness is shown out of 100, while the slider itself runs from 0 to 1.
    EXPECT_EQ(p.FieldText("PaintVField"), std::to_string(paint::SliderNumber(hsv.v, 100)));
    p.Press("PaintModeButton");
    EXPECT_TRUE(p.Shown("PaintRgbSliders"));
}

TEST(ColorPicker, DraggingOnThePalettePicksAnOpaqueColourAtTheHue) {
    Paint p;
    p.Open(0);
    p.Type("PaintHex", "00FF0040");  // green, mostly see-through
    // The palette spans 810..1010 across and 115..315 down on the 1280x720 canvas.
    Input& in = p.fx.engine.input;
    in.MoveMouse({1010.f, 215.f});  // right edge, half way up
    in.SetMouseButton(0, true);
    // A frame after each change of the pointer lets the press, the move and the release arrive as
    // separate steps of one drag.
    p.fx.Frames(1);
    in.MoveMouse({910.f, 115.f});  // half saturation, full brightness
    p.fx.Frames(1);
    in.SetMouseButton(0, false);
    p.fx.Frames(1);
    // (910 - 810) / 200 gives saturation 0.5 and the top edge gives brightness 1, so the green hue
    // comes out as red 0.5, green 1 and blue 0.5.
    EXPECT_NEAR(p.picker->Color.g, 1.f, 1e-5f);
    EXPECT_NEAR(p.picker->Color.r, 0.5f, 1e-5f);
    // The typed alpha of 40 in hex is gone, since a pick on the palette sets alpha to 1.
    EXPECT_FLOAT_EQ(p.picker->Color.a, 1.f);
    EXPECT_FLOAT_EQ(p.picker->joystick->Position().x, 100.f);
    // The joystick counts upwards from the lower edge, so the top of the 200 high palette is y =
    // 200, although canvas positions count downwards.
    EXPECT_FLOAT_EQ(p.picker->joystick->Position().y, 200.f);
}

TEST(ColorPicker, APurchaseNeedsTwoHundredAndTakesItOnce) {
    // One below the price and exactly the price: 199 must stay untouched, and 200 must go down to
    // 0.
    for (int money : {199, 200}) {
        SCOPED_TRACE(money);
        Paint p;
        p.Open(money);
        const std::string before = paint::HexOf(p.MaterialOf("Body").color);
        p.Type("PaintHex", "2040C0");
        p.Press("PaintBuyBody");
        const bool bought = money >= 200;
        EXPECT_EQ(p.Shown("CustomizeShort"), !bought);
        EXPECT_EQ(p.Money(), bought ? 0 : 199);
        // The stored amount is checked beside the counter, so a price taken on the screen alone
        // would not pass.
        EXPECT_EQ(p.store().ReadInt("Coins"), bought ? 0 : 199);
        EXPECT_EQ(p.store().ReadInt("CarColorChanged0"), bought ? 1 : 0);
        EXPECT_EQ(paint::HexOf(p.MaterialOf("Body").color), bought ? "2040C0FF" : before);
    }
}

// The body keys of the palette have no reader of their own: a bought body colour is also saved
// through the car's body-colour switch, so it is still on the car after a drive.
TEST(ColorPicker, ABoughtBodyColourStaysOnTheCar) {
    Paint p;
    p.Open(200);
    p.Type("PaintHex", "20C040");
    p.Press("PaintBuyBody");
    p.DriveAndReturn();
    EXPECT_EQ(paint::HexOf(p.MaterialOf("Body").color), "20C040FF");
}

TEST(ColorPicker, BoughtCaliperAndRimColoursComeBackAsWholeBytesInEveryScene) {
    Paint p;
    // Car 3 instead of the default 0, so a colour saved under a fixed car number would not be
    // found under the keys ending in 3.
    p.Open(1000, 3);
    const glm::vec4 caliper{0.5f, 0.2f, 0.9f, 1.f}, rim{0.1f, 0.7f, 0.3f, 1.f};
    p.picker->SetColor(caliper, true, true, true, true);
    p.Press("PaintBuyCalipers");
    p.picker->SetColor(rim, true, true, true, true);
    p.Press("PaintBuyRims");
    // Each of the two parts is paid for separately: 1000 - 200 - 200.
    EXPECT_EQ(p.Money(), 600);
    EXPECT_EQ(p.store().ReadInt("CarColorCaliperChanged3"), 1);
    EXPECT_EQ(p.store().ReadInt("CarColorCaliperR3"), 128);
    p.Load("Day_Scene");
    p.fx.Frames(2);
    // Puts a colour through the same rounding as the store. A channel of 0.5 becomes byte 128 and
    // returns as 128 / 255, about 0.502, so comparing with the colour first picked would fail.
    auto bytes = [](glm::vec4 c) {
        glm::vec4 out;
        for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(paint::ChannelByte(c[i])) / 255.f;
        return out;
    };
    EXPECT_FLOAT_EQ(p.MaterialOf("Caliper_FL").color.r, 128 / 255.f);  // red 0.5 is byte 128
    EXPECT_EQ(p.MaterialOf("Caliper_FL").color, bytes(caliper));
    EXPECT_EQ(p.MaterialOf("Rim_0").color, bytes(rim));
    // The body, the glass and the lights keep their own colours.
    EXPECT_NE(p.MaterialOf("Body").color, p.MaterialOf("Rim_0").color);
}

TEST(ColorPicker, TheReducedPickersPaintTheirPartStoreItAndClose) {
    Paint p;
    p.Open(500);
    p.Press("RimsTab");
    p.Press("CaliperColourButton");
    auto& calipers = p.Get<ColorPickerCaliper>();
    p.Type("CaliperColorHex", "FFD000");
    p.Press("CaliperColorPreview");
    EXPECT_EQ(paint::HexOf(p.MaterialOf("Caliper_FL").color), "FFD000FF");
    EXPECT_EQ(p.Money(), 500);  // a preview is free
    p.Press("CaliperColorBuy");
    EXPECT_EQ(p.Money(), 300);
    EXPECT_FALSE(p.Shown("CaliperColorPanel"));
    // The green pair D0 in hex is 208; the store holds channels as whole bytes.
    EXPECT_EQ(p.store().ReadInt("CarColorCaliperG0"), 208);
    EXPECT_NE(calipers.Texture, nullptr);
    // Loading the garage again makes a new car, so the colour has to come from the store and not
    // from the preview painted earlier.
    p.Load("Garage");
    EXPECT_EQ(paint::HexOf(p.MaterialOf("Caliper_FL").color), "FFD000FF");
}

TEST(ColorPicker, PreviewPaintsTheBodyWithoutPayingUntilTheCarIsMadeAgain) {
    Paint p;
    p.Open(1000);
    const glm::vec4 own = p.MaterialOf("Body").color;
    p.Type("PaintHex", "00FFFF");
    p.Press("PaintPreview");
    EXPECT_EQ(paint::HexOf(p.MaterialOf("Body").color), "00FFFFFF");
    EXPECT_EQ(p.Money(), 1000);
    // The preview left nothing in the store, so the new car comes up in the colour it had before.
    p.Load("Garage");
    EXPECT_EQ(p.MaterialOf("Body").color, own);
}

}  // namespace
}  // namespace bd

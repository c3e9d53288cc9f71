/*
 * Runs the colour pickers: widget changes come in through the On... handlers, become one Color,
 * and go back out to the other widgets. Both SetColor forms end in the HSV one, which writes the
 * widgets under Locked and then redraws the palette. Preview paints the shown car only, while Buy
 * takes the money first, then paints and stores. Stored calipers and rims return through the
 * ColorLoader classes, and the body through BodyColorSwitch.
 */
#include "garage/paint/ColorPickers.h"

#include <fmt/format.h>

#include <cmath>

#include "garage/body/BodyColorSwitch.h"
#include "garage/paint/ColorJoystick.h"
#include "garage/paint/ColorLoaders.h"
#include "garage/paint/ColorMath.h"
#include "garage/paint/ColorSlider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"
#include "platform/carkit/BodyColorHolder.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

std::string_view StemOf(PaintPart part) {
    switch (part) {
        case PaintPart::Body:
            return keys::kBodyColour;
        case PaintPart::Calipers:
            return keys::kCaliperColour;
        case PaintPart::Rims:
            return keys::kRimColour;
    }
    return keys::kBodyColour;
}

}  // namespace

bool PaintCarPart(GameObject& car, PaintPart part, glm::vec4 colour) {
    switch (part) {
        case PaintPart::Body:
            if (auto* holder = car.GetComponentInChildren<BodyColorHolder>(true)) {
                holder->SetColor(colour);
                return true;
            }
            return false;
        case PaintPart::Calipers:
            if (auto* loader = car.GetComponentInChildren<ColorLoaderCaliper>(true)) {
                // A loader without a material still counts as a holder, so the result is true
                // although nothing is painted.
                if (loader->mat) loader->mat->color = colour;
                return true;
            }
            return false;
        case PaintPart::Rims:
            if (auto* loader = car.GetComponentInChildren<ColorLoaderRims>(true)) {
                if (loader->mat) loader->mat->color = colour;
                return true;
            }
            return false;
    }
    return false;
}

// The texture must exist before SetColor, because UpdateGradient returns early without it and the
// palette would stay undrawn.
void ColorPickerCore::Awake() {
    Texture = std::make_shared<TextureImage>(kPaletteSize, kPaletteSize);
    Texture->pointFilter = true;
    if (Gradient) Gradient->texture = Texture;
    BindWidgets();
    SetColor(Color, true, true, true, true);
    // Swatch 0 is written only here, so it keeps the starting colour while SetColor updates swatch
    // 1.
    if (!CompareLook.empty() && CompareLook[0]) CompareLook[0]->color = Color;
}

// Only the hue bar and the hex field are bound here; changes to the slider rows enter through
// OnSliderChanged.
void ColorPickerCore::BindWidgets() {
    if (Hue) Hue->onValueChanged.AddListener([this](float v) { OnHueShanged(v); });
    if (Hex)
        Hex->onValueChanged.AddListener([this](const std::string& t) { OnHexValueChanged(t); });
}

void ColorPickerCore::Buy(PaintPart part) {
    // Payment comes before any painting or storing, so a missing wallet or a refused payment
    // changes nothing on the car and opens the earn window instead.
    if (!(money && money->Pay(kPrice))) {
        Show(EarnWindow, true);
    } else {
        if (kind_.playsSound && boxSound) boxSound->Play();
        const std::vector<GameObject*> cars = scene().FindAllWithTag("Player");
        log().Write(std::to_string(cars.size()));
        const std::int32_t car = store().ReadInt(keys::kCarID);
        for (GameObject* o : cars) {
            // A bought body colour comes back through the car's body-colour switch, which
            // restores the car's saved colour whenever the car is created.
            if (part == PaintPart::Body)
                if (auto* body = o->GetComponentInChildren<BodyColorSwitch>(true)) {
                    body->SwithcColor(Color.r, Color.g, Color.b);
                    body->Apply();
                }
            // The switch above receives only red, green and blue; this call passes alpha as well,
            // and is the one that paints calipers and rims.
            PaintCarPart(*o, part, Color);
            StorePart(part, car);
        }
        if (money) money->RefreshDisplay();
    }
    if (kind_.closesAfterBuy) Show(ColorFullbody, false);
}

void ColorPickerCore::StorePart(PaintPart part, std::int32_t car) {
    ProgressStore& s = store();
    const std::string_view stem = StemOf(part);
    for (int i = 0; i < 4; ++i)
        s.WriteInt(keys::ColourChannel(stem, keys::kColourChannels[i], car),
                   paint::ChannelByte(Color[i]));
    // The flag goes in after the four channels: ColorLoader::Load ignores them until it reads 1
    // here.
    s.WriteInt(keys::ColourChanged(stem, car), 1);
}

void ColorPickerCore::Preview() {
    timerIsRunning = true;
    // Nothing is written to the store, so a preview leaves the bought colour on record.
    if (GameObject* car = scene().FindWithTag("Player")) PaintCarPart(*car, kind_.preview, Color);
    log().Write(fmt::format("Color selected: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", Color.r,
                            Color.g, Color.b, Color.a));
}

void ColorPickerCore::OnHueShanged(float value) {
    // SetColor moves the hue bar itself; without this test that write would start another round of
    // updates.
    if (Locked) return;
    // Saturation and value come from the current colour and only the hue is replaced. On a grey
    // the colour therefore stays the same, but the palette still turns to the new hue.
    const paint::Hsv now = paint::RgbToHsv(glm::vec3(Color));
    SetColor(value, now.s, now.v, A ? A->value() : Color.a, true, true, true, false);
}

// The visible rows are the source here, so their values are read together and SetColor is told not
// to rewrite them. Missing sliders read as 0, except alpha, which keeps the current colour's.
void ColorPickerCore::OnSliderChanged() {
    auto v = [](const ColorSlider* s) { return s ? s->value() : 0.f; };
    const float alpha = A ? A->value() : Color.a;
    if (mode == bd::ColorMode::Hsv)
        SetColor(v(H), v(S), v(V), alpha, true, false, true, true);
    else
        SetColor(glm::vec4(v(R), v(G), v(B), alpha), true, false, true, true);
}

void ColorPickerCore::OnHexValueChanged(const std::string& text) {
    if (Locked) return;
    const std::string cleaned = paint::CleanHex(text);
    // Putting the cleaned text back without notifying keeps this handler from being called again
    // by its own correction.
    if (Hex) Hex->SetTextWithoutNotify(cleaned);
    // The hex flag is off so that typing is not overwritten: "F80" paints (1, 0.53, 0) and stays
    // as three digits. An unfinished "F8" does not parse and leaves the colour alone.
    if (auto colour = paint::ParseHexColor(cleaned)) SetColor(*colour, true, true, false, true);
}

void ColorPickerCore::SwitchMode() {
    SetMode(mode == bd::ColorMode::Rgb ? bd::ColorMode::Hsv : bd::ColorMode::Rgb);
}

// Switching only swaps which rows are shown. Their values are already current, because SetColor
// also writes the rows of the hidden mode.
void ColorPickerCore::SetMode(bd::ColorMode m) {
    // The SetMode operation casts a plain int, so numbers other than 0 and 1 can arrive and are
    // ignored.
    if (m != bd::ColorMode::Rgb && m != bd::ColorMode::Hsv) return;
    mode = m;
    Show(RgbSliders, m == bd::ColorMode::Rgb);
    Show(HsvSliders, m == bd::ColorMode::Hsv);
    // The button names the mode it leads to.
    if (Mode) Mode->text = m == bd::ColorMode::Hsv ? "RGB" : "HSV";
}

void ColorPickerCore::SetColor(glm::vec4 c, bool picker, bool sliders, bool hex, bool hue) {
    const paint::Hsv hsv = paint::RgbToHsv(glm::vec3(c));
    // A grey has no hue of its own: the palette keeps the one it shows.
    const float h = hsv.s > 0 ? hsv.h : (H ? H->value() : 0.f);
    SetColor(h, hsv.s, hsv.v, c.a, picker, sliders, hex, hue);
}

// All colour changes end here. The flags choose the knob, slider rows, hex field and hue bar; the
// swatches, the alpha slider and the palette are refreshed on each call.
void ColorPickerCore::SetColor(float h, float s, float v, float a, bool picker, bool sliders,
                               bool hex, bool hue) {
    const glm::vec3 rgb = paint::HsvToRgb(h, s, v);
    Color = glm::vec4(rgb, a);
    if (CompareLook.size() > 1 && CompareLook[1]) CompareLook[1]->color = Color;
    if (TransparencyLook) TransparencyLook->color = Color;
    if (joystick && joystick->Center) joystick->Center->color = glm::vec4(rgb, 1.f);
    // While this is set, OnHueShanged and OnHexValueChanged return at once, so the writes below
    // cannot feed back into SetColor.
    Locked = true;
    auto write = [](ColorSlider* slider, float value) {
        if (slider) slider->SetValue(value);
    };
    // With the flag off, the rows of the current mode are left as the user set them and only the
    // other mode's are written. Dragging R in RGB mode thus updates H, S and V but not R, G and B.
    if (sliders || mode == bd::ColorMode::Hsv) {
        write(R, rgb.r);
        write(G, rgb.g);
        write(B, rgb.b);
    }
    if (sliders || mode == bd::ColorMode::Rgb) {
        write(H, h);
        write(S, s);
        write(V, v);
    }
    write(A, a);
    // This must come before UpdateGradient, which takes its hue from the bar.
    if (hue && Hue) Hue->SetValue(h);
    if (hex && Hex) Hex->SetText(paint::HexOf(Color));
    // Saturation and value are shares of the palette's size: s 0.875 and v 0.8 on a 200 by 200
    // palette put the knob at (175, 160).
    if (picker && joystick && PaletteRect)
        joystick->MoveTo({s * PaletteRect->rect.w, v * PaletteRect->rect.h});
    Locked = false;
    UpdateGradient();
}

void ColorPickerCore::UpdateGradient() {
    if (!Texture) return;
    // The bar is preferred because a grey Color has no hue and would turn the palette red.
    const float hue = Hue ? Hue->value() : paint::RgbToHsv(glm::vec3(Color)).h;
    // At one hue, the colour at (s, v) is v x (white blended towards the pure hue by s): one
    // blend per column, one multiplication per pixel.
    const glm::vec3 pure = paint::HsvToRgb(hue, 1, 1);
    const int w = Texture->width(), h = Texture->height();
    float columns[kPaletteSize * 3];
    // The column buffer has room for kPaletteSize entries, so a wider texture is filled only that
    // far.
    const int n = std::min(w, kPaletteSize);
    for (int x = 0; x < n; ++x) {
        const float s = static_cast<float>(x) / static_cast<float>(w);
        for (int c = 0; c < 3; ++c) columns[x * 3 + c] = 255.f * (1.f - s + s * pure[c]);
    }
    std::span<std::uint8_t> px = Texture->MutablePixels();
    for (int y = 0; y < h; ++y) {
        const float v = static_cast<float>(y) / static_cast<float>(h);
        // Rows are filled from the last one upwards, which puts brightness 0 at the bottom, as the
        // knob expects.
        std::uint8_t* row = &px[static_cast<std::size_t>(h - 1 - y) * w * 4];
        for (int x = 0; x < n; ++x) {
            // Adding 0.5 makes the cast round to nearest. At hue 0, x 64 and y 64 of 128, red is
            // 255 x 0.5 = 127.5 and becomes 128, while green is 63.75 and becomes 64.
            row[x * 4 + 0] = static_cast<std::uint8_t>(columns[x * 3 + 0] * v + 0.5f);
            row[x * 4 + 1] = static_cast<std::uint8_t>(columns[x * 3 + 1] * v + 0.5f);
            row[x * 4 + 2] = static_cast<std::uint8_t>(columns[x * 3 + 2] * v + 0.5f);
            row[x * 4 + 3] = 255;
        }
    }
    Texture->Apply();
}

void ColorPickerCore::Describe(Describer& d) {
    d.Field("MoneyCounter", money);
    d.Field("EarnWindow", EarnWindow);
    d.Field("ColorFullbody", ColorFullbody);
    d.Property("Color", [this] { return Value(paint::HexOf(Color)); });
    d.Field("ColorMode", mode);
    d.Field("ColorJoystick", joystick);
    d.Field("Gradient", Gradient);
    d.Field("PaletteRect", PaletteRect);
    d.Field("Hue", Hue);
    d.Field("R", R);
    d.Field("G", G);
    d.Field("B", B);
    d.Field("H", H);
    d.Field("S", S);
    d.Field("V", V);
    d.Field("A", A);
    d.Field("Hex", Hex);
    d.Field("CompareLook", CompareLook);
    d.Field("TransparencyLook", TransparencyLook);
    d.Field("Mode", Mode);
    d.Field("RgbSliders", RgbSliders);
    d.Field("HsvSliders", HsvSliders);
    d.Field("Locked", Locked);
    d.Field("boxSound", boxSound);
    d.Field("timeRemaining", timeRemaining);
    d.Field("timerIsRunning", timerIsRunning);
    // The full picker exposes one purchase per part; the others have a single Select that buys the
    // part they preview.
    if (kind_.buysEveryPart) {
        d.Op("Select", [this] { Buy(PaintPart::Body); });
        d.Op("SelectCaliper", [this] { Buy(PaintPart::Calipers); });
        d.Op("SelectRims", [this] { Buy(PaintPart::Rims); });
    } else {
        d.Op("Select", [this] { Buy(kind_.preview); });
    }
    d.Op("Preview", [this] { Preview(); });
    d.Op("OnHueShanged", [this](float v) { OnHueShanged(v); });
    d.Op("OnSliderChanged", [this] { OnSliderChanged(); });
    d.Op("OnHexValueChanged", [this](std::string t) { OnHexValueChanged(t); });
    d.Op("SwitchMode", [this] { SwitchMode(); });
    d.Op("SetMode", [this](int m) { SetMode(static_cast<bd::ColorMode>(m)); });
    d.Op("UpdateGradient", [this] { UpdateGradient(); });
}

// The three pickers: what each previews, whether it plays its sound, closes its panel after a
// purchase and buys every part.
constexpr ColorPickerCore::Kind kFullPicker{PaintPart::Body, true, false, true};
constexpr ColorPickerCore::Kind kCaliperPicker{PaintPart::Calipers, false, true, false};
constexpr ColorPickerCore::Kind kRimPicker{PaintPart::Rims, false, true, false};

ColorPicker::ColorPicker() : ColorPickerCore(kFullPicker) {}
ColorPickerCaliper::ColorPickerCaliper() : ColorPickerCore(kCaliperPicker) {}
ColorPickerRims::ColorPickerRims() : ColorPickerCore(kRimPicker) {}

}  // namespace bd

#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/render/TextureImage.h"

namespace bd {

class ColorJoystick;
class ColorSlider;
class GameObject;
class Image;
class InputField;
class MoneyCounter;
class Slider;
class SoundSource;
class Text;
class Widget;

enum class ColorMode { Rgb = 0, Hsv = 1 };

// The parts of a car that a picker paints.
enum class PaintPart { Body, Calipers, Rims };

// The colour picker of the paint panel: a saturation/brightness palette with a hue bar and a
// draggable knob, RGB or HSV slider rows with number fields, an eight-digit hex field, compare
// swatches, and purchases that paint a part of the shown car for 200 money and store the colour
// under that car's number. Every widget follows every other through SetColor.
//
// The three pickers are one implementation; ColorPicker buys body, calipers and rims, the two
// reduced copies (ColorPickerCaliper, ColorPickerRims) buy and preview one part each and close
// their panel after a purchase. Which widgets `SetColor` rewrites is said by its four flags:
// the widget that reported a change is passed with its flag off.
class ColorPickerCore : public Component {
  public:
    static constexpr std::int32_t kPrice = 200;
    static constexpr int kPaletteSize = 128;

    bd::MoneyCounter* money = nullptr;  // "MoneyCounter"
    GameObject* EarnWindow = nullptr;
    GameObject* ColorFullbody = nullptr;
    glm::vec4 Color{0.8f, 0.1f, 0.1f, 1.f};   // the scene value is the starting colour
    bd::ColorMode mode = bd::ColorMode::Rgb;  // "ColorMode"
    bd::ColorJoystick* joystick = nullptr;    // "ColorJoystick"
    Image* Gradient = nullptr;
    Widget* PaletteRect = nullptr;
    Slider* Hue = nullptr;
    ColorSlider* R = nullptr;
    ColorSlider* G = nullptr;
    ColorSlider* B = nullptr;
    ColorSlider* H = nullptr;
    ColorSlider* S = nullptr;
    ColorSlider* V = nullptr;
    ColorSlider* A = nullptr;
    InputField* Hex = nullptr;
    std::vector<Image*> CompareLook;  // 0: the starting colour, 1: the current one
    Image* TransparencyLook = nullptr;
    Text* Mode = nullptr;
    GameObject* RgbSliders = nullptr;
    GameObject* HsvSliders = nullptr;
    bool Locked = false;  // while the picker writes its own widgets
    SoundSource* boxSound = nullptr;
    float timeRemaining = 2.2f;
    bool timerIsRunning = false;
    std::shared_ptr<TextureImage> Texture;  // the palette, made at scene start

    void Awake() override;

    // Pays 200 and paints `part` of the shown car, storing the colour for "CarID".
    void Buy(PaintPart part);
    // Paints the picker's preview part of the shown car without paying or storing.
    void Preview();
    void OnHueShanged(float value);
    void OnSliderChanged();
    void OnHexValueChanged(const std::string& text);
    void SwitchMode();
    void SetMode(bd::ColorMode m);
    void SetColor(glm::vec4 colour, bool picker, bool sliders, bool hex, bool hue);
    void SetColor(float h, float s, float v, float a, bool picker, bool sliders, bool hex,
                  bool hue);
    void UpdateGradient();

    void Describe(Describer& d) override;

    struct Kind {
        PaintPart preview;
        bool playsSound;      // boxSound on a purchase
        bool closesAfterBuy;  // hides ColorFullbody after a purchase, paid or not
        bool buysEveryPart;   // Select, SelectCaliper, SelectRims; else Select buys `preview`
    };

  protected:
    explicit ColorPickerCore(const Kind& kind) : kind_(kind) {}

  private:
    void StorePart(PaintPart part, std::int32_t car);
    void BindWidgets();

    Kind kind_;
};

class ColorPicker : public ColorPickerCore {
    BD_COMPONENT(ColorPicker)
  public:
    ColorPicker();
};

class ColorPickerCaliper : public ColorPickerCore {
    BD_COMPONENT(ColorPickerCaliper)
  public:
    ColorPickerCaliper();
};

class ColorPickerRims : public ColorPickerCore {
    BD_COMPONENT(ColorPickerRims)
  public:
    ColorPickerRims();
};

// Paints `part` of one car (its own components, hidden ones included); false when the car has
// no holder of that part.
bool PaintCarPart(GameObject& car, PaintPart part, glm::vec4 colour);

}  // namespace bd

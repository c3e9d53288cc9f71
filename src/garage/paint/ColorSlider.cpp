/*
 * Keeps a slider and a number field showing one value and reports the player's changes to the
 * picker. A slider move rewrites the number, a typed number moves the slider, and both then call
 * OnSliderChanged. These two handlers write to the other widget without notification, so neither
 * sets off the other, and both do nothing while the picker is locked.
 */
#include "garage/paint/ColorSlider.h"

#include <algorithm>
#include <charconv>

#include "garage/paint/ColorMath.h"
#include "garage/paint/ColorPickers.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace bd {

void ColorSlider::Awake() {
    if (Slider) Slider->onValueChanged.AddListener([this](float) { OnSliderMoved(); });
    if (NumberField)
        NumberField->onValueChanged.AddListener(
            [this](const std::string& text) { OnNumberTyped(text); });
}

void ColorSlider::SetValue(float v) {
    if (Slider) Slider->SetValue(v);
    ShowNumber();
}

float ColorSlider::value() const { return Slider ? Slider->value() : 0.f; }

bool ColorSlider::PickerLocked() const { return ColorPicker && ColorPicker->Locked; }

void ColorSlider::ShowNumber() {
    if (NumberField)
        NumberField->SetTextWithoutNotify(std::to_string(paint::SliderNumber(value(), MaxValue)));
}

void ColorSlider::OnSliderMoved() {
    if (PickerLocked()) return;
    ShowNumber();
    if (ColorPicker) ColorPicker->OnSliderChanged();
}

void ColorSlider::OnNumberTyped(const std::string& text) {
    if (PickerLocked() || !NumberField) return;
    // Keeping digits only means "-12" reads as 12 and "1.5" as 15.
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // With no digits left, the slider and the picker keep their last value.
    if (digits.empty()) {
        NumberField->SetTextWithoutNotify("");
        return;
    }
    // At least 1, because the typed number is divided by it. With a MaxValue of 255, typing 51
    // puts the slider at 0.2 and typing 300 puts it at 1.
    const std::int32_t max = std::max(MaxValue, 1);
    std::int64_t n = max;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || n > max) n = max;  // too long for a number is above the cap too
    NumberField->SetTextWithoutNotify(std::to_string(n));
    if (Slider) Slider->SetValueWithoutNotify(static_cast<float>(n) / static_cast<float>(max));
    if (ColorPicker) ColorPicker->OnSliderChanged();
}

void ColorSlider::Describe(Describer& d) {
    d.Field("MaxValue", MaxValue);
    d.Field("Slider", Slider);
    d.Field("NumberField", NumberField);
    d.Field("ColorPicker", ColorPicker);
    d.Property("value", [this] { return Value(static_cast<double>(value())); });
}

}  // namespace bd

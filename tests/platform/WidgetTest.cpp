/*
 * Calls widget setters and presses, then compares the values they settled on and the listeners
 * that ran. The first two tests load a scene to have objects to put widgets on; the input field
 * and image tests use bare components. Input out of range is brought into range first, and whether
 * a change event fires is judged on the result, not on the value passed in.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

TEST(Widgets, ChangeEventsFireOnlyWhenTheValueDiffers) {
    test::SceneFixture fx;
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* drop = nullptr;
    InputField* field = nullptr;
    fx.Load([&](Scene& s) {
        slider = s.CreateObject("s")->AddComponent<Slider>();
        toggle = s.CreateObject("t")->AddComponent<Toggle>();
        drop = s.CreateObject("d")->AddComponent<Dropdown>();
        field = s.CreateObject("f")->AddComponent<InputField>();
    });
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    drop->options = {"Low", "Medium", "High"};
    // One list for all four widgets, with a letter for the sender, so the comparison covers the
    // order between widgets too.
    std::vector<std::string> events;
    slider->onValueChanged.AddListener([&](float v) { events.push_back("s" + std::to_string(int(v))); });
    toggle->onValueChanged.AddListener([&](bool v) { events.push_back(v ? "t1" : "t0"); });
    drop->onValueChanged.AddListener([&](int v) { events.push_back("d" + std::to_string(v)); });
    field->onValueChanged.AddListener([&](const std::string& v) { events.push_back("f" + v); });

    slider->SetValue(3.4f);   // rounds to 3
    slider->SetValue(2.6f);   // rounds to 3 again: no event
    slider->SetValue(99.f);   // clamps to 10
    slider->SetValue(NAN);    // bad input clamps to the minimum
    toggle->SetIsOn(false);   // already off
    toggle->SetIsOn(true);
    drop->SetValue(7);        // clamps to the last option
    drop->SetValue(2);        // same
    field->SetText("Ace");
    field->SetText("Ace");
    // Ten calls, six events. The silent ones are 2.6, switching off what is off, option 2 after 7
    // had become 2, and the second "Ace".
    EXPECT_EQ(events, (std::vector<std::string>{"s3", "s10", "s0", "t1", "d2", "fAce"}));
}

TEST(Widgets, ButtonRunsPressActionsInOrderAndNotWhenHiddenOrDisabled) {
    test::SceneFixture fx;
    Button* b = nullptr;
    fx.Load([&](Scene& s) { b = s.CreateObject("b")->AddComponent<Button>(); });
    std::string order;
    b->AddListener([&] { order += "a"; });
    int second = b->AddListener([&] { order += "b"; });
    b->AddListener([&] { order += "c"; });
    EXPECT_TRUE(b->Press());
    b->RemoveListener(second);
    b->Press();
    // "abc" from the first press, "ac" from the second: removing by the returned id leaves the
    // others in order.
    EXPECT_EQ(order, "abcac");
    b->interactable = false;
    EXPECT_FALSE(b->Press());
    b->interactable = true;
    b->gameObject().SetActive(false);
    EXPECT_FALSE(b->Press());
    EXPECT_EQ(order, "abcac");
}

TEST(Widgets, InputFieldCutsAtTheLimitWithoutSplittingCharacters) {
    InputField f;
    f.characterLimit = 4;
    // The limit counts bytes: "abc" takes three and the next character two, which makes five, so
    // the cut falls back to three.
    f.SetText("abc\xC3\xA9xyz");  // "abcé..." : the é would straddle the limit
    EXPECT_EQ(f.text(), "abc");
}

TEST(Widgets, ImageDrawsTheShareOfItsWidthItsFillAllows) {
    struct Case {
        bool filled;
        float fillAmount;
        float drawn;
    };
    // NaN compares false with everything and can slip through a plain clamp. Filled, it has to
    // draw nothing; unfilled, the amount isn't used and the full width stays.
    for (Case c : {Case{false, 0.25f, 1.f}, Case{true, 0.25f, 0.25f}, Case{true, -2.f, 0.f},
                   Case{true, 7.f, 1.f}, Case{true, NAN, 0.f}, Case{false, NAN, 1.f}}) {
        Image i;
        i.filled = c.filled;
        i.fillAmount = c.fillAmount;
        EXPECT_EQ(i.DrawnWidth(), c.drawn) << c.filled << " " << c.fillAmount;
    }
}

}  // namespace
}  // namespace bd

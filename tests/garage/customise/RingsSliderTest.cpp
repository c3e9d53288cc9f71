#include <gtest/gtest.h>

#include "garage/customise/CustomiseSupport.h"
#include "garage/rims/RingsChooserController.h"
#include "garage/rims/RingsSlider.h"
#include "platform/ui/Image.h"

namespace bd {
namespace {

using test::CustomiseRun;

// A swipe on the strip with the pointer: press, move `distance` to the left, release.
void Swipe(CustomiseRun& r, float distance) {
    Input& in = r.fx.engine.input;
    in.MoveMouse({700.f, 650.f});
    in.SetMouseButton(0, true);
    r.fx.Frames(1);
    in.MoveMouse({700.f - distance, 650.f});
    r.fx.Frames(1);
    in.SetMouseButton(0, false);
    r.fx.Frames(1);
}

TEST(RingsSlider, AShortSwipeSlidesBackAndALongOneMovesAPageAtOnce) {
    struct Case {
        float share;  // of the screen width, the finger moving left
        float page;   // where the strip comes to rest
    };
    for (const Case c : {Case{0.19f, 0.f}, Case{0.2f, -1280.f}, Case{-0.25f, 1280.f}}) {
        SCOPED_TRACE(c.share);
        CustomiseRun r;
        r.Start(0);
        r.Press("RimsTab");
        auto& strip = r.Get<RingsSlider>();
        Swipe(r, c.share * 1280.f);
        EXPECT_FLOAT_EQ(strip.panelLocation, c.page);  // set when the drag ends
        r.Seconds(0.25);
        EXPECT_NE(strip.position(), c.page);  // still sliding
        r.Seconds(0.3);
        EXPECT_FLOAT_EQ(strip.position(), c.page);  // the last placement is exactly the end
    }
}

TEST(RingsSlider, TheStripFollowsTheFingerAndEveryPageShowsPictures) {
    CustomiseRun r;
    r.Start(0);
    r.Press("RimsTab");
    auto& strip = r.Get<RingsSlider>();
    Input& in = r.fx.engine.input;
    in.MoveMouse({700.f, 650.f});
    in.SetMouseButton(0, true);
    r.fx.Frames(1);
    in.MoveMouse({600.f, 650.f});
    r.fx.Frames(1);
    EXPECT_FLOAT_EQ(strip.position(), -100.f);
    in.SetMouseButton(0, false);
    r.fx.Frames(1);
    // Past the last page the pictures come round again.
    for (int page = 0; page < 4; ++page) Swipe(r, 400.f), r.Seconds(0.6);
    auto& chooser = r.Get<RingsChooserController>();
    int onScreen = 0;
    for (Image* picture : chooser.R) {
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->texture, nullptr);
        const CanvasBox box = Resolve(picture->rect);
        onScreen += box.left >= 0 && box.left + box.width <= kCanvasWidth;
    }
    EXPECT_GE(onScreen, 4);
}

}  // namespace
}  // namespace bd

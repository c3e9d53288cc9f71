/*
 * Starts a scene on screens of several heights and checks the resolution asked of the display, the
 * aspect given to the cameras and the lines logged. Each case gets its own engine, whose screen
 * size is set before the scene loads, since the component under test reads it as the scene starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/levels/PauseDayCarParking.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "settings/ScreenSizeStartResolution.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct Case {
    int screenHeight;
    int width, height;  // asked of the display; 0 = nothing asked
    float aspect;       // of every camera; 0 = left as it was
};

TEST(ScreenSizeStartResolutionTest, ThreeScreenHeightsGetTheirResolutionAndAspect) {
    // Only 1080, 720 and 480 have an entry; 1440 and 768 show that a height above or between them
    // changes nothing. The aspect is a value of its own: 1920x1080 goes with 2, not with 16:9.
    const Case cases[] = {
        {1080, 1920, 1080, 2.f},
        {720, 1280, 720, 1.7777778f},
        {480, 800, 480, 1.6666666f},
        {1440, 0, 0, 0.f},
        {768, 0, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        test::SceneFixture fx;
        // Integer arithmetic, multiplied first: 1080 gives 1920, while 480 gives 853 and 768 gives
        // 1365, both rounded down. The log check below repeats the same expression to get the same
        // rounding.
        fx.engine.screenSize = {c.screenHeight * 16 / 9, c.screenHeight};
        Camera* hidden = nullptr;
        fx.Load([&](Scene& s) {
            s.CreateObject("Start")->AddComponent<ScreenSizeStartResolution>();
            // The parking level's start lays it out at 1280x720 after this one has seen the
            // screen, as the parking scene makes them.
            s.CreateObject("Pause")->AddComponent<PauseDayCarParking>();
            s.CreateObject("MainCamera")->AddComponent<Camera>();
            GameObject* off = s.CreateObject("OtherCamera");
            hidden = off->AddComponent<Camera>();
            off->SetActive(false);
        });
        const RenderSettings& r = fx.engine.render;
        EXPECT_EQ(r.resolutionWidth, c.width);
        EXPECT_EQ(r.resolutionHeight, c.height);
        EXPECT_FALSE(r.fullScreen) << "the window mode stays the player's";
        for (Camera* camera : fx.scene().FindObjectsOfType<Camera>(true))
            EXPECT_EQ(camera->aspect, c.aspect) << camera->gameObject().name;
        // Checked through its own pointer as well, so the inactive camera is covered even if the
        // search above were to miss it.
        EXPECT_EQ(hidden->aspect, c.aspect);
        const std::string h = std::to_string(c.screenHeight);
        EXPECT_TRUE(fx.engine.log.Contains("Screen Width : " + h));
        EXPECT_TRUE(fx.engine.log.Contains(std::to_string(c.screenHeight * 16 / 9) + " x " + h));
        const std::string set =
            "Screen Resolution : " + std::to_string(c.width) + "x" + std::to_string(c.height);
        // For a height without an entry the text would be "Screen Resolution : 0x0", and the log
        // must not hold it.
        EXPECT_EQ(fx.engine.log.Contains(set), c.width > 0);
    }
}

}  // namespace
}  // namespace bd

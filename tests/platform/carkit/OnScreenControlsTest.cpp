/*
 * Works the touch controls and car-kit parts in a loaded scene and reads back their state and the
 * events they raised. The steering wheel is driven by finger positions put into the engine's
 * input, one frame for each call of Finger, while the camera switcher, horn, scheme chooser and
 * held button are called directly. WheelScene and SwitcherScene hold the set-up that several
 * checks share and record events through listeners; the remaining tests build their scene in
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SoundSource.h"
#include "platform/carkit/CameraSwitcher.h"
#include "platform/carkit/ControlSchemeChooser.h"
#include "platform/carkit/Horn.h"
#include "platform/carkit/SteeringWheel.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/UiBuild.h"
#include "support/Cameras.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A wheel 200 canvas units wide centred at (300, 400); the screen is the canvas size, so
// pointer pixels are canvas units.
struct WheelScene {
    test::SceneFixture f;
    SteeringWheel* wheel = nullptr;
    Image* image = nullptr;
    int grabs = 0;

    explicit WheelScene(std::function<void(Scene&)> more = {}) {
        f.Load([&](Scene& s) {
            image = ui::MakeImage(s, "Wheel", ui::At(Anchor::TopLeft, 300, 400, 200, 200),
                                  glm::vec4(1.f));
            // The area that takes presses gets the picture's own rectangle, so a finger is tested
            // against what is drawn.
            image->gameObject().AddComponent<PointerArea>()->rect = image->rect;
            wheel = image->gameObject().AddComponent<SteeringWheel>();
            // The listener keeps `this`, so a WheelScene must stay where it was built: a copy's
            // grabs would be counted in the original.
            wheel->onGrab.AddListener([this] { ++grabs; });
            // Runs once the wheel exists, which is how the cover button in a later test comes to
            // lie above it.
            if (more) more(s);
        });
    }
    void Finger(std::vector<glm::vec2> at) {
        // An empty list means no finger is down, which is how the tests let go.
        f.engine.input.SetFingers(at);
        f.Frames(1);
    }
};

TEST(SteeringWheel, TurnsWithTheFingerAroundItsCentreAndSpringsBack) {
    WheelScene w;
    // 80 units above the centre at (300, 400), since y grows downwards.
    w.Finger({{300, 320}});  // on the rim at the top
    EXPECT_TRUE(w.wheel->held());
    EXPECT_EQ(w.grabs, 1);
    w.Finger({{380, 400}});  // a quarter turn clockwise: to the right
    EXPECT_NEAR(w.wheel->angle, 90.f, 0.01f);
    // 90 degrees of the 200 degree maximum: 90 / 200 = 0.45.
    EXPECT_NEAR(w.wheel->GetClampedValue(), 0.45f, 1e-4f);
    EXPECT_NEAR(w.image->angle, 90.f, 0.01f) << "the picture turns with it";
    w.Finger({});
    EXPECT_FALSE(w.wheel->held());
    w.f.Frames(60);
    // Compared exactly: the spring has to land on zero, not merely come close to it.
    EXPECT_EQ(w.wheel->angle, 0.f);
    EXPECT_EQ(w.wheel->GetClampedValue(), 0.f);
}

TEST(SteeringWheel, StopsAtItsMaximumAngleEitherWay) {
    WheelScene w;
    w.Finger({{300, 320}});
    // Round anticlockwise in eighth turns, well past the 200 degree limit.
    for (int step = 1; step <= 12; ++step) {
        // Starts at the top (-90) and goes back 45 degrees a step, 540 in all. Positions alone
        // can't tell a jump of more than half a turn from a shorter one the other way, so the
        // steps are kept small.
        float a = glm::radians(-90.f - 45.f * step);
        w.Finger({{300 + 80 * std::cos(a), 400 + 80 * std::sin(a)}});
    }
    EXPECT_FLOAT_EQ(w.wheel->angle, -200.f);
    EXPECT_FLOAT_EQ(w.wheel->GetClampedValue(), -1.f);
}

TEST(SteeringWheel, IgnoresPressesElsewhereOrOnAWidgetAboveIt) {
    Button* cover = nullptr;
    WheelScene w([&](Scene& s) {
        // Covers x from 330 to 390, well inside the wheel's 200 to 400.
        cover = ui::MakeButton(s, "Cover", "", ui::At(Anchor::TopLeft, 360, 400, 60, 60));
    });
    w.Finger({{700, 400}});
    EXPECT_FALSE(w.wheel->held());
    // Lifting the finger makes the next touch a new press and not a drag that began outside the
    // wheel.
    w.Finger({});
    w.Finger({{360, 400}});
    EXPECT_FALSE(w.wheel->held()) << "the button over it takes the press";
    w.Finger({});
    cover->gameObject().SetActive(false);
    // The same point as before, so it was the button and not the place that kept the wheel from
    // being held.
    w.Finger({{360, 400}});
    EXPECT_TRUE(w.wheel->held());
}

TEST(SteeringWheel, HidingItLetsGoAndCentresIt) {
    WheelScene w;
    w.Finger({{300, 320}});
    w.Finger({{380, 400}});
    w.image->gameObject().SetActive(false);
    // No frame runs after the hiding, so letting go and centring have to happen at once.
    EXPECT_FALSE(w.wheel->held());
    EXPECT_EQ(w.wheel->GetClampedValue(), 0.f);
}

TEST(SteeringWheel, FollowsTheScreensScaleToTheCanvas) {
    WheelScene w;
    w.f.engine.screenSize = {2560, 1440};  // twice the canvas
    // Halved, these two points are (300, 320) and (380, 400), the quarter turn of the first test.
    w.Finger({{600, 640}});
    w.Finger({{760, 800}});
    EXPECT_NEAR(w.wheel->angle, 90.f, 0.01f);
}

struct SwitcherScene {
    test::SceneFixture f;
    CameraSwitcher* switcher = nullptr;
    std::vector<int> changes;

    SwitcherScene() {
        f.Load([&](Scene& s) {
            switcher = s.CreateObject("Switcher")->AddComponent<CameraSwitcher>();
            switcher->cameras = test::AddCameras(s, 3);
            switcher->onChanged.AddListener([this](int i) { changes.push_back(i); });
        });
    }
    // Which cameras draw, and which carries the main-camera tag.
    std::string Drawing() const {
        // One letter for each camera: M draws and has the tag, - has neither, ? draws untagged, !
        // is tagged without drawing. Comparing the string thus checks that drawing and tag move
        // together.
        std::string out;
        for (GameObject* c : switcher->cameras)
            out += c->GetComponent<Camera>()->IsActiveAndEnabled()
                       ? (c->tag == "MainCamera" ? "M" : "?")
                       : (c->tag.empty() ? "-" : "!");
        return out;
    }
};

TEST(CameraSwitcher, CyclesActivatesByIndexAndIgnoresNextWhileLocked) {
    SwitcherScene sw;
    EXPECT_EQ(sw.Drawing(), "M--");
    sw.switcher->NextCamera();
    EXPECT_EQ(sw.Drawing(), "-M-");
    sw.switcher->NextCamera();
    sw.switcher->NextCamera();
    EXPECT_EQ(sw.Drawing(), "M--") << "after the last comes the first";
    sw.switcher->locked = true;
    sw.switcher->NextCamera();
    EXPECT_EQ(sw.switcher->current(), 0);
    sw.switcher->ActivateCamera(2);
    EXPECT_EQ(sw.Drawing(), "--M") << "activating by index works while locked";
    // -1 lies before the first and 3 just past the last; both leave the current camera alone.
    for (int bad : {-1, 3, 1000}) sw.switcher->ActivateCamera(bad);
    EXPECT_EQ(sw.switcher->current(), 2);
    // The camera active at the start, the locked NextCamera and the bad indices have left no
    // entry.
    EXPECT_EQ(sw.changes, (std::vector<int>{1, 2, 0, 2}));
}

TEST(Horn, StartsOnlyWhenSilentAndStops) {
    test::SceneFixture f;
    Horn* horn = nullptr;
    f.Load([&](Scene& s) {
        GameObject* o = s.CreateObject("Horn");
        o->AddComponent<SoundSource>();
        horn = o->AddComponent<Horn>();
    });
    auto* source = horn->gameObject().GetComponent<SoundSource>();
    // The test sets neither clip nor loop; the horn sets both on the source beside it.
    EXPECT_EQ(source->clip, "horn");
    EXPECT_TRUE(source->loop);
    horn->HornOn();
    horn->HornOn();
    EXPECT_TRUE(horn->sounding());
    // The second HornOn finds the sound playing and doesn't start it again.
    EXPECT_EQ(source->playCount(), 1);
    horn->HornOff();
    EXPECT_FALSE(horn->sounding());
    horn->HornOff();  // nothing to stop
}

TEST(ControlSchemeChooser, StoresThePressedSchemeAndMarksItsButton) {
    test::SceneFixture f;
    // Stored before the load, so that the chooser finds it and marks the third button from the
    // start.
    f.engine.store.WriteInt("Scheme", 3);
    ControlSchemeChooser* chooser = nullptr;
    std::vector<int> heard;
    f.Load([&](Scene& s) {
        chooser = s.CreateObject("Chooser")->AddComponent<ControlSchemeChooser>();
        chooser->key = "Scheme";
        for (int scheme : {0, 1, 3}) {
            chooser->choices.push_back(ui::MakeButton(s, "Choice" + std::to_string(scheme), "",
                                                      ui::At(Anchor::Center, 0, 0, 10, 10)));
            // Runs parallel to choices: the same position gives a button and its scheme. The
            // numbers aren't positions, as the third button stands for scheme 3.
            chooser->schemes.push_back(scheme);
        }
        chooser->onChosen.AddListener([&](int scheme) { heard.push_back(scheme); });
    });
    auto marked = [&] {
        std::string out;
        for (Button* b : chooser->choices) out += b->color == chooser->chosenColour ? "x" : ".";
        return out;
    };
    EXPECT_EQ(marked(), "..x");
    chooser->Choose(1);
    EXPECT_EQ(f.engine.store.ReadInt("Scheme"), 1);
    EXPECT_EQ(marked(), ".x.");
    // Marking the stored scheme on load raised no event; only the press did.
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST(HeldButton, HearsDownAndUpOnceAndLetsGoWhenHidden) {
    test::SceneFixture f;
    Button* b = nullptr;
    std::string heard;
    f.Load([&](Scene& s) {
        b = ui::MakeButton(s, "Gas", "GAS", ui::At(Anchor::Center, 0, 0, 100, 100));
        b->onDown.AddListener([&] { heard += "d"; });
        b->onUp.AddListener([&] { heard += "u"; });
        b->AddListener([&] { heard += "c"; });
    });
    EXPECT_TRUE(b->PressDown());
    EXPECT_TRUE(b->PressDown());  // already held: no second down
    b->PressUp();
    b->PressUp();  // not held: nothing
    // No "c": going down and up this way doesn't run the press action added by AddListener.
    EXPECT_EQ(heard, "du");
    b->PressDown();
    b->gameObject().SetActive(false);
    EXPECT_FALSE(b->held());
    EXPECT_FALSE(b->PressDown()) << "a hidden button takes no press";
    b->gameObject().SetActive(true);
    b->interactable = false;
    EXPECT_FALSE(b->PressDown());
    // The last "u" comes from hiding the button while held. The two refused presses add nothing.
    EXPECT_EQ(heard, "dudu");
}

}  // namespace
}  // namespace bd

/*
 * Runs the desktop game loop in a real window and checks what comes out of it. One test starts the
 * game executable as a separate process and looks at the screenshot it writes. The others build a
 * one-scene game through RunProbe, where an EventScript component pushes SDL events on chosen
 * frames and notes the input that gets past the widgets. The scene lives inside RunProbe's engine,
 * so results are copied out or written to the test's own variables before it returns.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/render/Screenshot.h"
#include "platform/desktop/ui/CanvasMap.h"
#include "platform/ui/UiBuild.h"
#include "support/CaseNames.h"

namespace bd {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side apart. Anything left by an earlier
// process with the same id is removed first; removing a directory that is not there is no error.
fs::path FreshDir(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("baydrive-desktop-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Quotes a path for the shell, so that one with spaces stays a single argument.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(DesktopRunnerTest, StartsToTheGarageAndWritesAScreenshotOfTheWindow) {
    const char* exe = std::getenv("BAYDRIVE_TEST_EXE");
    // Stops here when the variable is unset, since a path cannot be built from a null pointer.
    ASSERT_NE(exe, nullptr) << "BAYDRIVE_TEST_EXE names the game executable";
    fs::path dir = FreshDir("shot");
    fs::path shot = dir / "garage.png";
    // The data directory lies inside the fresh one, so the game starts with no earlier data. A
    // failed ASSERT below returns before the clean-up, which leaves the game's output in out.txt
    // to read.
    std::string cmd = Quoted(exe) + " --data-dir " + Quoted(dir / "data") +
                      " --window 960x540 --frames 400 --screenshot " + Quoted(shot) + " > " +
                      Quoted(dir / "out.txt") + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    std::string error;
    ASSERT_TRUE(gl::ReadPng(shot.string(), &w, &h, &px, &error)) << error;
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 540);
    // Packs red, green and blue into one number and leaves alpha out: (255, 128, 0) becomes 255 +
    // 128 * 256 = 33023. The loop stops at 64 different colours, so a rich frame is not read to
    // its end.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < px.size() && colours.size() < 64; i += 4)
        colours.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
    EXPECT_GE(colours.size(), 64u) << "the garage frame is (nearly) one flat colour";
    fs::remove_all(dir);
}

// Pushes scripted SDL events at given frames, and records what reaches the game's pointer.
// Mouse events are written in canvas units and placed on the window as it is when they are
// pushed, so the test does not depend on the size the display gave the window.
class EventScript : public Component {
    BD_COMPONENT(EventScript)
  public:
    // Frame number and event. Entries for the same frame are pushed in list order.
    std::vector<std::pair<std::uint64_t, SDL_Event>> events;
    // Runs on each Update before that frame's events are pushed.
    std::function<void(std::uint64_t frame)> onFrame;
    // Stays true once a mouse button or a touch has been seen, so a press of a single frame is not
    // missed.
    bool gamePointerDown = false;
    // Holds "space" and "w" at most, the two keys Update looks for.
    std::set<std::string> keysSeen;
    glm::ivec2 windowSize{0};

    // Input is read before the new events are pushed, so an event from frame 5 can show up in
    // frame 6 at the earliest.
    void Update() override {
        if (input().GetMouseButton(0) || input().touchCount() > 0) gamePointerDown = true;
        for (const char* key : {"space", "w"})
            if (input().GetKeyDown(key)) keysSeen.insert(key);
        if (onFrame) onFrame(time().frameCount);
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (window) SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
        for (auto& [frame, e] : events) {
            if (frame != time().frameCount) continue;
            // Works on a copy, so the script itself stays in canvas units. SDL_Event is a union:
            // coordinates are touched for mouse types alone, as writing them into a key event
            // would overwrite its other fields.
            SDL_Event placed = e;
            if (e.type == SDL_MOUSEMOTION) Place(placed.motion.x, placed.motion.y);
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
                Place(placed.button.x, placed.button.y);
            SDL_PushEvent(&placed);
        }
    }

  private:
    // Turns a canvas point into a window pixel in place, dropping the fraction. It relies on
    // windowSize having been read earlier in the same Update.
    void Place(Sint32& x, Sint32& y) const {
        glm::vec2 p = ui::CanvasMap::Fit(windowSize).ToPixels(glm::vec2(x, y));
        x = static_cast<Sint32>(p.x);
        y = static_cast<Sint32>(p.y);
    }
};

// A mouse event at canvas point (x, y).
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        // Motion is sent with the left button held, as in a drag. The click cases use it for the
        // move before their press too.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

using Scripted = std::vector<std::pair<std::uint64_t, SDL_Event>>;

// What is left of a run once its engine is gone. A status of -1 means RunDesktop has not returned
// yet.
struct ProbeResult {
    int status = -1;
    glm::ivec2 windowSize{0};
    bool gamePointerDown = false;
    std::set<std::string> keysSeen;
};

// Runs a one-scene game for 20 frames in an 800x600 window. `build` makes the scene's widgets
// and returns the events to push (and may give the probe a per-frame action).
ProbeResult RunProbe(const std::function<Scripted(Scene&, EventScript&)>& build) {
    Engine engine;
    // Without waiting for the display's refresh, the 20 frames pass quickly.
    engine.render.vSyncCount = 0;
    EventScript* probe = nullptr;
    engine.RegisterScene("Probe", [&](Scene& s) {
        // The probe is set before build runs, because build may hand it an onFrame action.
        probe = s.CreateObject("Script")->AddComponent<EventScript>();
        probe->events = build(s, *probe);
    });
    DesktopOptions opt;
    opt.width = 800;
    opt.height = 600;
    opt.frames = 20;
    ProbeResult r;
    r.status = RunDesktop(engine, opt);
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(r.status, 0) << "the probe's window did not run";
    // Still null when the scene was never built; the result then keeps its defaults.
    if (!probe) return r;
    r.windowSize = probe->windowSize;
    r.gamePointerDown = probe->gamePointerDown;
    r.keysSeen = probe->keysSeen;
    return r;
}

// Sets the keycode but leaves the scancode 0, so the code that receives it has to go by the
// keycode. No release follows.
SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    return e;
}

// Typed text reaches SDL programs as an event of its own, apart from the key presses. Text too
// long for the event's fixed buffer is cut to fit.
SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

// One press and release, and what should come of it. `what` names the case, and PrintTo makes
// gtest show it instead of the raw bytes.
struct ClickCase {
    const char* what;
    float canvasX, canvasY;  // where the press and release land
    bool interactable;
    int clicks;
    // Whether the press should be visible to the game's own input, behind the widgets.
    bool reachesGame;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.what; }
};

class ButtonClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClickTest, PressAndReleaseOnTheButtonRunItsClickOnly) {
    const ClickCase& c = GetParam();
    int clicks = 0;
    ProbeResult r =
        RunProbe([&](Scene& s, EventScript&) {
            // A button in the canvas centre (canvas 540..740 x 320..400), over a panel that covers
            // the left half of the canvas.
            ui::MakePanel(s, "Backdrop", ui::At(Anchor::Left, 320, 0, 640, 720), {0, 0, 0, 0.5f});
            Button* b = ui::MakeButton(s, "Go", "Go", ui::At(Anchor::Center, 0, 0, 200, 80));
            b->interactable = c.interactable;
            b->AddListener([&clicks] { ++clicks; });
            int x = static_cast<int>(c.canvasX), y = static_cast<int>(c.canvasY);
            // Three frames between press and release give the probe several Updates in which a
            // press that leaked through would show.
            return Scripted{{5, Mouse(SDL_MOUSEMOTION, x, y)},
                            {6, Mouse(SDL_MOUSEBUTTONDOWN, x, y)},
                            {9, Mouse(SDL_MOUSEBUTTONUP, x, y)}};
        });
    // The display may not grant the 800x600 asked for, so a failure reports the size in use.
    std::string where = std::string(c.what) + " in a window of " + std::to_string(r.windowSize.x) +
                        "x" + std::to_string(r.windowSize.y);
    EXPECT_EQ(clicks, c.clicks) << where;
    EXPECT_EQ(r.gamePointerDown, c.reachesGame) << where;
}

// A button that is not interactable still swallows the press, and so does a plain panel: no click,
// but nothing for the game either. The last point is right of the panel and below the button,
// where no widget lies.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClickTest,
    ::testing::Values(ClickCase{"on the button", 640, 360, true, 1, false},
                      ClickCase{"on a button that is not interactable", 640, 360, false, 0, false},
                      ClickCase{"on the panel beside it", 300, 360, true, 0, false},
                      ClickCase{"on the open scene", 1100, 600, true, 0, true}),
    test::NameFromWhat());

TEST(DesktopRunnerTest, DraggingASliderRaisesOneChangeForOneNewValue) {
    // Outside the slider's 0 to 10, so a listener that never ran cannot pass for a result.
    float value = -1;
    int changes = 0;
    RunProbe([&](Scene& s, EventScript&) {
        // Canvas 340..940 wide: a whole-number slider from 0 to 10, 60 canvas units a step.
        Slider* sl = ui::MakeSlider(s, "Amount", ui::At(Anchor::Center, 0, 0, 600, 40), 0, 10);
        sl->wholeNumbers = true;
        sl->onValueChanged.AddListener([&](float v) {
            value = v;
            ++changes;
        });
        // Down at 6.9, then drags that all round to 7 (one leaves the slider), then release.
        return Scripted{{5, Mouse(SDL_MOUSEBUTTONDOWN, 340 + 414, 360)},
                        {6, Mouse(SDL_MOUSEMOTION, 340 + 425, 360)},
                        {7, Mouse(SDL_MOUSEMOTION, 340 + 445, 424)},
                        {8, Mouse(SDL_MOUSEBUTTONUP, 340 + 445, 424)}};
    });
    EXPECT_EQ(value, 7.f);
    // 414, 425 and 445 units from the left end are 6.9, 7.08 and 7.42 steps, all rounding to 7.
    // Window pixels do not upset this: at 800 wide one pixel is 1.6 canvas units, under 0.03 of a
    // step.
    EXPECT_EQ(changes, 1);
}

TEST(DesktopRunnerTest, KeysReachTheGameExceptWhileATextEntryHasThem) {
    std::string typed;
    ProbeResult r = RunProbe([&](Scene& s, EventScript& probe) {
        InputField* field =
            ui::MakeInputField(s, "Nick", "Nickname", ui::At(Anchor::Center, 0, 0, 400, 60));
        // Copies the text on each frame, as the field is gone by the time RunProbe returns.
        probe.onFrame = [field, &typed](std::uint64_t) { typed = field->text(); };
        // The click gives the field the keyboard two frames before the first key. Space must then
        // stay hidden from the game, Return ends the entry, and w, two frames later, gets through.
        return Scripted{{3, Mouse(SDL_MOUSEBUTTONDOWN, 640, 360)},
                        {3, Mouse(SDL_MOUSEBUTTONUP, 640, 360)},
                        {5, KeyDown(SDLK_SPACE)},
                        {5, Typed("ab")},
                        {7, KeyDown(SDLK_RETURN)},
                        {9, KeyDown(SDLK_w)}};
    });
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(r.keysSeen, std::set<std::string>{"w"});
}

TEST(DesktopRunnerTest, AResolutionTheGameAsksForResizesTheWindowAndTheScreen) {
    glm::ivec2 screen{0};
    RunProbe([&](Scene&, EventScript& probe) {
        // Capturing the reference parameter refers to the component itself, so it stays valid
        // after build has returned.
        probe.onFrame = [&probe, &screen](std::uint64_t frame) {
            if (frame == 3) {
                probe.engine().render.resolutionWidth = 640;
                probe.engine().render.resolutionHeight = 360;
            }
            // Overwritten on each frame, so what remains is the size at the last frame, well after
            // the change asked for on frame 3.
            screen = probe.engine().screenSize;
        };
        return Scripted{};
    });
    EXPECT_EQ(screen, glm::ivec2(640, 360));
}

}  // namespace
}  // namespace bd

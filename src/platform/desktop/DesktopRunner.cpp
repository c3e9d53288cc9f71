/*
 * Runs the game in an SDL window, from the check for a display to the exit status. RunDesktop
 * opens the window, builds a WindowedGame on it and calls Run, whose loop handles events, applies
 * display settings, steps the engine, adds sound, takes screenshots and swaps. The engine draws
 * through the onDraw callback, which leads to Draw and marks the frame as drawn. Pointer and key
 * events are offered to the widgets first and reach the game's input only if no widget takes them.
 * The engine's RenderSettings are shared state: the game and adaptive quality write them, and the
 * next frame applies them.
 */
#include "platform/desktop/DesktopRunner.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Engine.h"
#include "platform/desktop/PeakMemory.h"
#include "platform/desktop/SceneDraw.h"
#include "platform/desktop/ScreenshotName.h"
#include "platform/desktop/audio/AudioDevice.h"
#include "platform/desktop/audio/SceneAudio.h"
#include "platform/desktop/input/SdlInput.h"
#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/render/Renderer.h"
#include "platform/desktop/render/Screenshot.h"
#include "platform/desktop/ui/CanvasMap.h"
#include "platform/desktop/ui/ImGuiLayer.h"
#include "platform/desktop/ui/ImageTextures.h"
#include "platform/desktop/ui/TemplatePictures.h"
#include "platform/desktop/ui/WidgetInput.h"
#include "platform/desktop/ui/WidgetPainter.h"
#include "platform/render/AdaptiveQuality.h"

namespace bd {
namespace {

using Clock = std::chrono::steady_clock;

// A long stall (a dragged window, a breakpoint) must not become one huge simulation step.
constexpr double kMaxFrameTime = 0.1;

// Takes its own copy to sort, so the caller keeps the frame order. An even count averages the
// middle two: 4, 8, 10 and 30 give 9.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Frame durations for --stats, with the adaptive cut each frame was drawn at.
class FrameStats {
  public:
    void Add(double seconds, int cut) {
        ms_.push_back(seconds * 1000.0);
        cuts_.push_back(std::clamp(cut, 0, AdaptiveQuality::kSteps));
    }
    // The first frame (shader builds, first uploads) is left out.
    void Print(std::FILE* out) const {
        // With fewer than two frames nothing is left after the first is dropped, and there would
        // be no worst frame to read.
        if (ms_.size() < 2) return;
        std::vector<double> v(ms_.begin() + 1, ms_.end());
        std::fprintf(out, "frame time: median %.2f ms, worst %.2f ms over %zu frames\n",
                     Median(v), *std::max_element(v.begin(), v.end()), v.size());
        // Frames at cut 0 get no line of their own; they count only in the totals above.
        for (int cut = 1; cut <= AdaptiveQuality::kSteps; ++cut) {
            std::vector<double> at;
            for (std::size_t i = 1; i < ms_.size(); ++i)
                if (cuts_[i] == cut) at.push_back(ms_[i]);
            if (!at.empty())
                std::fprintf(out, "  at adaptive cut %d: %zu frames, median %.2f ms\n", cut,
                             at.size(), Median(at));
        }
        std::fprintf(out, "peak memory: %.1f MiB\n",
                     static_cast<double>(PeakResidentBytes()) / (1024.0 * 1024.0));
    }

  private:
    // Parallel lists: the same index in both is the same frame, so they must grow together.
    std::vector<double> ms_;
    std::vector<int> cuts_;
};

// One run of the game in a window: the SDL event pump, the engine's frames, drawing, sound.
class WindowedGame {
  public:
    WindowedGame(Engine& engine, const DesktopOptions& options, gl::GlWindow& window)
        : engine_(engine),
          options_(options),
          window_(window),
          sceneDraw_(renderer_),
          painter_(imgui_.fonts()),
          sdlInput_(engine.input),
          sceneAudio_(audio_) {
        if (audio_.IsNull())
            std::cerr << "baydrive: no audio output device; the game runs silent\n";
        // The window may have been opened full screen by an option. Taking its state into the
        // settings before they are copied keeps the first ApplyRender from switching it back.
        engine_.render.fullScreen = window_.Fullscreen();
        applied_ = engine_.render;
        window_.SetVSync(applied_.vSyncCount);
        engine_.onDraw = [this] { Draw(); };
        // The window's caches go with each scene; whoever listened before keeps hearing of it.
        previousOnActivated_ = engine_.onSceneActivated;
        engine_.onSceneActivated = [this](Scene& scene) {
            sceneDraw_.Forget();
            widgets_.Forget();
            pictures_.Forget();
            sceneAudio_.Forget();
            if (previousOnActivated_) previousOnActivated_(scene);
        };
    }
    // Both callbacks capture this object, and the engine outlives it, so they must be taken back
    // here.
    ~WindowedGame() {
        engine_.onDraw = nullptr;
        engine_.onSceneActivated = previousOnActivated_;
    }

    // Plays until the window closes, the game quits or the last asked-for frame is done. Returns 1
    // if an asked-for screenshot was not written, otherwise 0.
    int Run() {
        int status = 0;
        bool shot = false;
        if (options_.scene.empty())
            engine_.LoadScene(0);
        else
            engine_.LoadScene(options_.scene);
        auto last = Clock::now();
        for (long frame = 1; running_ && !engine_.quitRequested(); ++frame) {
            auto start = Clock::now();
            // The first frame has no earlier one to measure from, so it gets a nominal 1/60 s. A
            // later stall of 3 s is simulated as 0.1 s.
            dt_ = frame == 1 ? 1.0 / 60.0
                             : std::min(std::chrono::duration<double>(start - last).count(),
                                        kMaxFrameTime);
            last = start;
            PollEvents();
            // Goes before the size is read, since applying the settings may resize the window.
            ApplyRender();
            engine_.screenSize = window_.DrawableSize();
            drew_ = false;
            engine_.Frame(dt_);
            // After a swap the back buffer's contents are undefined, so a frame that drew nothing
            // is cleared to black.
            if (!drew_) ClearWindow();
            if (Scene* s = engine_.activeScene()) sceneAudio_.Update(*s, dt_);
            // A screenshot without a frame number is of the first frame that shows the scene.
            bool lastFrame = options_.frames > 0 ? frame >= options_.frames
                                                 : !options_.screenshot.empty() && drew_;
            // Both kinds of screenshot read the back buffer, so they must come before the swap.
            if (shotWanted_) {
                shotWanted_ = false;
                SaveScreenshot();
            }
            if (lastFrame && !options_.screenshot.empty()) {
                status = Screenshot() ? 0 : 1;
                shot = true;
            }
            window_.Swap();
            // Counted from the frame's start through the swap, so any wait for vertical sync is
            // included.
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // Recorded before Adapt runs, because Adapt may change the cut, and this frame was
            // drawn at the old one.
            stats_.Add(seconds, engine_.render.adaptiveQuality ? engine_.render.adaptiveCut : 0);
            Adapt(seconds);
            if (lastFrame) break;
        }
        // The loop can also end by a closed window or a quit, before the frame to be captured was
        // reached.
        if (!options_.screenshot.empty() && !shot) {
            std::cerr << "baydrive: the game ended before frame " << options_.frames
                      << "; no screenshot written\n";
            status = 1;
        }
        engine_.Shutdown();
        if (options_.stats) stats_.Print(stdout);
        return status;
    }

  private:
    // SDL gives mouse positions in window units, which on a high-density display are larger than
    // pixels. With a window 1280 wide and a drawable of 2560, x = 100 becomes 200. A zero size
    // leaves the position unscaled.
    glm::vec2 ToPixels(int x, int y) const {
        glm::vec2 size = window_.Size(), drawable = window_.DrawableSize();
        glm::vec2 k(size.x > 0 ? drawable.x / size.x : 1.f, size.y > 0 ? drawable.y / size.y : 1.f);
        return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * k;
    }
    glm::vec2 ToCanvas(glm::vec2 pixel) const {
        return ui::CanvasMap::Fit(window_.DrawableSize()).ToCanvas(pixel);
    }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        // Called once per frame after the queue is empty and before the engine's frame reads the
        // input.
        sdlInput_.EndEvents();
    }

    void Handle(const SDL_Event& e) {
        Scene* scene = engine_.activeScene();
        switch (e.type) {
            case SDL_QUIT:
                running_ = false;
                break;
            case SDL_WINDOWEVENT:
                // Keys let go while another window has the focus send no key-up here, so they
                // would otherwise stay pressed.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sdlInput_.ReleaseAll();
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) shotWanted_ = true;
                // While a widget has the keyboard, key presses edit its text and do not reach the
                // game. Repeats are let through here, so a held Backspace goes on deleting; for
                // the game a held key is pressed once.
                if (scene && widgets_.HasKeyboard(*scene)) {
                    EditKey(*scene, e.key.keysym.sym);
                } else if (!e.key.repeat) {
                    sdlInput_.Key(e.key.keysym.sym, true);
                }
                break;
            case SDL_KEYUP:
                // Releases are passed on even while text is edited, so a key pressed before the
                // editing began does not stay down.
                sdlInput_.Key(e.key.keysym.sym, false);
                break;
            case SDL_TEXTINPUT:
                if (scene && widgets_.HasKeyboard(*scene)) widgets_.Type(*scene, e.text.text);
                break;
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events. Without this test a finger would act
                // twice, here and in Finger.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come on their own
                Pointer(scene, ToPixels(e.motion.x, e.motion.y), std::nullopt);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                glm::vec2 p = ToPixels(e.button.x, e.button.y);
                if (e.button.button == SDL_BUTTON_LEFT)
                    Pointer(scene, p, down);
                else
                    sdlInput_.MouseButton(e.button.button, down, p);
                break;
            }
            case SDL_MOUSEWHEEL:
                sdlInput_.Wheel(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                Finger(scene, e.tfinger);
                break;
            default:
                sdlInput_.Controller(e);
                break;
        }
    }

    // The left mouse button: a press goes to the widgets first; what they take stays theirs
    // until the release. `down` is empty for a motion.
    void Pointer(Scene* scene, glm::vec2 pixel, std::optional<bool> down) {
        glm::vec2 canvas = ToCanvas(pixel);
        pointerCanvas_ = canvas;
        // The whole gesture belongs to the widgets once they took the press, even when the pointer
        // leaves them, and the game sees none of it.
        if (scene && mouseOwnsWidgets_) {
            if (!down) {
                widgets_.PointerMove(*scene, canvas);
            } else if (!*down) {
                widgets_.PointerUp(*scene, canvas);
                mouseOwnsWidgets_ = false;
            }
            return;
        }
        // Widgets follow one pointer at a time: while a finger holds one, a mouse press goes to
        // the game.
        if (down && *down && scene && !widgets_.Holding() && widgets_.PointerDown(*scene, canvas)) {
            mouseOwnsWidgets_ = true;
            return;
        }
        if (down)
            sdlInput_.MouseButton(SDL_BUTTON_LEFT, *down, pixel);
        else
            sdlInput_.MouseMotion(pixel);
    }

    void Finger(Scene* scene, const SDL_TouchFingerEvent& f) {
        glm::vec2 drawable = window_.DrawableSize();
        // SDL gives finger positions as shares of the window from 0 to 1, so they scale straight
        // to pixels: 0.5 on a drawable 1280 wide is 640.
        glm::vec2 pixel(f.x * drawable.x, f.y * drawable.y);
        glm::vec2 canvas = ToCanvas(pixel);
        // Only the finger that pressed a widget is followed here. Other fingers go on to the game,
        // so one can hold a control while another is used elsewhere.
        if (scene && widgetFinger_ && *widgetFinger_ == f.fingerId) {
            if (f.type == SDL_FINGERMOTION) widgets_.PointerMove(*scene, canvas);
            if (f.type == SDL_FINGERUP) {
                widgets_.PointerUp(*scene, canvas);
                widgetFinger_.reset();
            }
            return;
        }
        if (f.type == SDL_FINGERDOWN && scene && !widgets_.Holding() &&
            widgets_.PointerDown(*scene, canvas)) {
            widgetFinger_ = f.fingerId;
            return;
        }
        if (f.type == SDL_FINGERUP)
            sdlInput_.FingerUp(f.fingerId);
        else
            sdlInput_.Finger(f.fingerId, f.type == SDL_FINGERDOWN, pixel);
    }

    // Handles only the keys that produce no text; typed characters arrive as SDL_TEXTINPUT events.
    void EditKey(Scene& scene, SDL_Keycode key) {
        if (key == SDLK_BACKSPACE) widgets_.Key(scene, ui::EditKey::Backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) widgets_.Key(scene, ui::EditKey::Enter);
        if (key == SDLK_ESCAPE) widgets_.Key(scene, ui::EditKey::Escape);
    }

    void ToggleFullscreen() {
        bool on = !window_.Fullscreen();
        window_.SetFullscreen(on);
        // Written to both copies so that ApplyRender sees no difference and does not switch the
        // window again.
        engine_.render.fullScreen = applied_.fullScreen = on;
    }

    // The engine's display settings, applied when the game changed them.
    // Adaptive quality judges the frames as the window runs them. A screenshot run keeps the
    // settings as they are set, so that its picture does not hang on the machine's load.
    void Adapt(double seconds) {
        RenderSettings& r = engine_.render;
        if (options_.heldCut >= 0) return;  // HoldCut sets it before each frame
        // The reset drops what was measured so far, so turning adaptive quality on again starts
        // afresh from full quality.
        if (!r.adaptiveQuality || !options_.screenshot.empty()) {
            adaptive_.Reset();
            r.adaptiveCut = 0;
            return;
        }
        // With vertical sync the frame time includes waiting for the display, so the judge has to
        // know whether it is on.
        adaptive_.SetSynced(applied_.vSyncCount > 0);
        adaptive_.Frame(seconds, AdaptiveStepsThatApply(r));
        // Takes effect in the next frame's drawing.
        r.adaptiveCut = adaptive_.Cut();
    }

    // A cut held from the command line, over whatever the game set.
    void HoldCut() {
        if (options_.heldCut < 0) return;
        engine_.render.adaptiveQuality = true;
        // A held cut above the last step is lowered to that step.
        engine_.render.adaptiveCut = std::min(options_.heldCut, AdaptiveQuality::kSteps);
    }

    void ApplyRender() {
        // Comes before the comparison, and every frame, so a change the game made to these
        // settings does not last.
        HoldCut();
        const RenderSettings& want = engine_.render;
        // The window is touched only where a setting differs from the one last applied, so an
        // unchanged frame makes no window calls.
        if (want.vSyncCount != applied_.vSyncCount) window_.SetVSync(want.vSyncCount);
        if (want.fullScreen != applied_.fullScreen) window_.SetFullscreen(want.fullScreen);
        if ((want.resolutionWidth != applied_.resolutionWidth ||
             want.resolutionHeight != applied_.resolutionHeight) &&
            want.resolutionWidth > 0 && want.resolutionHeight > 0)
            window_.SetSize(want.resolutionWidth, want.resolutionHeight);
        // Copied whole, including a resolution that was passed over for not being positive, so it
        // is not looked at again until it changes.
        applied_ = want;
    }

    void Draw() {
        Scene* scene = engine_.activeScene();
        // Leaves drew_ false, so Run clears the window instead.
        if (!scene) return;
        glm::ivec2 drawable = window_.DrawableSize();
        // The menu pictures are drawn in the window and copied from there, so they must be done
        // before the scene is drawn over them.
        templates_.Prepare(engine_, drawable);
        sceneDraw_.Draw(engine_, *scene, drawable);
        imgui_.Begin(drawable, static_cast<float>(dt_));
        ui::CanvasMap map = ui::CanvasMap::Fit(drawable);
        ui::WidgetPainter::Frame f{imgui_.Back(), imgui_.Front(), &map, pointerCanvas_,
                                   engine_.time.realtimeSinceStartup, &pictures_, &templates_};
        // Widgets come first, then the game's labels, then the progress of a scene still loading,
        // all between Begin and End.
        painter_.Paint(*scene, widgets_, f);
        painter_.PaintLabels(engine_.gui, f);
        if (const AsyncSceneLoad* load = engine_.asyncLoad(); load && !load->isDone)
            painter_.PaintLoading(load->progress, f);
        imgui_.End();
        drew_ = true;
    }

    void ClearWindow() const {
        glm::ivec2 drawable = window_.DrawableSize();
        // Framebuffer 0 is the window's own; another one may still be bound from earlier drawing.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    bool Screenshot() const {
        glm::ivec2 size = window_.DrawableSize();
        std::string error;
        if (gl::WritePng(options_.screenshot, size.x, size.y, gl::ReadPixels(size.x, size.y),
                         &error))
            return true;
        std::cerr << "baydrive: cannot write the screenshot: " << error << '\n';
        return false;
    }

    // F12: the frame just drawn goes to the data folder's screenshots; a failure is reported
    // and play goes on.
    void SaveScreenshot() const {
        std::string error;
        auto path = NewScreenshotPath(engine_.dataDir(), std::time(nullptr), &error);
        glm::ivec2 size = window_.DrawableSize();
        // Without a path the write is skipped and the error from choosing the name is reported
        // below.
        if (path && gl::WritePng(path->string(), size.x, size.y, gl::ReadPixels(size.x, size.y),
                                 &error)) {
            std::cout << "baydrive: screenshot written to " << path->string() << std::endl;
            return;
        }
        std::cerr << "baydrive: cannot write the screenshot: " << error << '\n';
    }

    Engine& engine_;
    const DesktopOptions& options_;
    gl::GlWindow& window_;
    // Members are built in this order and destroyed in reverse. sceneDraw_ needs renderer_,
    // templates_ needs sceneDraw_, painter_ needs the fonts of imgui_, and sceneAudio_ needs
    // audio_, so each must stay below what it uses.
    gl::Renderer renderer_;
    SceneDraw sceneDraw_;
    ui::ImGuiLayer imgui_;
    ui::ImageTextures pictures_;
    ui::TemplatePictures templates_{sceneDraw_};
    ui::WidgetPainter painter_;
    ui::WidgetInput widgets_;
    SdlInput sdlInput_;
    AudioDevice audio_;
    SceneAudio sceneAudio_;
    // The settings the window has now; ApplyRender compares the engine's with these.
    RenderSettings applied_;
    FrameStats stats_;
    AdaptiveQuality adaptive_;
    glm::vec2 pointerCanvas_{-1.f};
    // True from a left press that a widget took until its release.
    bool mouseOwnsWidgets_ = false;
    std::function<void(Scene&)> previousOnActivated_;
    // The finger whose press a widget took, empty when there is none.
    std::optional<SDL_FingerID> widgetFinger_;
    bool running_ = true;
    // Cleared before each engine frame and set at the end of Draw. Run uses it to clear an undrawn
    // window and to find the first frame worth a screenshot.
    bool drew_ = false;
    bool shotWanted_ = false;
    double dt_ = 1.0 / 60.0;
};

// SDL falls back to a window-less video driver when there is no display; a window there
// shows nothing, so it counts as no display unless it was asked for by name. On success the
// video subsystem stays open for the caller to release: closing the display connection
// between this check and the window would let a display server with no other client reset
// itself, and refuse the window's connection while it does.
bool HasDisplay(std::string* error) {
    // The game catches the quit signals itself (QuitSignals.h): SDL is to leave them alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = SDL_GetError();
        return false;
    }
    // The driver name can be null, which a std::string must not be built from.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // SDL counts the starts of a subsystem, so a refusal has to give back the one made above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        *error = "no X11 or Wayland display found";
        return false;
    }
    return true;
}

}  // namespace

// Ties the lifetimes together: the window is made first, the game is built on it, and the game is
// gone before the window closes. Returns 2 when no window or graphics could be had, otherwise what
// Run returns.
int RunDesktop(Engine& engine, const DesktopOptions& options) {
    std::string error;
    if (!HasDisplay(&error)) {
        std::cerr << "baydrive: no display to open a window on (" << error
                  << "); without one, run headless: build/baydrive --headless --script FILE\n";
        return 2;
    }
    gl::WindowConfig config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.vsync = engine.render.vSyncCount;
    auto window = gl::GlWindow::Create(config, &error);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the check's hold; the window keeps its own
    if (!window) {
        std::cerr << "baydrive: no display to open a window on (" << error
                  << "); without one, run headless: build/baydrive --headless --script FILE\n";
        return 2;
    }
    // Controllers and their sensors are optional: without them the keyboard and mouse remain.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    // Stays 2 if the game's construction throws, because Run is then never called.
    int status = 2;
    std::optional<WindowedGame> game;
    try {
        game.emplace(engine, options, *window);
    } catch (const std::runtime_error& e) {
        std::cerr << "baydrive: the window's graphics could not start: " << e.what() << '\n';
    }
    if (game) status = game->Run();
    // Destroyed here, while the window with its graphics context is still open and the controller
    // subsystem is still running.
    game.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    return status;
}

}  // namespace bd

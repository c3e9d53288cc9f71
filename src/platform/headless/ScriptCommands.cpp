/*
 * Carries out the script commands that drive the game: loading scenes, passing time, reading and
 * writing the store and fields, using widgets and feeding input. Each command is a free function
 * of one signature, listed as a row of kBuiltins, and AddBuiltinCommands wraps each row in a
 * closure that RunLine calls once the minimum word count is met. A command that cannot do its work
 * calls Fail, which does not return, so the code after a check may rely on it. Answers go through
 * ScriptRunner::Print, which lets expect capture and compare them.
 */
#include "platform/headless/ScriptCommands.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/ScriptTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bd {
namespace {

using script::Fail;
using script::ParseCount;
using script::ParseNumber;
using script::RestAfter;
using script::Trim;
using Args = ScriptRunner::Args;

// What every built-in command runs against.
struct Context {
    ScriptRunner& runner;
    Engine& e;
};

// Tries three readings of the path in turn: a component of type W itself, a W on an object named
// without type or field, and a W on the object that a field holds. The result is not null, because
// the last step fails otherwise. Whether the player could reach the widget is not checked here.
template <typename W>
W* FindWidget(Scene& scene, const std::string& path, const char* kind) {
    ScriptPlace place = ResolvePlace(scene, path);
    auto* w = dynamic_cast<W*>(place.WidgetComponent());
    // With "@Name/Type" the component is set, so a wrong type fails below instead of being
    // replaced by another widget on the same object.
    if (!w && place.object && !place.field && !place.component) w = place.object->GetComponent<W>();
    // A field that holds an object stands for the widget on it.
    if (!w && place.field)
        if (GameObject* o = place.ShownObject(); o && !place.WidgetComponent())
            w = o->GetComponent<W>();
    if (!w) Fail("'" + path + "' is no " + kind);
    return w;
}

// The player's input reaches a widget only when it lies on no dialog older than the newest.
void RequireReachable(Scene& scene, const Widget& w, const std::string& path, const char* kind) {
    if (!ui::TakesInput(w.gameObject()))
        Fail(std::string(kind) + " '" + path + "' lies under the open dialog '" +
             ui::TopDialog(scene)->gameObject().name + "'");
}

template <typename W>
W* RequireWidget(Scene& scene, const std::string& path, const char* kind) {
    W* w = FindWidget<W>(scene, path, kind);
    RequireReachable(scene, *w, path, kind);
    return w;
}

// Scenes and time.

void Load(Context& c, const Args& a, const std::string&) {
    // LoadScene leaves the switch pending and frames have to run to complete it. The guard of 600
    // rounds keeps a switch that stays pending from holding the script forever.
    if (!c.e.LoadScene(a[0])) Fail("unknown scene '" + a[0] + "'");
    // Run the switch, then the first frame of the new scene (its Start and Update).
    for (int guard = 0; guard < 600 && c.e.SwitchPending(); ++guard) c.runner.RunFrames(1);
    c.runner.RunFrames(1);
}

void Frames(Context& c, const Args& a, const std::string&) {
    long n = ParseCount(a[0], "frame count");
    if (n > ScriptRunner::kMaxFrames)
        Fail("frames takes 0 to " + std::to_string(ScriptRunner::kMaxFrames));
    c.runner.RunFrames(n);
}

// Runs frames until the game clock has moved on by T, so the frame count follows from the frame
// time and time scale. With dt 0.25 and time scale 1, `seconds 1` needs 4 frames and gets a limit
// of 6.
void Seconds(Context& c, const Args& a, const std::string&) {
    double t = ParseNumber(a[0], "seconds");
    if (t < 0) Fail("seconds must not be negative");
    // With time scale 0 the clock stands still and the wait could not end. `seconds 0` is still
    // allowed, since its end already lies in the past and no frame runs.
    if (c.e.time.timeScale <= 0 && t > 0) Fail("game time is stopped (time scale 0)");
    // The nanosecond of slack absorbs rounding in the summed frame times; a clock a hair short of
    // the goal would otherwise cost one extra frame.
    double until = c.e.time.time + t - 1e-9;
    // The limit is worked out once, from the time scale at the start. If the game slows its clock
    // during the wait, the loop ends with an error instead of running on.
    long limit = c.runner.FrameLimitFor(t, a[0]);
    for (long i = 0; c.e.time.time < until && !c.e.quitRequested(); ++i) {
        // The time scale is read again each round because a frame may have paused the game.
        if (i > limit || c.e.time.timeScale <= 0) Fail("game time stopped before " + a[0] + " s");
        c.runner.RunFrames(1);
    }
}

void FrameTime(Context& c, const Args& a, const std::string&) {
    double v = ParseNumber(a[0], "frame time");
    // Zero has to be refused because FrameLimitFor divides by the frame time.
    if (v <= 0 || v > 1) Fail("frame time must be above 0 and at most 1 second");
    c.runner.frameTime = v;
}

void ScreenSize(Context& c, const Args& a, const std::string&) {
    long w = ParseCount(a[0], "width"), h = ParseCount(a[1], "height");
    // The upper bound is checked while the values are still long, so the casts to int below cannot
    // lose anything.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) Fail("screen size out of range");
    c.e.screenSize = {static_cast<int>(w), static_cast<int>(h)};
}

void SceneName(Context& c, const Args&, const std::string&) {
    // Having no scene is an answer here, not a failure: it prints an empty line, which `expect
    // scene == ""` matches.
    c.runner.Print(c.e.activeScene() ? c.e.activeScene()->name() : "");
}

// Waits in real time and runs no frames, so the game clock is not advanced from here, unlike with
// `seconds`.
void Sleep(Context& c, const Args& a, const std::string&) {
    double s = ParseNumber(a[0], "seconds");
    if (s < 0 || s > 10) Fail("sleep takes 0 to 10 seconds");
    // In slices, so that writes waiting for their commit are committed meanwhile, and a quit
    // (a signal) ends the wait.
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(s));
    // Each round sleeps for the smaller of 100 ms and the time left, so `sleep 0.25` takes slices
    // of about 100, 100 and 50 ms and a quit is noticed within about one slice.
    for (auto now = Clock::now(); now < until && !c.e.quitRequested(); now = Clock::now()) {
        std::this_thread::sleep_for(
            std::min<Clock::duration>(until - now, std::chrono::milliseconds(100)));
        c.e.TickStore();
    }
}

// This is a request: ScriptRunner::Run sees it after the line and ends the script as a success.
void Quit(Context& c, const Args&, const std::string&) { c.e.Quit(); }

// The store.

void StoreGet(Context& c, const Args& a) {
    // The table asks for just one word after `store`, because erase and save need no more, so the
    // longer forms count their own words.
    if (a.size() < 3) Fail("usage: store get KEY int|float|text");
    if (a[2] == "int")
        c.runner.Print(std::to_string(c.e.store.ReadInt(a[1])));
    else if (a[2] == "float")
        c.runner.Print(FormatShortest(c.e.store.ReadFloat(a[1])));
    else if (a[2] == "text")
        c.runner.Print(c.e.store.ReadText(a[1]));
    else
        Fail("unknown kind '" + a[2] + "'");
}

void StoreSet(Context& c, const Args& a, const std::string& line) {
    if (a.size() < 3) Fail("usage: store set KEY int|float|text VALUE");
    // Skips `store`, `set`, KEY and the kind, so a text may hold spaces. Without a VALUE the text
    // form writes an empty text.
    std::string value = RestAfter(line, 4);
    if (a[2] == "int") {
        double v = ParseNumber(value, "integer");
        // A double holds each 32-bit integer exactly, so this test loses nothing: 2.5 fails the
        // floor comparison and 2147483648 the range. It has to come before the cast, which is
        // undefined for values out of range.
        if (v != std::floor(v) || v < INT32_MIN || v > INT32_MAX)
            Fail("'" + value + "' is no 32-bit integer");
        c.e.store.WriteInt(a[1], static_cast<std::int32_t>(v));
    } else if (a[2] == "float") {
        c.e.store.WriteFloat(a[1], static_cast<float>(ParseNumber(value, "float")));
    } else if (a[2] == "text") {
        c.e.store.WriteText(a[1], value);
    } else {
        Fail("unknown kind '" + a[2] + "'");
    }
}

void Store(Context& c, const Args& a, const std::string& line) {
    const std::string& sub = a[0];
    if (sub == "erase")
        c.e.store.EraseAll();
    else if (sub == "save") {
        // A script's save is durable before the next line runs, so a tester may kill the game
        // right after it.
        c.e.store.SaveStore();
    } else if (sub == "get")
        StoreGet(c, a);
    else if (sub == "set")
        StoreSet(c, a, line);
    else
        Fail("unknown store command '" + sub + "'");
}

// Fields and operations.

void Get(Context& c, const Args& a, const std::string&) {
    c.runner.Print(ValueToDisplay(ResolvePlace(c.runner.RequireScene(), a[0]).Read()));
}

void Set(Context& c, const Args& a, const std::string& line) {
    ScriptPlace place = ResolvePlace(c.runner.RequireScene(), a[0]);
    if (!place.field) Fail("'" + a[0] + "' names no field");
    std::string value = RestAfter(line, 2);
    // The value is handed over as text and the field decides whether it fits. `set X.name ""` gets
    // this far because SplitWords counts an empty pair of quotes as a word.
    if (!place.Write(Value(value))) Fail("'" + value + "' does not fit " + a[0]);
}

void Call(Context& c, const Args& a, const std::string& line) {
    // Owns the Describer that the operation was found in, so it has to live until op.call has
    // returned.
    std::shared_ptr<Describer> keep;
    auto [component, op] = ResolveOperation(c.runner.RequireScene(), a[0], keep);
    // The words are counted, not the text, so `""` is accepted as an empty argument. Several words
    // after the path form one argument.
    if (op.arity == 1 && a.size() < 2) Fail(a[0] + " needs an argument");
    if (op.arity == 0 && a.size() > 1) Fail(a[0] + " takes no argument");
    std::string arg = op.arity ? RestAfter(line, 2) : std::string();
    if (!op.call(Value(arg))) Fail("'" + arg + "' does not fit " + a[0]);
}

void TextOf(Context& c, const Args& a, const std::string&) {
    ScriptPlace place = ResolvePlace(c.runner.RequireScene(), a[0]);
    Component* w = place.WidgetComponent();
    // For an object named without type or field, the first component in the object's order that is
    // a Text, InputField or Button is used. Hidden widgets can be read too, since visibility is
    // not checked.
    if (!w && place.object && !place.field) {
        for (auto& comp : place.object->components())
            if (dynamic_cast<Text*>(comp.get()) || dynamic_cast<InputField*>(comp.get()) ||
                dynamic_cast<Button*>(comp.get())) {
                w = comp.get();
                break;
            }
    }
    if (auto* t = dynamic_cast<Text*>(w)) return c.runner.Print(t->text);
    if (auto* f = dynamic_cast<InputField*>(w)) return c.runner.Print(f->text());
    if (auto* b = dynamic_cast<Button*>(w)) return c.runner.Print(b->label);
    Fail("'" + a[0] + "' is no text widget or entry");
}

// Prints 1 or 0 for the object itself, or for the one a field refers to. A dialog lying over it
// makes no difference, and a field that refers to nothing is a failure, not a 0.
void Shown(Context& c, const Args& a, const std::string&) {
    GameObject* o = ResolvePlace(c.runner.RequireScene(), a[0]).ShownObject();
    if (!o) Fail("'" + a[0] + "' names no object");
    c.runner.Print(o->activeInHierarchy() ? "1" : "0");
}

// Widgets, used as a player would.

// `press @Name` clicks: down, up, then the press actions, as a click in the window does.
// `press down @Name` holds a button that acts while held, `press up @Name` lets go.
void Press(Context& c, const Args& a, const std::string&) {
    // The first word is tested for the two modes before it is taken as a name. The `up` form goes
    // through FindWidget alone and skips the checks for hidden, covered and non-interactable
    // buttons, so a button held when a dialog opened can still be released.
    const bool down = a[0] == "down", up = a[0] == "up";
    if ((down || up) && a.size() < 2) Fail("usage: press down|up @Name");
    const std::string& name = down || up ? a[1] : a[0];
    // Letting go always works, wherever the button has gone meanwhile.
    if (up) return FindWidget<Button>(c.runner.RequireScene(), name, "button")->PressUp();
    Scene& scene = c.runner.RequireScene();
    auto* b = FindWidget<Button>(scene, name, "button");
    if (!b->gameObject().activeInHierarchy()) Fail("button '" + name + "' is hidden");
    RequireReachable(scene, *b, name, "button");
    if (!b->interactable) Fail("button '" + name + "' is not interactable");
    b->PressDown();
    // The button stays held across the following lines, so `frames` can run while it acts, until
    // `press up` releases it.
    if (down) return;
    b->PressUp();
    // The press actions come last and the button is not touched after them, because an action may
    // change the scene or its widgets.
    b->Press();
}

void Type(Context& c, const Args& a, const std::string& line) {
    auto* f = RequireWidget<InputField>(c.runner.RequireScene(), a[0], "text entry");
    // The text is set before the edit ends, so whatever acts on the end of editing finds the new
    // text. `type X` without a text empties the entry.
    f->SetText(RestAfter(line, 2));
    f->EndEdit();
}

void Slide(Context& c, const Args& a, const std::string&) {
    auto* s = RequireWidget<Slider>(c.runner.RequireScene(), a[0], "slider");
    if (!s->interactable) Fail("slider '" + a[0] + "' only shows its value");
    s->SetValue(static_cast<float>(ParseNumber(a[1], "slider value")));
}

void ToggleSwitch(Context& c, const Args& a, const std::string&) {
    if (a[1] != "on" && a[1] != "off") Fail("toggle takes on or off");
    // Asks for a state instead of flipping it, so repeating the line asks for the same state
    // again.
    RequireWidget<Toggle>(c.runner.RequireScene(), a[0], "toggle")->SetIsOn(a[1] == "on");
}

void Choose(Context& c, const Args& a, const std::string&) {
    auto* d = RequireWidget<Dropdown>(c.runner.RequireScene(), a[0], "drop-down");
    long i = ParseCount(a[1], "index");
    // ParseCount has already refused negative numbers, so the upper end is all that is left to
    // check. Three options accept 0 to 2, and an empty list accepts no index.
    if (i >= static_cast<long>(d->options.size()))
        Fail("index " + a[1] + " is out of the drop-down's " + std::to_string(d->options.size()) +
             " options");
    d->SetValue(static_cast<int>(i));
}

// Input devices.

void Key(Context& c, const Args& a, const std::string&) {
    // Keys go by the window's names, which are lower case ("Backspace" is "backspace").
    std::string key = a[1];
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (a[0] == "down") {
        c.e.input.SetKey(key, true);
    } else if (a[0] == "up") {
        c.e.input.SetKey(key, false);
    } else if (a[0] == "tap") {
        c.e.input.SetKey(key, true);
        // One frame runs between down and up so that the game gets to see the key held; without it
        // both changes would fall between two frames.
        c.runner.RunFrames(1);
        c.e.input.SetKey(key, false);
    } else {
        Fail("key takes down, up or tap");
    }
}

void Axis(Context& c, const Args& a, const std::string&) {
    // Runs no frame itself, so the game meets the new value in the frames of a later command.
    c.e.input.SetAxis(a[0], static_cast<float>(ParseNumber(a[1], "axis value")));
}

void Tilt(Context& c, const Args& a, const std::string&) {
    c.e.input.SetTilt({ParseNumber(a[0], "x"), ParseNumber(a[1], "y"), ParseNumber(a[2], "z")});
}

void Pointer(Context& c, const Args& a, const std::string&) {
    glm::vec2 p(ParseNumber(a[1], "x"), ParseNumber(a[2], "y"));
    // The position is set before the button changes, so a press or release happens at the new
    // place. Mouse and finger are driven together, so code that reads either input follows the
    // pointer.
    c.e.input.MoveMouse(p);
    if (a[0] == "down") {
        c.e.input.SetMouseButton(0, true);
        c.e.input.SetFingers({p});
    } else if (a[0] == "move") {
        // A move without the button held is a hover, which a touch screen does not have, so no
        // finger is set.
        if (c.e.input.GetMouseButton(0)) c.e.input.SetFingers({p});
    } else if (a[0] == "up") {
        c.e.input.SetMouseButton(0, false);
        c.e.input.SetFingers({});
    } else {
        Fail("pointer takes down, move or up");
    }
}

void Touches(Context& c, const Args& a, const std::string&) {
    c.e.input.SetFingers({{ParseNumber(a[0], "x1"), ParseNumber(a[1], "y1")},
                          {ParseNumber(a[2], "x2"), ParseNumber(a[3], "y2")}});
}

// The log and the links.

void Log(Context& c, const Args&, const std::string&) {
    // Takes the lines from the runner's cursor, so each line is printed once. `expect log == ...`
    // moves the cursor as well.
    for (auto& l : c.runner.NewLogLines()) c.runner.Print(l);
}

void Logged(Context& c, const Args&, const std::string& line) {
    std::string text = RestAfter(line, 1);
    // `logged ""` passes the word count, but an empty text is a prefix of every line and would
    // make the answer meaningless.
    if (text.empty()) Fail("usage: logged TEXT");
    bool found = false;
    // Looks from the start of the log and leaves the cursor of `log` alone. The text has to begin
    // the line: "car" finds "car ready" but not "the car".
    for (auto& l : c.e.log.Since(0))
        if (l.rfind(text, 0) == 0) found = true;
    c.runner.Print(found ? "1" : "0");
}

void Opened(Context& c, const Args&, const std::string&) {
    auto& opened = c.e.services().links.Opened();
    c.runner.Print(opened.empty() ? "none" : opened.back());
}

// Checks.

void Expect(Context& c, const Args&, const std::string& line) {
    std::string body = RestAfter(line, 1);
    // Splitting at the last == lets the query hold one of its own: `expect expect get X.n == 3 ==
    // ""` runs `expect get X.n == 3`, which prints nothing when it passes, and so matches the
    // empty value.
    auto eq = body.rfind("==");
    if (eq == std::string::npos) Fail("usage: expect <query> == VALUE");
    std::string query = Trim(body.substr(0, eq));
    if (query.empty()) Fail("usage: expect <query> == VALUE");
    std::string want = Trim(body.substr(eq + 2));
    // The quotes come off after trimming, so `" a "` keeps its spaces. The size test stops a lone
    // quote from counting as both ends.
    if (want.size() >= 2 && want.front() == '"' && want.back() == '"')
        want = want.substr(1, want.size() - 2);
    std::string got = c.runner.Query(query);
    // The comparison is between texts, not numbers, so 1 and 1.0 differ.
    if (got != want) Fail("expected " + query + " == " + want + ", got " + got);
}

struct Builtin {
    const char* name;
    const char* usage;
    std::size_t minArgs;
    void (*run)(Context&, const Args&, const std::string&);
};

// minArgs is the count of the command's shortest form; forms that need more, such as `store set`
// and `press down`, check for themselves. Row order becomes the order of ScriptRunner::Commands.
const Builtin kBuiltins[] = {
    // Scenes and time
    {"load", "load SCENE", 1, Load},
    {"frames", "frames N", 1, Frames},
    {"seconds", "seconds T", 1, Seconds},
    {"dt", "dt SECONDS", 1, FrameTime},
    {"screen", "screen W H", 2, ScreenSize},
    {"scene", "scene", 0, SceneName},
    {"sleep", "sleep SECONDS", 1, Sleep},
    {"quit", "quit", 0, Quit},
    // The store
    {"store",
     "store set KEY int|float|text VALUE ; store get KEY int|float|text ; store erase ; "
     "store save",
     1, Store},
    // Fields and operations
    {"get", "get TARGET.FIELD", 1, Get},
    {"set", "set TARGET.FIELD VALUE", 2, Set},
    {"call", "call TARGET.OPERATION [ARG]", 1, Call},
    {"text", "text TARGET[.FIELD]", 1, TextOf},
    {"shown", "shown TARGET[.FIELD]", 1, Shown},
    // Widgets
    {"press", "press @Name | press TARGET.FIELD | press down @Name | press up @Name", 1, Press},
    {"type", "type TARGET.FIELD TEXT", 1, Type},
    {"slide", "slide TARGET.FIELD VALUE", 2, Slide},
    {"toggle", "toggle TARGET.FIELD on|off", 2, ToggleSwitch},
    {"choose", "choose TARGET.FIELD INDEX", 2, Choose},
    // Input
    {"key", "key down|up|tap KEY", 2, Key},
    {"axis", "axis NAME VALUE", 2, Axis},
    {"tilt", "tilt X Y Z", 3, Tilt},
    {"pointer", "pointer down|move|up X Y", 3, Pointer},
    {"touches", "touches X1 Y1 X2 Y2", 4, Touches},
    // The log and the links
    {"log", "log", 0, Log},
    {"logged", "logged TEXT", 1, Logged},
    {"opened", "opened", 0, Opened},
    // Checks
    {"expect", "expect <query> == VALUE", 1, Expect},
};

}  // namespace

// The closures hold references to the runner and the engine, so both must outlive the commands. A
// later AddCommand with the same name replaces a built-in.
void AddBuiltinCommands(ScriptRunner& runner, Engine& engine) {
    for (const Builtin& b : kBuiltins)
        runner.AddCommand(b.name, b.usage, b.minArgs,
                          [&runner, &engine, run = b.run](const Args& a, const std::string& line) {
                              Context c{runner, engine};
                              run(c, a, line);
                          });
}

}  // namespace bd

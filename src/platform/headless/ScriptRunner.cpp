#include "platform/headless/ScriptRunner.h"

#include <chrono>
#include <thread>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/headless/ScriptTarget.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bd {
namespace {

using script::Fail;
using script::ParseCount;
using script::ParseNumber;

void NeedArgs(const ScriptRunner::Args& a, std::size_t n, const char* usage) {
    if (a.size() < n) Fail(std::string("usage: ") + usage);
}

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The rest of the line after the first `n` words.
std::string RestAfter(const std::string& line, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    std::string rest = Trim(line.substr(pos));
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

template <typename W>
W* RequireWidget(Scene& scene, const std::string& path, const char* kind) {
    ScriptPlace place = ResolvePlace(scene, path);
    auto* w = dynamic_cast<W*>(place.WidgetComponent());
    if (!w && place.object && !place.field && !place.component) w = place.object->GetComponent<W>();
    if (!w) Fail("'" + path + "' is no " + kind);
    return w;
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            auto close = line.find('"', i + 1);
            if (close == std::string::npos) Fail("unclosed quote");
            w = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            auto end = line.find_first_of(" \t\r", i);
            if (end == std::string::npos) end = line.size();
            w = line.substr(i, end - i);
            i = end;
        }
        words.push_back(std::move(w));
    }
    return words;
}

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
    logCursor_ = engine_.log.Sequence();
    RegisterBuiltins();
}

void ScriptRunner::AddCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void ScriptRunner::Print(const std::string& line) {
    if (capture_) {
        if (!capture_->empty()) *capture_ += '\n';
        *capture_ += line;
        return;
    }
    out_ << line << '\n';
    out_.flush();
}

void ScriptRunner::RunFrames(long n) {
    for (long i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame(frameTime);
}

Scene& ScriptRunner::RequireScene() {
    Scene* s = engine_.activeScene();
    if (!s) Fail("no scene is loaded");
    return *s;
}

bool ScriptRunner::Run(std::istream& script, std::string* error) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& e) {
            if (error) *error = "line " + std::to_string(number) + ": " + e.what();
            return false;
        }
        if (engine_.quitRequested()) break;
    }
    return true;
}

void ScriptRunner::RunLine(const std::string& raw) {
    std::string line = raw;
    // A # outside quotes starts a comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line.resize(i);
            break;
        }
    }
    auto words = SplitWords(line);
    if (words.empty()) return;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) Fail("unknown command '" + words[0] + "'");
    Args args(words.begin() + 1, words.end());
    it->second(args, line);
}

long ScriptRunner::FrameLimitFor(double seconds, const std::string& asWritten) const {
    if (seconds <= 0) return 2;
    // A billion frames is over six months of play at 60 frames a second.
    constexpr double kMostFrames = 1e9;
    double frames = std::ceil(seconds / (frameTime * engine_.time.timeScale));
    if (!(frames <= kMostFrames)) Fail(asWritten + " s of game time is too long for one command");
    return static_cast<long>(frames) + 2;
}

std::string ScriptRunner::Query(const std::string& line) {
    std::string captured;
    std::string* previous = capture_;
    capture_ = &captured;
    try {
        RunLine(line);
    } catch (...) {
        capture_ = previous;
        throw;
    }
    capture_ = previous;
    return captured;
}

void ScriptRunner::RegisterBuiltins() {
    auto& e = engine_;
    AddCommand("load", [this, &e](const Args& a, const std::string&) {
        NeedArgs(a, 1, "load SCENE");
        if (!e.LoadScene(a[0])) Fail("unknown scene '" + a[0] + "'");
        // Run the switch, then the first frame of the new scene (its Start and Update).
        for (int guard = 0; guard < 600 && e.SwitchPending(); ++guard) RunFrames(1);
        RunFrames(1);
    });
    AddCommand("frames", [this](const Args& a, const std::string&) {
        NeedArgs(a, 1, "frames N");
        RunFrames(ParseCount(a[0], "frame count"));
    });
    AddCommand("seconds", [this, &e](const Args& a, const std::string&) {
        NeedArgs(a, 1, "seconds T");
        double t = ParseNumber(a[0], "seconds");
        if (t < 0) Fail("seconds must not be negative");
        if (e.time.timeScale <= 0 && t > 0) Fail("game time is stopped (time scale 0)");
        double until = e.time.time + t - 1e-9;
        long limit = FrameLimitFor(t, a[0]);
        for (long i = 0; e.time.time < until && !e.quitRequested(); ++i) {
            if (i > limit || e.time.timeScale <= 0) Fail("game time stopped before " + a[0] + " s");
            RunFrames(1);
        }
    });
    AddCommand("dt", [this](const Args& a, const std::string&) {
        NeedArgs(a, 1, "dt SECONDS");
        double v = ParseNumber(a[0], "frame time");
        if (v <= 0 || v > 1) Fail("frame time must be above 0 and at most 1 second");
        frameTime = v;
    });
    AddCommand("screen", [&e](const Args& a, const std::string&) {
        NeedArgs(a, 2, "screen W H");
        long w = ParseCount(a[0], "width"), h = ParseCount(a[1], "height");
        if (w < 1 || h < 1 || w > 16384 || h > 16384) Fail("screen size out of range");
        e.screenSize = {static_cast<int>(w), static_cast<int>(h)};
    });
    AddCommand("store", [this, &e](const Args& a, const std::string& line) {
        NeedArgs(a, 1, "store set|get|erase|save ...");
        const std::string& sub = a[0];
        if (sub == "erase") {
            e.store.EraseAll();
        } else if (sub == "save") {
            e.store.SaveStore();
        } else if (sub == "get") {
            NeedArgs(a, 3, "store get KEY int|float|text");
            if (a[2] == "int")
                Print(std::to_string(e.store.ReadInt(a[1])));
            else if (a[2] == "float")
                Print(FormatShortest(e.store.ReadFloat(a[1])));
            else if (a[2] == "text")
                Print(e.store.ReadText(a[1]));
            else
                Fail("unknown kind '" + a[2] + "'");
        } else if (sub == "set") {
            NeedArgs(a, 3, "store set KEY int|float|text VALUE");
            std::string value = RestAfter(line, 4);
            if (a[2] == "int") {
                double v = ParseNumber(value, "integer");
                if (v != std::floor(v) || v < INT32_MIN || v > INT32_MAX)
                    Fail("'" + value + "' is no 32-bit integer");
                e.store.WriteInt(a[1], static_cast<std::int32_t>(v));
            } else if (a[2] == "float") {
                e.store.WriteFloat(a[1], static_cast<float>(ParseNumber(value, "float")));
            } else if (a[2] == "text") {
                e.store.WriteText(a[1], value);
            } else {
                Fail("unknown kind '" + a[2] + "'");
            }
        } else {
            Fail("unknown store command '" + sub + "'");
        }
    });
    AddCommand("get", [this](const Args& a, const std::string&) {
        NeedArgs(a, 1, "get TARGET.FIELD");
        Print(ValueToDisplay(ResolvePlace(RequireScene(), a[0]).Read()));
    });
    AddCommand("set", [this](const Args& a, const std::string& line) {
        NeedArgs(a, 2, "set TARGET.FIELD VALUE");
        ScriptPlace place = ResolvePlace(RequireScene(), a[0]);
        if (!place.field) Fail("'" + a[0] + "' names no field");
        std::string value = RestAfter(line, 2);
        if (!place.Write(Value(value))) Fail("'" + value + "' does not fit " + a[0]);
    });
    AddCommand("call", [this](const Args& a, const std::string& line) {
        NeedArgs(a, 1, "call TARGET.OPERATION [ARG]");
        std::shared_ptr<Describer> keep;
        auto [component, op] = ResolveOperation(RequireScene(), a[0], keep);
        if (op.arity == 1 && a.size() < 2) Fail(a[0] + " needs an argument");
        if (op.arity == 0 && a.size() > 1) Fail(a[0] + " takes no argument");
        std::string arg = op.arity ? RestAfter(line, 2) : std::string();
        if (!op.call(Value(arg))) Fail("'" + arg + "' does not fit " + a[0]);
    });
    AddCommand("press", [this](const Args& a, const std::string&) {
        NeedArgs(a, 1, "press @Name");
        auto* b = RequireWidget<Button>(RequireScene(), a[0], "button");
        if (!b->gameObject().activeInHierarchy()) Fail("button '" + a[0] + "' is hidden");
        if (!b->interactable) Fail("button '" + a[0] + "' is not interactable");
        b->Press();
    });
    AddCommand("text", [this](const Args& a, const std::string&) {
        NeedArgs(a, 1, "text TARGET[.FIELD]");
        ScriptPlace place = ResolvePlace(RequireScene(), a[0]);
        Component* c = place.WidgetComponent();
        if (!c && place.object && !place.field) {
            for (auto& comp : place.object->components())
                if (dynamic_cast<Text*>(comp.get()) || dynamic_cast<InputField*>(comp.get()) ||
                    dynamic_cast<Button*>(comp.get())) {
                    c = comp.get();
                    break;
                }
        }
        if (auto* t = dynamic_cast<Text*>(c)) return Print(t->text);
        if (auto* f = dynamic_cast<InputField*>(c)) return Print(f->text());
        if (auto* b = dynamic_cast<Button*>(c)) return Print(b->label);
        Fail("'" + a[0] + "' is no text widget or entry");
    });
    AddCommand("shown", [this](const Args& a, const std::string&) {
        NeedArgs(a, 1, "shown TARGET[.FIELD]");
        GameObject* o = ResolvePlace(RequireScene(), a[0]).ShownObject();
        if (!o) Fail("'" + a[0] + "' names no object");
        Print(o->activeInHierarchy() ? "1" : "0");
    });
    AddCommand("scene", [this, &e](const Args&, const std::string&) {
        Print(e.activeScene() ? e.activeScene()->name() : "");
    });
    AddCommand("log", [this, &e](const Args&, const std::string&) {
        for (auto& l : e.log.Since(logCursor_, &logCursor_)) Print(l);
    });
    AddCommand("logged", [this, &e](const Args&, const std::string& line) {
        std::string text = RestAfter(line, 1);
        if (text.empty()) Fail("usage: logged TEXT");
        bool found = false;
        for (auto& l : e.log.Since(0))
            if (l.rfind(text, 0) == 0) found = true;
        Print(found ? "1" : "0");
    });
    AddCommand("sleep", [](const Args& a, const std::string&) {
        NeedArgs(a, 1, "sleep SECONDS");
        double s = ParseNumber(a[0], "seconds");
        if (s < 0 || s > 10) Fail("sleep takes 0 to 10 seconds");
        std::this_thread::sleep_for(std::chrono::duration<double>(s));
    });
    AddCommand("opened", [this, &e](const Args&, const std::string&) {
        auto& opened = e.services().links.Opened();
        Print(opened.empty() ? "none" : opened.back());
    });
    AddCommand("type", [this](const Args& a, const std::string& line) {
        NeedArgs(a, 1, "type TARGET.FIELD TEXT");
        auto* f = RequireWidget<InputField>(RequireScene(), a[0], "text entry");
        f->SetText(RestAfter(line, 2));
        f->EndEdit();
    });
    AddCommand("slide", [this](const Args& a, const std::string&) {
        NeedArgs(a, 2, "slide TARGET.FIELD VALUE");
        RequireWidget<Slider>(RequireScene(), a[0], "slider")
            ->SetValue(static_cast<float>(ParseNumber(a[1], "slider value")));
    });
    AddCommand("toggle", [this](const Args& a, const std::string&) {
        NeedArgs(a, 2, "toggle TARGET.FIELD on|off");
        if (a[1] != "on" && a[1] != "off") Fail("toggle takes on or off");
        RequireWidget<Toggle>(RequireScene(), a[0], "toggle")->SetIsOn(a[1] == "on");
    });
    AddCommand("choose", [this](const Args& a, const std::string&) {
        NeedArgs(a, 2, "choose TARGET.FIELD INDEX");
        auto* d = RequireWidget<Dropdown>(RequireScene(), a[0], "drop-down");
        long i = ParseCount(a[1], "index");
        if (i >= static_cast<long>(d->options.size()))
            Fail("index " + a[1] + " is out of the drop-down's " +
                 std::to_string(d->options.size()) + " options");
        d->SetValue(static_cast<int>(i));
    });
    AddCommand("key", [this, &e](const Args& a, const std::string&) {
        NeedArgs(a, 2, "key down|up|tap KEY");
        if (a[0] == "down") {
            e.input.SetKey(a[1], true);
        } else if (a[0] == "up") {
            e.input.SetKey(a[1], false);
        } else if (a[0] == "tap") {
            e.input.SetKey(a[1], true);
            RunFrames(1);
            e.input.SetKey(a[1], false);
        } else {
            Fail("key takes down, up or tap");
        }
    });
    AddCommand("axis", [&e](const Args& a, const std::string&) {
        NeedArgs(a, 2, "axis NAME VALUE");
        e.input.SetAxis(a[0], static_cast<float>(ParseNumber(a[1], "axis value")));
    });
    AddCommand("tilt", [&e](const Args& a, const std::string&) {
        NeedArgs(a, 3, "tilt X Y Z");
        e.input.SetTilt({ParseNumber(a[0], "x"), ParseNumber(a[1], "y"), ParseNumber(a[2], "z")});
    });
    AddCommand("pointer", [&e](const Args& a, const std::string&) {
        NeedArgs(a, 3, "pointer down|move|up X Y");
        glm::vec2 p(ParseNumber(a[1], "x"), ParseNumber(a[2], "y"));
        e.input.MoveMouse(p);
        if (a[0] == "down") {
            e.input.SetMouseButton(0, true);
            e.input.SetFingers({p});
        } else if (a[0] == "move") {
            if (e.input.GetMouseButton(0)) e.input.SetFingers({p});
        } else if (a[0] == "up") {
            e.input.SetMouseButton(0, false);
            e.input.SetFingers({});
        } else {
            Fail("pointer takes down, move or up");
        }
    });
    AddCommand("touches", [&e](const Args& a, const std::string&) {
        NeedArgs(a, 4, "touches X1 Y1 X2 Y2");
        e.input.SetFingers({{ParseNumber(a[0], "x1"), ParseNumber(a[1], "y1")},
                            {ParseNumber(a[2], "x2"), ParseNumber(a[3], "y2")}});
    });
    AddCommand("expect", [this](const Args&, const std::string& line) {
        std::string body = RestAfter(line, 1);
        auto eq = body.rfind("==");
        if (eq == std::string::npos) Fail("usage: expect <query> == VALUE");
        std::string query = Trim(body.substr(0, eq));
        if (query.empty()) Fail("usage: expect <query> == VALUE");
        std::string want = Trim(body.substr(eq + 2));
        if (want.size() >= 2 && want.front() == '"' && want.back() == '"')
            want = want.substr(1, want.size() - 2);
        std::string got = Query(query);
        if (got != want) Fail("expected " + query + " == " + want + ", got " + got);
    });
    AddCommand("quit", [&e](const Args&, const std::string&) { e.Quit(); });
}

}  // namespace bd

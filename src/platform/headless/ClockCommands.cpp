/*
 * Lets a script print, set or shift the game clock through one command, chosen by its first
 * argument. Bad input goes to Fail, which throws, so the clock changes only after the checks have
 * passed.
 */
#include "platform/headless/ClockCommands.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptRunner.h"

namespace bd {
namespace {

using script::Fail;

// Far enough for any wait of the game, near enough to stay on the calendar.
constexpr double kMostSeconds = 100.0 * 366 * 24 * 3600;

void ClockCommand(ScriptRunner& runner, Engine& engine, const ScriptRunner::Args& a) {
    GameClock& clock = engine.services().clock;
    if (a.empty()) {
        runner.Print(FormatIsoDateTime(ToLocal(clock.Now())));
    } else if (a[0] == "set") {
        if (a.size() != 3) Fail("usage: clock set YYYY-MM-DD HH:MM:SS");
        // Date and time arrive as two arguments, so they are joined again before parsing.
        const std::string text = a[1] + " " + a[2];
        auto civil = ParseIsoDateTime(text);
        // Either step can come back empty, and both cases end in the same message.
        auto t = civil ? FromLocal(*civil) : std::nullopt;
        if (!t) Fail("bad date and time '" + text + "' (YYYY-MM-DD HH:MM:SS)");
        clock.Set(*t);
    } else if (a[0] == "advance") {
        if (a.size() != 2) Fail("usage: clock advance SECONDS");
        const double s = script::ParseNumber(a[1], "seconds");
        // The limit is on the magnitude, so -3600 passes and goes back an hour, while 1.5 is
        // refused.
        if (s != std::floor(s) || std::fabs(s) > kMostSeconds)
            Fail("clock advance takes whole seconds, at most a hundred years");
        clock.Advance(static_cast<EpochSeconds>(s));
    } else {
        Fail("clock takes set, advance or nothing");
    }
}

}  // namespace

void AddClockCommands(ScriptRunner& runner, Engine& engine) {
    // The handler holds references, so the engine must outlive the command's use.
    runner.AddCommand("clock", "clock ; clock set YYYY-MM-DD HH:MM:SS ; clock advance SECONDS", 0,
                      [&runner, &engine](const ScriptRunner::Args& a, const std::string&) {
                          ClockCommand(runner, engine, a);
                      });
}

}  // namespace bd

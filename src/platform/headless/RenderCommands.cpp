/*
 * Answers a script's query for one render setting by looking the name up in a table that pairs it
 * with a function turning the setting into text. The settings are only read here. A further
 * setting needs just another row, because both the lookup and the error's list of names walk the
 * table.
 */
#include "platform/headless/RenderCommands.h"

#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptRunner.h"

namespace bd {
namespace {

std::string Flag(bool on) { return on ? "true" : "false"; }

// Each setting by a short name and by its field's name in RenderSettings.
struct RenderQuery {
    std::string_view name;
    std::string_view field;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    std::string (*read)(const RenderSettings&);
};

// The first match wins, so a name must not reappear in another row, in either column.
constexpr RenderQuery kQueries[] = {
    {"quality", "qualityLevel",
     [](const RenderSettings& r) { return std::to_string(r.qualityLevel); }},
    {"msaa", "antiAliasing",
     [](const RenderSettings& r) { return std::to_string(r.antiAliasing); }},
    {"textureLimit", "masterTextureLimit",
     [](const RenderSettings& r) { return std::to_string(r.masterTextureLimit); }},
    {"vsync", "vSyncCount", [](const RenderSettings& r) { return std::to_string(r.vSyncCount); }},
    {"resolution", "resolution",
     [](const RenderSettings& r) {
         return std::to_string(r.resolutionWidth) + "x" + std::to_string(r.resolutionHeight);
     }},
    {"fullscreen", "fullScreen", [](const RenderSettings& r) { return Flag(r.fullScreen); }},
    {"bloom", "bloom", [](const RenderSettings& r) { return Flag(r.bloom); }},
    {"shafts", "lightShafts", [](const RenderSettings& r) { return Flag(r.lightShafts); }},
    {"smoothing", "edgeSmoothing", [](const RenderSettings& r) { return Flag(r.edgeSmoothing); }},
    {"adaptive", "adaptiveQuality",
     [](const RenderSettings& r) { return Flag(r.adaptiveQuality); }},
};

void RenderGet(ScriptRunner& runner, const Engine& engine, const ScriptRunner::Args& a) {
    // The size is tested first, so a[0] is never read from an empty list.
    if (a.size() != 2 || a[0] != "get") script::Fail("usage: render get NAME");
    for (const RenderQuery& q : kQueries) {
        // Matching is exact, including case: "vsync" and "vSyncCount" both work, "VSync" does not.
        // The value is read at the time of the call.
        if (a[1] == q.name || a[1] == q.field) return runner.Print(q.read(engine.render));
    }
    std::string names;
    for (const RenderQuery& q : kQueries)
        names += (names.empty() ? "" : ", ") + std::string(q.name);
    script::Fail("no render setting '" + a[1] + "' (" + names + ")");
}

}  // namespace

void AddRenderCommands(ScriptRunner& runner, Engine& engine) {
    runner.AddCommand("render", "render get NAME", 2,
                      [&runner, &engine](const ScriptRunner::Args& a, const std::string&) {
                          RenderGet(runner, engine, a);
                      });
}

}  // namespace bd

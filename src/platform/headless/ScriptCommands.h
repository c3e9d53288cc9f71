#pragma once

namespace bd {

class Engine;
class ScriptRunner;

// The built-in commands of automation scripts (scenes and time, the store, fields and
// operations, widgets, input, the log, checks), added from one table.
void AddBuiltinCommands(ScriptRunner& runner, Engine& engine);

}  // namespace bd

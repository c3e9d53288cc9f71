#pragma once

namespace bd {

class Engine;
class ScriptRunner;

// The game clock's script commands: `clock set YYYY-MM-DD HH:MM:SS` (local time),
// `clock advance SECONDS` (negative goes back) and `clock` (prints the time in the same form).
void AddClockCommands(ScriptRunner& runner, Engine& engine);

}  // namespace bd

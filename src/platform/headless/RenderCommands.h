#pragma once

namespace bd {

class Engine;
class ScriptRunner;

// `render get NAME`: prints one of the engine-wide render settings as the game left them.
void AddRenderCommands(ScriptRunner& runner, Engine& engine);

}  // namespace bd

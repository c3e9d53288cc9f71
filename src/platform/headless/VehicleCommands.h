#pragma once

namespace bd {

class Engine;
class ScriptRunner;

// The driving commands of automation scripts: `player speed [KMH]`, `player speed above KMH`,
// `player position|engine|preset`, `drive THROTTLE STEER SECONDS`, and `enter|leave|hit TARGET`,
// which move the player car so that the real contact path reports the contact.
void AddVehicleCommands(ScriptRunner& runner, Engine& engine);

}  // namespace bd

/*
 * Collects the functions that the game plugs into the engine: car parts, script commands and scene
 * builders. Registering the scenes also registers the car templates with their parts, while the
 * script commands are a separate list that the caller has to pass on.
 */
#include "scenes/GameScenes.h"

#include "content/CarTemplates.h"
#include "platform/headless/ClockCommands.h"
#include "platform/headless/RenderCommands.h"
#include "platform/headless/VehicleCommands.h"
#include "play/city/TowConnector.h"
#include "play/drift/DriftCarPart.h"
#include "play/weather/CarWeather.h"
#include "scenes/SceneBuilders.h"
#include "scenes/garage/CustomCarParts.h"

namespace bd {

std::vector<CarPart> GameCarParts() {
    return {AddDriftParts, AddCustomisationParts, AddTowConnector, AddCarWeather};
}

std::vector<ScriptExtension> GameScriptExtensions() {
    return {AddVehicleCommands, AddClockCommands, AddRenderCommands};
}

void RegisterGameScenes(Engine& engine) {
    RegisterCarTemplates(engine, GameCarParts());
    // Order matters: Startup has build index 0, Garage 1 and Day_Car_Stunts 7. Append a new scene
    // at the end, since inserting one shifts every index after it.
    engine.RegisterScene("Startup", BuildStartupScene);
    engine.RegisterScene("Garage", BuildGarageScene);
    engine.RegisterScene("Levels", BuildLevelsScene);
    engine.RegisterScene("Shop", BuildShopScene);
    engine.RegisterScene("Day_Car_Parking", BuildDayCarParkingScene);
    engine.RegisterScene("Day_Car", BuildDayCarScene);
    engine.RegisterScene("Day_Scene", BuildDaySceneScene);
    engine.RegisterScene("Day_Car_Stunts", BuildDayCarStuntsScene);
}

}  // namespace bd

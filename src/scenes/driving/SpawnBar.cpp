/*
 * Builds the SpawnTest component and the bar of dropdowns and buttons that drive it. The car names
 * shown and the vehicle names in the component are filled in one loop, so a dropdown index can be
 * passed straight on as a vehicle index. The car is preselected before its listener is attached,
 * so that building the bar spawns nothing.
 */
#include "scenes/driving/SpawnBar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/CarCatalog.h"
#include "content/CarTemplates.h"
#include "platform/Engine.h"
#include "platform/ui/UiBuild.h"
#include "play/spawn/SpawnTest.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

UiRect Box(float left, float top, float w, float h) {
    return ui::At(Anchor::TopLeft, left + w / 2, top + h / 2, w, h);
}

}  // namespace

void AddSpawnTest(Scene& s) {
    GameObject* bar = s.CreateObject("SpawnBar");
    auto* test = bar->AddComponent<SpawnTest>();
    std::vector<std::string> cars;
    for (const CarInfo& car : AllCars()) {
        // The index is the element's distance from the start of the catalogue, which works only
        // while the loop goes by reference over that same storage. The first car becomes "0_Car"
        // for the component and is numbered 1 in the list.
        const auto n = static_cast<int>(&car - AllCars().data());
        test->selectableVehicles.push_back(std::to_string(n) + "_Car");
        cars.push_back(std::to_string(n + 1) + "  " + car.name);
    }
    // The bench starts with the car the player chose, so the first spawn keeps it.
    const int stored = s.engine().store.ReadInt(keys::kCarID);
    // A stored number outside the templates is pulled to the nearest end, so -1 gives 0 and too
    // large a number gives the last template.
    test->selectedVehicleIndex = std::clamp(stored, 0, kCarTemplateCount - 1);

    // Row one: the car and its respawn; row two: preset, controller type, mobile scheme.
    Dropdown* car = ui::MakeDropdown(s, "SpawnCarChoice", cars, Box(400, 66, 240, 30), bar);
    car->SetValueWithoutNotify(test->selectedVehicleIndex);
    car->onValueChanged.AddListener([test](int i) {
        // The selection must come first, since the spawn is meant to bring the car just picked.
        test->SelectVehicle(i);
        test->Spawn();
    });
    Button* respawn = ui::MakeButton(s, "SpawnButton", "Respawn", Box(646, 66, 100, 30), bar);
    respawn->fontSize = 18;
    respawn->AddListener([test] { test->Spawn(); });
    Dropdown* preset = ui::MakeDropdown(s, "SpawnPresetChoice", {"Normal", "Sport", "Drift"},
                                        Box(752, 66, 128, 30), bar);
    preset->onValueChanged.AddListener([test](int i) {
        // The index of the preset is set first, and InitBehavior then works with the new one.
        test->SetBehavior(i);
        test->InitBehavior();
    });
    Dropdown* controller =
        ui::MakeDropdown(s, "SpawnControllerChoice", {"Keyboard", "Mobile", "Gamepad", "Custom"},
                         Box(400, 100, 236, 30), bar);
    controller->onValueChanged.AddListener([test](int i) { test->SetController(i); });
    Dropdown* scheme = ui::MakeDropdown(s, "SpawnMobileChoice",
                                        {"Touch screen", "Gyro", "Steering wheel", "Joystick"},
                                        Box(644, 100, 236, 30), bar);
    scheme->onValueChanged.AddListener([test](int i) { test->SetMobileController(i); });
}

}  // namespace bd

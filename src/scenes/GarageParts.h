#pragma once

namespace bd {

class GameObject;
class GarageManager;
class MoneyCounter;
class T_Cups;
class TuningController;
class VehicleSelect;

// What the garage's builder has made, for the builders of the panels that features add to the
// garage. A feature's panel is a screen table of its own (src/content) with a builder of its own
// (src/scenes) that takes these parts; one line in BuildGarageScene adds it.
struct GarageParts {
    VehicleSelect* select = nullptr;
    GarageManager* manager = nullptr;
    TuningController* tuning = nullptr;
    MoneyCounter* money = nullptr;
    T_Cups* cups = nullptr;
    GameObject* home = nullptr;  // "HomePanel": a feature's garage button goes .In("HomePanel")
};

}  // namespace bd

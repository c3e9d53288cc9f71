#pragma once

namespace bd {

class GameObject;
class GarageManager;
class MoneyCounter;
class T_Cups;
class TuningController;
class VehicleSelect;

// What the garage's builder has made, for the builders of the panels that features add to the
// garage. A feature's panel is a screen table of its own (src/content/QuestsScreen.cpp) and a
// builder of its own (src/scenes/QuestsPanelUi.cpp) that adds the feature's components, builds
// the table and wires what the table made into them:
//
//     void BuildQuestsPanel(Scene& s, const GarageParts& g) {
//         auto* quests = s.CreateObject("QuestController")->AddComponent<QuestController>();
//         quests->wallet = g.money;
//         const BuiltScreen screen = BuildScreen(s, QuestsScreen(), kMenuLook);
//         quests->QuestsPanel = screen.Object("QuestsPanel");
//     }
//
// One line in BuildGarageScene adds it. The table's garage button goes .In("HomePanel").
struct GarageParts {
    VehicleSelect* select = nullptr;
    GarageManager* manager = nullptr;
    TuningController* tuning = nullptr;
    MoneyCounter* money = nullptr;
    T_Cups* cups = nullptr;
    GameObject* home = nullptr;  // "HomePanel": a feature's garage button goes .In("HomePanel")
};

}  // namespace bd

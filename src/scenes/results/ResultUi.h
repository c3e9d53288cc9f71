#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace bd {

class ResultControls;
class Text;

// The objective read-out in the top-centre of the driving screen: up to three cells, each a
// caption over a value: the hit count ("HitCountText"), the level's clock or time limit
// (`clockName`) and the bay's hold countdown ("HoldCountdownText"). Missing cells are null.
struct ObjectiveHud {
    Text* hits = nullptr;
    Text* clock = nullptr;
    Text* hold = nullptr;
};
ObjectiveHud BuildObjectiveHud(Scene& scene, bool hits, const std::string& clockName,
                               const std::string& clockCaption, bool hold);

// What a result panel's controls continue with: the stored level, the progress that opens
// the next one, the number of levels and the scene the garage button loads.
struct ResultTarget {
    std::string levelKey;
    std::string progressKey;
    std::int32_t levelCount = 0;
    std::string exitScene = "Garage";
};

// A hidden result window in the centre of the screen, named `name` ("SuccessPanel"): a title,
// three star signs (name + "Star1".."Star3"), a column of texts (award, best time, current
// time or reason, each named name + the role), and a row name + "Buttons" with the kit's
// next, retry and garage controls (name + "Next", "Retry", "Garage").
struct ResultPanel {
    GameObject* panel = nullptr;
    std::vector<GameObject*> stars;
    std::vector<Text*> lines;
    GameObject* buttons = nullptr;
    ResultControls* controls = nullptr;
};
ResultPanel BuildResultPanel(Scene& scene, const std::string& name, const std::string& title,
                             int lines, bool withStars, const ResultTarget& target);

}  // namespace bd

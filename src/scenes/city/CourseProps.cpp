/*
 * Hangs the arch's parts on the gate object and sizes them from the trigger volume: the posts
 * stand 7 m either side of the origin, half of 14, so the drawn opening matches the sensed one.
 */
#include "scenes/city/CourseProps.h"

namespace bd::city {

GameObject* BuildGateArch(Scene& s, GameObject& gate, const PropShapes& shapes,
                          const std::shared_ptr<Material>& posts,
                          const std::shared_ptr<Material>& banner) {
    AddTriggerVolume(gate, kGateTrigger);
    const std::string& n = gate.name;
    const float side = kGateTrigger.x * 0.5f;
    AddPole(s, &gate, n + "_PostL", shapes, 0.2f, 5.f, {-side, 0, 0}, posts);
    AddPole(s, &gate, n + "_PostR", shapes, 0.2f, 5.f, {side, 0, 0}, posts);
    return AddBox(s, &gate, n + "_Banner", shapes, {kGateTrigger.x, 0.8f, 0.2f}, {0, 4.8f, 0},
                  banner);
}

}  // namespace bd::city

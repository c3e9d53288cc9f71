#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "play/weather/NightLamp.h"
#include "progress/StoreKeys.h"
#include "scenes/GameScenes.h"

namespace bd {
namespace {

bool PartOfStreetLight(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->name == "StreetLights") return true;
    return false;
}

// Distance in the ground plane from `p` to a box collider's footprint (0 inside it).
float FootprintDistance(const BoxCollider& box, glm::vec2 p) {
    const GameObject& o = box.gameObject();
    const glm::vec3 scale = WorldScaleOf(o);
    const glm::vec3 centre = glm::vec3(o.WorldMatrix() * glm::vec4(box.center, 1.f));
    const glm::vec3 x = o.WorldRotation() * glm::vec3(1, 0, 0);
    const glm::vec2 ax = glm::normalize(glm::vec2(x.x, x.z));
    const glm::vec2 az(-ax.y, ax.x);
    const glm::vec2 d = p - glm::vec2(centre.x, centre.z);
    const glm::vec2 local(std::fabs(glm::dot(d, ax)), std::fabs(glm::dot(d, az)));
    const glm::vec2 half(box.size.x * scale.x / 2, box.size.z * scale.z / 2);
    return glm::length(glm::max(local - half, glm::vec2(0.f)));
}

// Every street light of the city stands off the roads and clear of everything else a car meets
// there (bays and parked cars of every city-parking level, courses, gates, cameras), and at
// night every one of them is lit.
TEST(StreetLights, StandOffTheRoadsClearOfEveryPlaceAndAreLitAtNight) {
    Engine engine;
    engine.services().links.launch = false;
    engine.store.WriteInt(keys::kTimeOfDay, keys::kNight);
    RegisterGameScenes(engine);
    ASSERT_TRUE(engine.LoadScene("Day_Car"));
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
    Scene& s = *engine.activeScene();

    int lamps = 0;
    for (NightLamp* lamp : s.FindObjectsOfType<NightLamp>(true)) {
        const GameObject& post = lamp->gameObject();
        if (!PartOfStreetLight(&post)) continue;
        ++lamps;
        SCOPED_TRACE(post.name);
        EXPECT_TRUE(lamp->lit());
        const glm::vec3 foot = post.WorldPosition();
        const glm::vec2 p(foot.x, foot.z);
        for (BoxCollider* box : s.FindObjectsOfType<BoxCollider>(true)) {
            const GameObject& o = box->gameObject();
            if (PartOfStreetLight(&o) || o.tag == "Ground") continue;
            const glm::vec3 c = glm::vec3(o.WorldMatrix() * glm::vec4(box->center, 1.f));
            if (c.y - box->size.y * WorldScaleOf(o).y / 2 > 3.f) continue;  // overhead
            const float clearance = o.tag == "Road" ? 0.5f : 1.5f;
            EXPECT_GE(FootprintDistance(*box, p), clearance) << o.name;
        }
    }
    EXPECT_EQ(lamps, 36);
}

}  // namespace
}  // namespace bd

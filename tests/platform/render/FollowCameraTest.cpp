#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct Rig {
    GameObject* car = nullptr;
    GameObject* camera = nullptr;
    FollowCamera* follow = nullptr;
};

Rig Build(test::SceneFixture& fx, glm::vec3 carAt, float yaw) {
    Rig r;
    fx.Load([&](Scene& s) {
        r.car = s.CreateObject("car");
        r.car->tag = "Player";
        r.car->transform.position = carAt;
        r.car->transform.rotation = EulerDegrees(0, yaw, 0);
        r.camera = s.CreateObject("MainCamera");
        r.camera->AddComponent<Camera>();
        r.follow = r.camera->AddComponent<FollowCamera>();
    });
    return r;
}

TEST(FollowCamera, StandsBehindAndAboveTheCarLookingAtIt) {
    for (float yaw : {0.0f, 90.0f, -135.0f}) {
        SCOPED_TRACE(yaw);
        test::SceneFixture fx;
        Rig r = Build(fx, {5, 0, 3}, yaw);
        glm::vec3 heading = EulerDegrees(0, yaw, 0) * glm::vec3(0, 0, 1);
        glm::vec3 want =
            glm::vec3(5, 0, 3) - heading * r.follow->distance + glm::vec3(0, r.follow->height, 0);
        EXPECT_LT(glm::distance(r.camera->WorldPosition(), want), 1e-3f);
        glm::vec3 look = r.camera->WorldRotation() * glm::vec3(0, 0, 1);
        glm::vec3 toCar = glm::normalize(glm::vec3(5, r.follow->lookHeight, 3) - want);
        EXPECT_GT(glm::dot(look, toCar), 0.9999f);
    }
}

TEST(FollowCamera, EasesAfterAMovingCarAndKeepsStillWithoutOne) {
    test::SceneFixture fx;
    Rig r = Build(fx, {0, 0, 0}, 0);
    r.car->transform.position = {0, 0, 10};
    fx.Frames(1);
    const float behind = 10 - r.camera->WorldPosition().z;
    EXPECT_GT(behind, r.follow->distance + 5);  // lags behind at first
    fx.Frames(120);
    EXPECT_NEAR(10 - r.camera->WorldPosition().z, r.follow->distance, 1e-2f);

    fx.scene().Destroy(r.car);
    fx.Frames(1);
    const glm::vec3 still = r.camera->WorldPosition();
    fx.Frames(10);
    EXPECT_EQ(r.camera->WorldPosition(), still);
}

}  // namespace
}  // namespace bd

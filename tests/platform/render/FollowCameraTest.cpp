/*
 * Checks where a FollowCamera stands and looks as its car rests, speeds up, turns, jumps, is moved
 * far away or is destroyed. Build makes the car and camera in a fixture's scene; the tests then
 * move the car by writing its transform and run frames for the camera to respond.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// The pointers refer to objects in the fixture's scene, so a Rig must not be used after its
// fixture is gone.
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
        // At yaw 90 the heading is +X, so the place wanted is (5 - distance, height, 3). No frame
        // has run yet: the camera must already stand there after loading.
        glm::vec3 want =
            glm::vec3(5, 0, 3) - heading * r.follow->distance + glm::vec3(0, r.follow->height, 0);
        EXPECT_LT(glm::distance(r.camera->WorldPosition(), want), 1e-3f);
        glm::vec3 look = r.camera->WorldRotation() * glm::vec3(0, 0, 1);
        glm::vec3 toCar = glm::normalize(glm::vec3(5, r.follow->lookHeight, 3) - want);
        // A dot product of 0.9999 allows the view to miss the car by about 0.8 degrees.
        EXPECT_GT(glm::dot(look, toCar), 0.9999f);
    }
}

// Ground distance from the camera to the car.
float Behind(const Rig& r) {
    glm::vec3 d = r.car->WorldPosition() - r.camera->WorldPosition();
    return glm::length(glm::vec2(d.x, d.z));
}

TEST(FollowCamera, KeepsItsDistanceAsTheCarSpeedsUp) {
    test::SceneFixture fx;
    Rig r = Build(fx, {0, 0, 0}, 0);
    float z = 0, speed = 0;
    for (int frame = 0; frame < 600; ++frame) {
        speed += 10.0f * static_cast<float>(test::SceneFixture::kDt);  // up to 100 m/s
        z += speed * static_cast<float>(test::SceneFixture::kDt);
        r.car->transform.position = {0, 0, z};
        fx.Frames(1);
        // At 100 m/s the car covers about 1.7 m a frame, so a camera even one frame late would
        // fail this millimetre check.
        ASSERT_NEAR(Behind(r), r.follow->distance, 1e-3f) << "at " << speed << " m/s";
        ASSERT_NEAR(r.camera->WorldPosition().x, 0.0f, 1e-4f);
    }
}

TEST(FollowCamera, SwingsRoundBehindATurningCarAndFollowsAPlacedOneAtOnce) {
    test::SceneFixture fx;
    Rig r = Build(fx, {0, 0, 0}, 0);
    r.car->transform.rotation = EulerDegrees(0, 90, 0);  // now heading along +X
    fx.Frames(1);
    EXPECT_NEAR(Behind(r), r.follow->distance, 1e-3f);
    // After one frame the camera may have swung only about 26 degrees of the 90, as the cosine
    // must stay above 0.9.
    EXPECT_LT(r.camera->WorldPosition().z, -r.follow->distance * 0.9f);  // still behind the old way
    fx.Frames(120);
    EXPECT_NEAR(r.camera->WorldPosition().x, -r.follow->distance, 1e-2f);
    EXPECT_NEAR(r.camera->WorldPosition().z, 0.0f, 1e-2f);

    // Put down far away, facing back: no swing, no flight across the map.
    r.car->transform.position = {200, 3, 50};
    r.car->transform.rotation = EulerDegrees(0, -90, 0);
    fx.Frames(1);
    // Yaw -90 heads along -X, which puts the place behind the car on its +X side.
    const glm::vec3 want{200 + r.follow->distance, 3 + r.follow->height, 50};
    EXPECT_LT(glm::distance(r.camera->WorldPosition(), want), 1e-3f);
}

TEST(FollowCamera, EasesUpAfterAJumpAndKeepsStillWithoutACar) {
    test::SceneFixture fx;
    Rig r = Build(fx, {0, 0, 0}, 0);
    r.car->transform.position = {0, 2, 0};
    fx.Frames(1);
    const float y = r.camera->WorldPosition().y - r.follow->height;
    EXPECT_GT(y, 0.0f);
    // One frame may make up less than half of the 2 m rise, so the height is eased and not copied.
    EXPECT_LT(y, 1.0f);
    fx.Frames(120);
    EXPECT_NEAR(r.camera->WorldPosition().y, 2 + r.follow->height, 1e-2f);

    fx.scene().Destroy(r.car);
    fx.Frames(1);
    // The reference is taken a frame after the car is destroyed, and the later positions must
    // equal it exactly.
    const glm::vec3 still = r.camera->WorldPosition();
    fx.Frames(10);
    EXPECT_EQ(r.camera->WorldPosition(), still);
}

}  // namespace
}  // namespace bd

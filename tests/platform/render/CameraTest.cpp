/*
 * Checks that cameras, lights and LookRotation share one convention: an object's +Z is forward, +X
 * right and +Y up, while view space looks along -Z. The camera and light are built in a fixture's
 * scene and read back once it has loaded; LookRotation is called directly.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

constexpr float kEps = 1e-4f;

// A point straight ahead of a camera lands on the view's -Z axis at its distance; one to the
// camera's right lands on +X; one above on +Y.
TEST(Camera, LooksAlongItsObjectsForwardAxis) {
    struct Case {
        glm::vec3 position;
        glm::vec3 euler;  // degrees
    };
    for (auto c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{3, 2, -5}, {0, 90, 0}},
                   Case{{0, 4, -8}, {25, 0, 0}}, Case{{1, 1, 1}, {10, -130, 0}}}) {
        test::SceneFixture fx;
        Camera* cam = nullptr;
        fx.Load([&](Scene& s) {
            auto* parent = s.CreateObject("rig");
            // The parent holds the position and the child the rotation, so the view matrix has to
            // combine the two.
            parent->transform.position = c.position;
            auto* o = s.CreateObject("cam", parent);
            o->transform.rotation = EulerDegrees(c.euler.x, c.euler.y, c.euler.z);
            cam = o->AddComponent<Camera>();
        });
        const Transform& t = cam->gameObject().transform;
        glm::mat4 view = cam->ViewMatrix();
        // Turns an offset from the camera into a world point, then into view space: (0, 0, 7)
        // should come out as (0, 0, -7).
        auto toView = [&](glm::vec3 local) {
            return glm::vec3(view * glm::vec4(c.position + t.rotation * local, 1.0f));
        };
        glm::vec3 ahead = toView({0, 0, 7});
        EXPECT_NEAR(ahead.x, 0, kEps);
        EXPECT_NEAR(ahead.y, 0, kEps);
        EXPECT_NEAR(ahead.z, -7, kEps);
        EXPECT_GT(toView({1, 0, 7}).x, 0.5f);
        EXPECT_GT(toView({0, 1, 7}).y, 0.5f);
    }
}

TEST(LookRotation, TurnsForwardOntoTheDirectionAndKeepsUpUpward) {
    // The last two directions run straight down and up, parallel to the usual up axis, where a
    // plain cross product with it would be zero.
    for (glm::vec3 dir : {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(-3, -2, 5),
                          glm::vec3(0, 0, -4), glm::vec3(0, -1, 0), glm::vec3(0, 2, 0)}) {
        glm::quat q = LookRotation(dir);
        glm::vec3 f = q * glm::vec3(0, 0, 1);
        glm::vec3 n = glm::normalize(dir);
        EXPECT_NEAR(glm::distance(f, n), 0.0f, kEps) << dir.x << " " << dir.y << " " << dir.z;
        EXPECT_GE((q * glm::vec3(0, 1, 0)).y, -kEps);
        EXPECT_NEAR((q * glm::vec3(1, 0, 0)).y, 0.0f, kEps);  // level: no roll
    }
    // A zero vector gives no direction to face, and the identity is expected instead of NaNs.
    EXPECT_EQ(LookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0));
}

TEST(Light, ShinesAlongItsObjectsForwardAxis) {
    test::SceneFixture fx;
    Light* sun = nullptr;
    fx.Load([&](Scene& s) {
        auto* o = s.CreateObject("sun");
        o->transform.rotation = EulerDegrees(90, 0, 0);  // pitched down
        sun = o->AddComponent<Light>();
    });
    glm::vec3 d = sun->Direction();
    EXPECT_NEAR(d.x, 0, kEps);
    EXPECT_NEAR(d.y, -1, kEps);
    EXPECT_NEAR(d.z, 0, kEps);
}

}  // namespace
}  // namespace bd

/*
 * Checks how scene objects with colliders, bodies, triggers and joints behave as frames run, and
 * how a fixed-step clock turns frame times into step counts. The scene tests build their objects
 * in a callback given to SceneFixture::Load, keep raw pointers to them in outer locals, then call
 * Frames to let time pass. Results are read back from transforms, from the call list of a
 * ContactCounter or from a ray cast into the physics world. After a test moves a transform, it
 * runs Frames before checking, because physics is expected to pick the move up during a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ContactCounter.h"
#include "platform/physics/FixedStepClock.h"
#include "platform/physics/HitchJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerArea2D.h"
#include "support/CaseNames.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

using test::ContactCounter;
using test::SceneFixture;

// The box is 1 high and centred at y = -0.5, so its top face lies at y = 0. The rest heights
// expected below count from that plane, so size.y and position.y must change together.
GameObject* Ground(Scene& s) {
    GameObject* g = s.CreateObject("Ground");
    g->transform.position = {0.f, -0.5f, 0.f};
    g->AddComponent<BoxCollider>()->size = {200.f, 1.f, 200.f};
    return g;
}

struct RestCase {
    const char* shape;
    // Adds colliders only. The test adds the Rigidbody itself afterwards, so a case should not
    // bring its own.
    std::function<void(GameObject&)> add;
    float restHeight;  // of the object's origin on ground at y = 0
};

class ShapesRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ShapesRest, ADroppedBodyComesToRestOnTheGroundAndItsObjectFollows) {
    SceneFixture f;
    GameObject* o = nullptr;
    f.Load([&](Scene& s) {
        Ground(s);
        o = s.CreateObject("Falling");
        o->transform.position = {0.f, 3.f, 0.f};
        GetParam().add(*o);
        o->AddComponent<Rigidbody>()->mass = 10.f;
    });
    // The body has to fall from y = 3 and settle in this time. Height and speed are checked
    // together, because a body still bouncing could pass the height check by chance.
    f.Frames(180);
    EXPECT_NEAR(o->transform.position.y, GetParam().restHeight, 0.03f) << GetParam().shape;
    EXPECT_LT(glm::length(o->GetComponent<Rigidbody>()->velocity()), 0.05f);
}

// Each rest height is the distance from the object's origin down to the lowest point of its
// colliders. The box is 0.6 high, giving 0.3; the sphere gives its radius, 0.4. The capsule's
// height of 1.8 includes its round ends, giving 0.9; if it left them out, the origin would rest at
// 0.9 + 0.3 = 1.2.
INSTANTIATE_TEST_SUITE_P(
    Colliders, ShapesRest,
    ::testing::Values(
        RestCase{"box",
                 [](GameObject& o) {
                     o.AddComponent<BoxCollider>()->size = {1.f, 0.6f, 2.f};
                 },
                 0.3f},
        RestCase{"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>()->radius = 0.4f; },
                 0.4f},
        RestCase{"capsule",
                 [](GameObject& o) {
                     auto* c = o.AddComponent<CapsuleCollider>();
                     c->radius = 0.3f;
                     c->height = 1.8f;
                 },
                 0.9f},
        RestCase{"two boxes",
                 [](GameObject& o) {
                     o.AddComponent<BoxCollider>()->size = {2.f, 0.4f, 2.f};
                     // The first box spans local y from -0.2 to 0.2 and this one from 0.2 to 0.6.
                     // Only the lower one touches the ground, so the origin rests at 0.2.
                     auto* top = o.AddComponent<BoxCollider>();
                     top->size = {1.f, 0.4f, 1.f};
                     top->center = {0.f, 0.4f, 0.f};
                 },
                 0.2f}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a generated name, so "two
        // boxes" becomes "two_boxes". Names must also stay unique within the suite.
        std::string n = info.param.shape;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(ScenePhysics, LandingCallsCollisionEnterOnceOnBothObjects) {
    SceneFixture f;
    ContactCounter *onGround = nullptr, *onBox = nullptr;
    f.Load([&](Scene& s) {
        onGround = Ground(s)->AddComponent<ContactCounter>();
        GameObject* box = s.CreateObject("Box");
        box->transform.position = {0.f, 2.f, 0.f};
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
        onBox = box->AddComponent<ContactCounter>();
    });
    f.Frames(120);
    // The whole call list is compared, so a repeated entry while the box lies on the ground fails
    // just as a missing one does. Each side records the name of the other object.
    EXPECT_EQ(onGround->calls, std::vector<std::string>{"CollisionEnter Box"});
    EXPECT_EQ(onBox->calls, std::vector<std::string>{"CollisionEnter Ground"});
}

TEST(ScenePhysics, AKinematicBodyPassingThroughATriggerEntersOnceAndLeavesOnce) {
    SceneFixture f;
    ContactCounter *onTrigger = nullptr, *onMover = nullptr;
    GameObject* mover = nullptr;
    f.Load([&](Scene& s) {
        GameObject* t = s.CreateObject("Gate");
        auto* box = t->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {4.f, 4.f, 1.f};
        onTrigger = t->AddComponent<ContactCounter>();
        mover = s.CreateObject("Mover");
        mover->transform.position = {0.f, 0.f, -5.f};
        mover->AddComponent<SphereCollider>()->radius = 0.5f;
        mover->AddComponent<Rigidbody>()->isKinematic = true;
        onMover = mover->AddComponent<ContactCounter>();
    });
    // The mover goes from z = -5 to z = 5. The gate is 1 deep and the sphere's radius is 0.5, so
    // they overlap from about z = -1 to z = 1, some 20 frames. Running a frame after each small
    // move lets physics see the places in between; one big jump could skip the gate.
    for (int i = 0; i < 100; ++i) {
        mover->transform.position.z += 0.1f;
        f.Frames(1);
    }
    EXPECT_EQ(onTrigger->calls,
              (std::vector<std::string>{"TriggerEnter Mover", "TriggerExit Mover"}));
    EXPECT_EQ(onMover->calls, (std::vector<std::string>{"TriggerEnter Gate", "TriggerExit Gate"}));
}

TEST(ScenePhysics, An2DAreaSeesABodyCrossItOnce) {
    SceneFixture f;
    ContactCounter* onArea = nullptr;
    GameObject* mover = nullptr;
    f.Load([&](Scene& s) {
        GameObject* a = s.CreateObject("Area");
        a->transform.rotation = EulerDegrees(0.f, 45.f, 0.f);
        a->AddComponent<TriggerArea2D>()->size = {2.f, 2.f};
        onArea = a->AddComponent<ContactCounter>();
        mover = s.CreateObject("Mover");
        mover->transform.position = {-4.f, 5.f, 0.f};
        mover->AddComponent<SphereCollider>();
        mover->AddComponent<Rigidbody>()->isKinematic = true;
    });
    // x runs from -4 to 4 while the mover stays at y = 5, well above the area's object. The area
    // measures only 2 by 2, so the enter and exit can be reported only if the height difference is
    // disregarded.
    for (int i = 0; i < 80; ++i) {
        mover->transform.position.x += 0.1f;
        f.Frames(1);
    }
    EXPECT_EQ(onArea->calls,
              (std::vector<std::string>{"Trigger2DEnter Mover", "Trigger2DExit Mover"}));
}

TEST(ScenePhysics, MovingAnObjectTeleportsItsBody) {
    SceneFixture f;
    GameObject* o = nullptr;
    f.Load([&](Scene& s) {
        Ground(s);
        o = s.CreateObject("Crate");
        o->transform.position = {0.f, 0.5f, 0.f};
        o->AddComponent<BoxCollider>();
        o->AddComponent<Rigidbody>();
    });
    f.Frames(30);
    // The new place is still above the 200 by 200 ground and at the starting height, so the crate
    // has no reason to fall or slide. If a step wrote the body's old pose back, x and z would
    // return to 0.
    o->transform.position = {20.f, 0.5f, -7.f};
    f.Frames(30);
    EXPECT_NEAR(o->transform.position.x, 20.f, 0.01f);
    EXPECT_NEAR(o->transform.position.z, -7.f, 0.01f);
    glm::vec3 lo, hi;
    // lo and hi are declared without values, so the test has to stop here if no bounds are
    // delivered. Reading them checks that the collider moved, not just the transform.
    ASSERT_TRUE(o->GetComponent<BoxCollider>()->WorldBounds(lo, hi));
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 20.f, 0.01f);
}

TEST(ScenePhysics, AStaticMeshCarriesABodyAndARayFindsItsFace) {
    SceneFixture f;
    GameObject* crate = nullptr;
    f.Load([&](Scene& s) {
        GameObject* m = s.CreateObject("Slab");
        m->transform.position = {0.f, 1.f, 0.f};
        auto* mesh = m->AddComponent<MeshCollider>();
        mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
        // The corner order makes both faces point up: for 0, 2, 1 the edges (0, 0, 10) and (10, 0,
        // 0) have a cross product along +Y. This agrees with the normal expected from the ray
        // below.
        mesh->triangles = {0, 2, 1, 1, 2, 3};
        crate = s.CreateObject("Crate");
        crate->transform.position = {0.f, 3.f, 0.f};
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
    });
    f.Frames(120);
    EXPECT_NEAR(crate->transform.position.y, 1.5f, 0.03f);
    // At x = 3, z = 3 the ray passes clear of the crate in the middle and meets the second
    // triangle. The vertices have local y = 0, so the hit lies at the slab's own height of 1.
    auto hit = f.scene().physics().world().Raycast({3.f, 10.f, 3.f}, {3.f, -10.f, 3.f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(static_cast<GameObject*>(hit->user)->name, "Slab");
    EXPECT_NEAR(hit->point.y, 1.f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.f, 1e-3f);
}

// A static body follows its object when the game moves the object or a parent of it.
struct StaticMoveCase {
    const char* what;
    std::function<void(GameObject& wall, GameObject& parent, GameObject& other)> move;
    glm::vec2 nowAt;  // x, z of the wall's world place after the move
};

class StaticBodyMoves : public ::testing::TestWithParam<StaticMoveCase> {};

TEST_P(StaticBodyMoves, TheBodyFollowsAtTheNextFrameAndStaysThere) {
    SceneFixture f;
    GameObject *wall = nullptr, *parent = nullptr, *other = nullptr;
    f.Load([&](Scene& s) {
        parent = s.CreateObject("Parent");
        other = s.CreateObject("Other");
        // Other sits at z = 5 so that the wall, put under it with its local (5, 0, 0) kept, lands
        // at x = 5, z = 5. Keeping the world place instead would leave the wall at z = 0.
        other->transform.position = {0.f, 0.f, 5.f};
        wall = s.CreateObject("Wall", parent);
        wall->transform.position = {5.f, 0.f, 0.f};
        wall->AddComponent<BoxCollider>()->size = {1.f, 1.f, 1.f};
    });
    // p holds x and z, so p.y serves as world z. A ray that hits nothing gives false, as does one
    // that hits another object.
    auto wallAt = [&f](glm::vec2 p) {
        auto hit = f.scene().physics().world().Raycast({p.x, 10.f, p.y}, {p.x, -10.f, p.y});
        return hit && static_cast<GameObject*>(hit->user)->name == "Wall";
    };
    // Proves the wall can be found before it moves. Without this, a wall that was never registered
    // would pass the "left its old place" check.
    ASSERT_TRUE(wallAt({5.f, 0.f}));
    GetParam().move(*wall, *parent, *other);
    f.Frames(1);
    EXPECT_TRUE(wallAt(GetParam().nowAt));
    EXPECT_FALSE(wallAt({5.f, 0.f})) << "left its old place";
    f.Frames(3);
    EXPECT_TRUE(wallAt(GetParam().nowAt)) << "stays while nothing moves";
}

INSTANTIATE_TEST_SUITE_P(
    ScenePhysics, StaticBodyMoves,
    ::testing::Values(StaticMoveCase{"ItsObjectMoved",
                                     [](GameObject& w, GameObject&, GameObject&) {
                                         w.transform.position.x = -5.f;
                                     },
                                     {-5.f, 0.f}},
                      StaticMoveCase{"ItsParentMoved",
                                     [](GameObject&, GameObject& p, GameObject&) {
                                         p.transform.position.z = 5.f;
                                     },
                                     {5.f, 5.f}},
                      StaticMoveCase{"ItsParentTurned",
                                     [](GameObject&, GameObject& p, GameObject&) {
                                         // A yaw of 90 degrees takes +X to -Z, so the child at (5,
                                         // 0, 0) ends up at (0, 0, -5).
                                         p.transform.rotation = EulerDegrees(0.f, 90.f, 0.f);
                                     },
                                     {0.f, -5.f}},
                      StaticMoveCase{"ItsParentScaled",
                                     [](GameObject&, GameObject& p, GameObject&) {
                                         // The parent's scale stretches the child's offset too: 5
                                         // * 2 = 10.
                                         p.transform.scale = glm::vec3(2.f);
                                     },
                                     {10.f, 0.f}},
                      StaticMoveCase{
                          "PutUnderAnotherParent",
                          [](GameObject& w, GameObject&, GameObject& o) { w.SetParent(&o); },
                          {5.f, 5.f}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ScenePhysics, AHitchHoldsATrailerAtItsAnchor) {
    SceneFixture f;
    GameObject *tow = nullptr, *trailer = nullptr;
    f.Load([&](Scene& s) {
        Ground(s);
        trailer = s.CreateObject("Trailer");
        trailer->transform.position = {0.f, 0.5f, -3.f};
        trailer->AddComponent<BoxCollider>()->size = {1.5f, 1.f, 2.f};
        auto* trailerBody = trailer->AddComponent<Rigidbody>();
        trailerBody->mass = 100.f;
        tow = s.CreateObject("Tow");
        tow->transform.position = {0.f, 0.5f, 0.f};
        tow->AddComponent<BoxCollider>()->size = {1.5f, 1.f, 2.f};
        auto* towBody = tow->AddComponent<Rigidbody>();
        towBody->isKinematic = true;
        auto* hitch = tow->AddComponent<HitchJoint>();
        // The anchor is in the tow's space, midway between the tow's back face at z = -1 and the
        // trailer's front face at z = -2. It lies 1.5 from either centre, which gives the expected
        // spacing of 3.
        hitch->anchor = {0.f, 0.f, -1.5f};
        hitch->connectedBody = trailerBody;
    });
    f.Frames(10);
    // The tow moves 120 * 0.05 = 6 forward. A trailer left standing would end up about 9 away, far
    // outside the tolerance of 0.3.
    for (int i = 0; i < 120; ++i) {
        tow->transform.position.z += 0.05f;
        f.Frames(1);
    }
    EXPECT_NEAR(tow->transform.position.z - trailer->transform.position.z, 3.f, 0.3f);
    EXPECT_TRUE(tow->GetComponent<HitchJoint>()->isConnected());
}

// The two lists run in parallel: steps[i] is what Advance must return for frames[i], so they need
// the same length.
struct ClockCase {
    const char* what;
    double step;
    int maxSteps;
    std::vector<double> frames;
    std::vector<int> steps;
    // GoogleTest finds this through argument-dependent lookup and names the case in its output
    // instead of dumping bytes.
    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.what; }
};

class FixedStepClockCases : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FixedStepClockCases, StepsCarryTheRestAndDropWhatIsBeyondTheLimit) {
    const ClockCase& c = GetParam();
    FixedStepClock clock(c.step, c.maxSteps);
    std::vector<int> got;
    for (double dt : c.frames) got.push_back(clock.Advance(dt));
    EXPECT_EQ(got, c.steps);
    // What is left after the last frame must be a fraction of one step, even when time was dropped
    // earlier.
    EXPECT_GE(clock.Alpha(), 0.f);
    EXPECT_LT(clock.Alpha(), 1.f);
}

// With a step of 1/60 (about 0.0167), a frame of 0.025 gives one step and leaves 0.0083; the next
// 0.025 makes 0.0333, which is two steps. In the last case 1.0 s holds 60 steps but only 3 may
// run. The other 57 are discarded, so the next frame returns 1 and not 3 again.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepClockCases,
    ::testing::Values(
        ClockCase{"one step a frame", 1.0 / 60, 5, {1.0 / 60, 1.0 / 60, 1.0 / 60}, {1, 1, 1}},
        ClockCase{"half steps carry over",
                  1.0 / 60,
                  5,
                  {1.0 / 120, 1.0 / 120, 1.0 / 120, 1.0 / 120},
                  {0, 1, 0, 1}},
        ClockCase{"long frames take several", 1.0 / 60, 5, {1.0 / 30, 0.025, 0.025}, {2, 1, 2}},
        ClockCase{"beyond the limit is dropped", 1.0 / 60, 3, {1.0, 1.0 / 60}, {3, 1}}),
    test::NameFromWhat());

}  // namespace
}  // namespace bd

/*
 * Checks the physics world through its public calls: fixed stepping, body control, contact events,
 * 2D areas, raycasts, layers and joints. Each test builds its own world, places bodies at known
 * spots and steps it, then compares the result with numbers worked out from the setup. Events
 * reach the tests through the world's contact callback, mostly into a Recorder, which has to be
 * attached before the steps it should see. Objects are told apart by user pointers, which are
 * addresses of local ints whose values do not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/physics/PhysicsTestUtil.h"

namespace bd {
namespace {

// Equal to the world's fixed step, so one Simulate(kDt) on a fresh world runs one step.
constexpr float kDt = 1.f / 60.f;

// The callback keeps a pointer to this object, so it must stay at the same address for as long as
// the world is stepped.
struct Recorder {
    std::vector<ContactEvent> events;
    void Attach(PhysicsWorld& w) {
        w.SetContactCallback([this](const ContactEvent& e) { events.push_back(e); });
    }
    // A null pointer means "any object". With both given, the pair matches in either order; with
    // only a, it may be on either side. Giving b without a has no effect: all events of that kind
    // are counted.
    int Count(ContactKind k, void* a = nullptr, void* b = nullptr) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const ContactEvent& e) {
                if (e.kind != k) return false;
                if (a && b) return (e.userA == a && e.userB == b) || (e.userA == b && e.userB == a);
                if (a) return e.userA == a || e.userB == a;
                return true;
            }));
    }
};

// Takes half extents, so a half of 0.5 makes a 1 m cube. The tests pass mass 0 for bodies that
// forces should not move.
RigidBodyDesc Box(glm::vec3 pos, glm::vec3 half, float mass, void* user = nullptr) {
    RigidBodyDesc d;
    d.mass = mass;
    d.collider = ColliderDesc::Box(half);
    d.position = pos;
    d.user = user;
    return d;
}

TEST(PhysicsWorld, FixedStepsAndAlpha) {
    PhysicsWorld w;
    EXPECT_FLOAT_EQ(w.FixedTimeStep(), 1.f / 60.f);
    EXPECT_EQ(w.Simulate(1.f / 60.f), 1);
    EXPECT_NEAR(w.InterpolationAlpha(), 0.f, 1e-3f);
    // Half a step is too little to run one, so it is kept and shows up as an alpha of 0.5. The
    // next half completes the step.
    EXPECT_EQ(w.Simulate(1.f / 120.f), 0);
    EXPECT_NEAR(w.InterpolationAlpha(), 0.5f, 1e-3f);
    EXPECT_EQ(w.Simulate(1.f / 120.f), 1);
    EXPECT_NEAR(w.InterpolationAlpha(), 0.f, 1e-3f);
    EXPECT_EQ(w.Simulate(1.f / 30.f), 2);
    // A long frame runs at most five steps and drops the rest.
    EXPECT_EQ(w.Simulate(1.f), 5);
    EXPECT_LT(w.InterpolationAlpha(), 1.f);
    EXPECT_EQ(w.Simulate(1.f / 60.f), 1);
    // 1 + 0 + 1 + 2 + 5 + 1 steps from the calls above.
    EXPECT_EQ(w.StepCount(), 10u);
    w.SetMaxSubSteps(2);
    EXPECT_EQ(w.Simulate(1.f), 2);
    // Zero or negative time runs no step, even right after a long frame was cut short.
    EXPECT_EQ(w.Simulate(0.f), 0);
    EXPECT_EQ(w.Simulate(-1.f), 0);
}

TEST(PhysicsWorld, GravityAndFreeFall) {
    PhysicsWorld w;
    int user = 0;
    BodyHandle h = w.CreateBody(Box({0, 100, 0}, glm::vec3(0.5f), 1.f, &user));
    PhysicsBody* b = w.Body(h);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->User(), &user);
    test::Run(w, 1.f);
    EXPECT_NEAR(b->Velocity().y, -9.81f, 0.05f);
    // The exact fall is 4.905 m. Stepping at 60 Hz gives a slightly different sum, about 4.99 m if
    // speed is updated before position, which the tolerance allows for.
    EXPECT_NEAR(b->Position().y, 100.f - 0.5f * 9.81f, 0.2f);
    w.SetGravity({0, 0, 0});
    glm::vec3 v = b->Velocity();
    test::Run(w, 1.f);
    // Without gravity the body keeps the speed it had, so changing gravity affects bodies that
    // already exist.
    EXPECT_NEAR(b->Velocity().y, v.y, 1e-3f);
    EXPECT_EQ(w.Gravity(), glm::vec3(0.f));
}

TEST(PhysicsWorld, BodyApi) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    RigidBodyDesc d = Box({1, 2, 3}, glm::vec3(0.5f), 2.f);
    // An offset from the body's origin: 2 - 0.3 = 1.7 in world height. Position() still reports
    // the origin and not this point.
    d.centreOfMass = {0, -0.3f, 0};
    BodyHandle h = w.CreateBody(d);
    PhysicsBody* b = w.Body(h);
    EXPECT_NEAR(glm::length(b->Position() - glm::vec3(1, 2, 3)), 0.f, 1e-5f);
    EXPECT_NEAR(b->CentreOfMassWorld().y, 1.7f, 1e-5f);

    glm::quat q = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    b->SetPose({5, 5, 5}, q);
    EXPECT_NEAR(glm::length(b->Position() - glm::vec3(5, 5, 5)), 0.f, 1e-5f);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::fabs(glm::dot(b->Rotation(), q)), 1.f, 1e-5f);
    // Teleporting restarts interpolation: no smear from the old place.
    EXPECT_NEAR(glm::length(b->InterpolatedPosition() - glm::vec3(5, 5, 5)), 0.f, 1e-5f);

    b->SetVelocity({1, 0, 0});
    test::Run(w, 1.f);
    EXPECT_NEAR(b->Position().x, 6.f, 1e-3f);
    EXPECT_NEAR(b->Velocity().x, 1.f, 1e-4f);

    b->SetVelocity({0, 0, 0});
    b->AddForce({4, 0, 0});  // 2 kg: 2 m/s² for one step
    w.Simulate(kDt);
    // The force acts for a single step: 4 N on 2 kg for 1/60 s gives about 0.033 m/s.
    EXPECT_NEAR(b->Velocity().x, 2.f * kDt, 1e-4f);
    // An impulse changes the velocity at once, with no step in between: 2 N s on 2 kg is 1 m/s.
    b->AddImpulse({0, 2, 0});
    EXPECT_NEAR(b->Velocity().y, 1.f, 1e-4f);

    b->SetAngularVelocity({0, 1, 0});
    EXPECT_NEAR(b->AngularVelocity().y, 1.f, 1e-5f);
    // Freezing stops the current spin immediately, and the torque added afterwards must not start
    // a new one.
    b->SetFreezeRotation(true);
    EXPECT_NEAR(glm::length(b->AngularVelocity()), 0.f, 1e-6f);
    b->AddTorque({0, 10, 0});
    w.Simulate(kDt);
    EXPECT_NEAR(glm::length(b->AngularVelocity()), 0.f, 1e-6f);

    w.DestroyBody(h);
    EXPECT_EQ(w.Body(h), nullptr);
    w.DestroyBody(h);  // twice is harmless
    EXPECT_EQ(w.BodyCount(), 0u);
}

TEST(PhysicsWorld, InterpolationBetweenSteps) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    PhysicsBody* b = w.Body(w.CreateBody(Box({0, 0, 0}, glm::vec3(0.5f), 1.f)));
    b->SetVelocity({6, 0, 0});
    w.Simulate(kDt);  // x = 0.1
    // A quarter of a step only moves the alpha. Position() stays at the last step's 0.1, while the
    // interpolated one runs a step behind: 0.25 of the way from 0 to 0.1 is 0.025.
    w.Simulate(kDt * 0.25f);
    EXPECT_NEAR(b->Position().x, 0.1f, 1e-4f);
    EXPECT_NEAR(b->InterpolatedPosition().x, 0.025f, 1e-4f);  // between 0 and 0.1
    // The stored time is now 0.75 of a step, still short of running one, so the blend moves on to
    // 0.075.
    w.Simulate(kDt * 0.5f);
    EXPECT_NEAR(b->InterpolatedPosition().x, 0.075f, 1e-4f);
}

TEST(PhysicsWorld, ShapesRestOnTheGround) {
    PhysicsWorld w;
    test::AddMeshGround(w, 50.f, 10);
    RigidBodyDesc sphere;
    sphere.mass = 1.f;
    sphere.collider = ColliderDesc::Sphere(0.5f);
    sphere.position = {0, 3, 0};
    RigidBodyDesc capsule;
    capsule.mass = 1.f;
    capsule.collider = ColliderDesc::Capsule(0.3f, 2.f);  // 2 m tall, caps included
    capsule.position = {3, 3, 0};
    // Keeps the capsule upright; lying on its side it would rest at its radius of 0.3 and not at
    // 1.
    capsule.freezeRotation = true;
    RigidBodyDesc compound;
    compound.mass = 5.f;
    compound.collider =
        ColliderDesc::Compound({BoxPart{{0, 0, 0}, {1, 0, 0, 0}, {1, 0.2f, 1}},
                                BoxPart{{0, 0.6f, 0}, {1, 0, 0, 0}, {0.2f, 0.4f, 0.2f}}});
    compound.position = {-3, 3, 0};
    PhysicsBody* s = w.Body(w.CreateBody(sphere));
    PhysicsBody* c = w.Body(w.CreateBody(capsule));
    PhysicsBody* k = w.Body(w.CreateBody(compound));
    PhysicsBody* box = w.Body(w.CreateBody(Box({0, 3, 4}, {0.5f, 0.25f, 0.5f}, 2.f)));
    test::Run(w, 4.f);
    EXPECT_NEAR(s->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(c->Position().y, 1.f, 0.03f);
    EXPECT_NEAR(k->Position().y, 0.2f, 0.03f);
    EXPECT_NEAR(box->Position().y, 0.25f, 0.03f);
}

TEST(PhysicsWorld, CollisionEnterOnceAndExitOnce) {
    PhysicsWorld w;
    Recorder r;
    r.Attach(w);
    int ground = 0, crate = 0;
    test::AddBoxGround(w, 50.f, &ground);
    PhysicsBody* b = w.Body(w.CreateBody(Box({0, 2, 0}, glm::vec3(0.5f), 1.f, &crate)));
    test::Run(w, 2.f);  // falls, lands, rests
    EXPECT_EQ(r.Count(ContactKind::CollisionEnter, &ground, &crate), 1);
    EXPECT_EQ(r.Count(ContactKind::CollisionExit), 0);
    const ContactEvent& e = r.events.front();
    EXPECT_NEAR(e.point.y, 0.f, 0.05f);
    // Normal from B towards A: with the ground created first, A is the ground (lower id).
    EXPECT_EQ(e.userA, &ground);
    // The crate is B and lies above the ground, so a normal towards A points down.
    EXPECT_LT(e.normal.y, -0.9f);
    b->SetVelocity({0, 8, 0});  // thrown up: the contact ends once
    // At 8 m/s the crate is airborne for about 1.6 s, so it is still up after half a second and
    // has landed again within the next two.
    test::Run(w, 0.5f);
    EXPECT_EQ(r.Count(ContactKind::CollisionExit, &ground, &crate), 1);
    test::Run(w, 2.f);  // and begins again on landing
    EXPECT_EQ(r.Count(ContactKind::CollisionEnter, &ground, &crate), 2);
}

TEST(PhysicsWorld, TriggerReportsEnterOnceAndExitOnce) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    Recorder r;
    r.Attach(w);
    int gate = 0, mover = 0;
    // The gate covers z 9 to 11. The mover's front face reaches it with its centre at 8.5 and its
    // back face leaves at 11.5; 300 steps at 5 m/s carry it to 25.
    RigidBodyDesc t = Box({0, 0, 10}, {3, 3, 1}, 0.f, &gate);
    t.isTrigger = true;
    w.CreateBody(t);
    PhysicsBody* b = w.Body(w.CreateBody(Box({0, 0, 0}, glm::vec3(0.5f), 1.f, &mover)));
    b->SetVelocity({0, 0, 5});
    for (int f = 0; f < 300; ++f) {
        w.Simulate(kDt);
        // A trigger takes no part in the response: the body passes at full speed.
        ASSERT_NEAR(b->Velocity().z, 5.f, 1e-3f);
    }
    EXPECT_EQ(r.Count(ContactKind::TriggerEnter, &gate, &mover), 1);
    EXPECT_EQ(r.Count(ContactKind::TriggerExit, &gate, &mover), 1);
    EXPECT_EQ(r.Count(ContactKind::CollisionEnter), 0);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].kind, ContactKind::TriggerEnter);
    EXPECT_EQ(r.events[0].userA, &gate);  // A is the trigger
    EXPECT_EQ(r.events[0].userB, &mover);
    EXPECT_EQ(r.events[1].kind, ContactKind::TriggerExit);
}

TEST(PhysicsWorld, TriggerSeesAVehicleChassis) {
    PhysicsWorld w;
    Recorder r;
    r.Attach(w);
    test::AddMeshGround(w, 200.f, 20);
    int gate = 0, carTag = 0;
    RigidBodyDesc t = Box({0, 1, 20}, {4, 2, 0.5f}, 0.f, &gate);
    t.isTrigger = true;
    w.CreateBody(t);
    Vehicle* car =
        w.GetVehicle(w.CreateVehicle(VehicleParams{}, {0, 0, 0}, glm::quat(1, 0, 0, 0), &carTag));
    car->SetSpeedAlongHeading(36.f);
    test::Run(w, 4.f);
    // The gate ends at z = 20.5, so a car beyond 30 has passed right through and the exit event is
    // due.
    EXPECT_GT(car->Position().z, 30.f);
    EXPECT_EQ(r.Count(ContactKind::TriggerEnter, &gate, &carTag), 1);
    EXPECT_EQ(r.Count(ContactKind::TriggerExit, &gate, &carTag), 1);
}

TEST(PhysicsWorld, KinematicBodyMovesThroughAStaticTrigger) {
    PhysicsWorld w;
    Recorder r;
    r.Attach(w);
    int zone = 0, platform = 0;
    RigidBodyDesc t = Box({0, 0, 5}, {2, 2, 1}, 0.f, &zone);
    t.isTrigger = true;
    w.CreateBody(t);
    RigidBodyDesc k = Box({0, 0, 0}, glm::vec3(0.5f), 0.f, &platform);
    k.kinematic = true;
    PhysicsBody* kb = w.Body(w.CreateBody(k));
    for (int f = 1; f <= 120; ++f) {
        // Moves 0.1 m per step up to z = 12. The zone covers z 4 to 6, so the platform overlaps it
        // for roughly z 3.5 to 6.5. Neither body is dynamic, yet the pair must still be reported.
        kb->MoveKinematic({0, 0, f * 0.1f}, glm::quat(1, 0, 0, 0));
        w.Simulate(kDt);
    }
    EXPECT_EQ(r.Count(ContactKind::TriggerEnter, &zone, &platform), 1);
    EXPECT_EQ(r.Count(ContactKind::TriggerExit, &zone, &platform), 1);
}

TEST(PhysicsWorld, Area2DEnterOnceAndExitOnce) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    Recorder r;
    r.Attach(w);
    int area = 0, mover = 0, other = 0;
    Area2DDesc a;
    a.centre = {0.f, 10.f};  // world X, Z
    a.halfExtents = {2.f, 1.f};
    a.user = &area;
    AreaHandle ah = w.CreateArea2D(a);
    ASSERT_NE(w.Area2D(ah), nullptr);
    // Starts at y = 50 on purpose: the area sets no height band, so only X and Z decide whether a
    // body is inside.
    PhysicsBody* b = w.Body(w.CreateBody(Box({0, 50, 0}, glm::vec3(0.5f), 1.f, &mover)));
    w.CreateBody(Box({10, 0, 0}, glm::vec3(0.5f), 1.f, &other));  // never inside
    b->SetVelocity({0, 0, 5});
    test::Run(w, 4.f);
    EXPECT_EQ(r.Count(ContactKind::Trigger2DEnter, &area, &mover), 1);
    EXPECT_EQ(r.Count(ContactKind::Trigger2DExit, &area, &mover), 1);
    EXPECT_EQ(r.Count(ContactKind::Trigger2DEnter, &other), 0);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].userA, &area);
    EXPECT_EQ(r.events[0].areaA, ah);
    EXPECT_EQ(r.events[0].userB, &mover);
    // An area is not a body, so side A carries an area handle and an invalid body handle.
    EXPECT_FALSE(r.events[0].bodyA.Valid());
}

TEST(PhysicsWorld, Area2DOrientedRectangle) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    Recorder r;
    r.Attach(w);
    int area = 0;
    Area2DDesc a;
    a.centre = {0.f, 0.f};
    a.halfExtents = {0.5f, 5.f};  // a long thin strip along its local Z ...
    a.yaw = glm::radians(90.f);   // ... turned to lie along world X
    a.user = &area;
    w.CreateArea2D(a);
    // The turned strip covers x -5 to 5 and z -0.5 to 0.5, so this box is inside and the one at z
    // = 4 is not. Without the yaw it would be the other way round.
    PhysicsBody* onX = w.Body(w.CreateBody(Box({4, 0, 0}, glm::vec3(0.1f), 1.f)));
    PhysicsBody* onZ = w.Body(w.CreateBody(Box({0, 0, 4}, glm::vec3(0.1f), 1.f)));
    w.Simulate(kDt);
    EXPECT_EQ(r.Count(ContactKind::Trigger2DEnter), 1);
    // at() throws on an empty list, so a missing event fails the test here and is not read out of
    // bounds.
    EXPECT_EQ(r.events.at(0).bodyB, onX->Handle());
    // Height band.
    Area2DDesc band = a;
    band.yaw = 0.f;
    band.halfExtents = {10.f, 10.f};
    band.minY = -1.f;
    band.maxY = 1.f;
    r.events.clear();
    AreaHandle bandH = w.CreateArea2D(band);
    // Within the band's rectangle in X and Z but above its top at y = 1, so only the height keeps
    // it out.
    PhysicsBody* high = w.Body(w.CreateBody(Box({0, 5, 3}, glm::vec3(0.1f), 1.f)));
    w.Simulate(kDt);
    std::set<BodyHandle> inBand;
    for (const auto& e : r.events)
        if (e.kind == ContactKind::Trigger2DEnter && e.areaA == bandH) inBand.insert(e.bodyB);
    EXPECT_EQ(inBand, (std::set<BodyHandle>{onX->Handle(), onZ->Handle()}));  // not the high one
    EXPECT_FALSE(inBand.count(high->Handle()));
}

TEST(PhysicsWorld, RaycastHitsCarThenGroundWithCarLayerMasked) {
    PhysicsWorld w;
    int ground = 0, carTag = 0;
    test::AddMeshGround(w, 100.f, 10, &ground, 0);
    constexpr int kCarLayer = 8;
    Vehicle* car = w.GetVehicle(
        w.CreateVehicle(VehicleParams{}, {2, 0, 3}, glm::quat(1, 0, 0, 0), &carTag, kCarLayer));
    test::Run(w, 0.5f);
    // The ray is 25 m long, from 20 m above the car's position to 5 m below it, and crosses both
    // the roof and the ground.
    glm::vec3 from = car->Position() + glm::vec3(0, 20, 0),
              to = car->Position() - glm::vec3(0, 5, 0);

    auto hit = w.Raycast(from, to);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->user, &carTag);
    EXPECT_EQ(hit->body, car->Chassis());
    // The roof is one vehicle height above the ground, so Position() must be at ground level and
    // not at the middle of the chassis.
    EXPECT_NEAR(hit->point.y, VehicleParams{}.height, 0.05f);  // the roof
    EXPECT_NEAR(hit->normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(hit->distance, 20.f - VehicleParams{}.height, 0.05f);

    // Clearing the car layer's bit lets the same ray pass the chassis and reach the ground 20 m
    // down, a fraction of 20 / 25 = 0.8.
    auto below = w.Raycast(from, to, kAllLayers & ~(1u << kCarLayer));
    ASSERT_TRUE(below);
    EXPECT_EQ(below->user, &ground);
    EXPECT_NEAR(below->point.y, 0.f, 1e-4f);
    EXPECT_NEAR(below->distance, 20.f, 0.05f);
    EXPECT_NEAR(below->fraction, 20.f / 25.f, 0.01f);

    EXPECT_FALSE(w.Raycast(from, from + glm::vec3(0, 10, 0)));  // up into nothing
    EXPECT_FALSE(w.Raycast(from, to, 0u));                      // nothing on no layers
}

// A road: 5 cm thin and 260 m long, on a ground box. Rays down must find its top all along
// it, turned or not (the GJK cast missed it at some points); one starting inside misses it.
TEST(PhysicsWorld, RaycastFindsThinLongBoxesAllAlongThem) {
    PhysicsWorld w;
    int ground = 0, road = 0, across = 0;
    test::AddBoxGround(w, 300.f, &ground);
    w.CreateBody(Box({0, 0.025f, 0}, {6.f, 0.025f, 130.f}, 0.f, &road));
    // Turned by 90 degrees, the second road runs along X and covers z 54 to 66 where it crosses
    // the first.
    RigidBodyDesc turned = Box({0, 0.025f, 60}, {6.f, 0.025f, 130.f}, 0.f, &across);
    turned.rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    w.CreateBody(turned);
    for (float z = -125.f; z <= 125.f; z += 2.5f) {
        auto hit = w.Raycast({1.5f, 1.f, z}, {1.5f, -99.f, z});
        ASSERT_TRUE(hit) << z;
        // Both tops are at 0.05 in the crossing, so height cannot decide the hit; the test expects
        // the turned road there and the straight one elsewhere.
        EXPECT_EQ(hit->user, (z > 54.f && z < 66.f) ? &across : &road) << z;
        EXPECT_NEAR(hit->point.y, 0.05f, 1e-4f) << z;
        EXPECT_NEAR(hit->normal.y, 1.f, 1e-4f) << z;
        EXPECT_NEAR(hit->distance, 0.95f, 1e-3f) << z;
        // Uses the loop value as X this time, to walk along the turned road's length at z = 62.
        auto beside = w.Raycast({z, 1.f, 62.f}, {z, -99.f, 62.f});
        ASSERT_TRUE(beside) << z;
        EXPECT_EQ(beside->user, &across) << z;
    }
    // Starts at 0.03, between the road's bottom at 0 and its top at 0.05, so the road is skipped
    // and the ground is the first hit.
    auto inside = w.Raycast({1.5f, 0.03f, -40.f}, {1.5f, -1.f, -40.f});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->user, &ground);
    // A level ray above the ground that meets the road's long side, 6 m from its middle.
    auto side = w.Raycast({20.f, 0.03f, -40.f}, {0.f, 0.03f, -40.f});
    ASSERT_TRUE(side);
    EXPECT_EQ(side->user, &road);
    EXPECT_NEAR(side->point.x, 6.f, 1e-4f);
    EXPECT_NEAR(side->normal.x, 1.f, 1e-4f);
}

TEST(PhysicsWorld, RaycastSkipsTriggersUnlessAsked) {
    PhysicsWorld w;
    int ground = 0, zone = 0;
    test::AddBoxGround(w, 50.f, &ground);
    RigidBodyDesc t = Box({0, 2, 0}, glm::vec3(1.f), 0.f, &zone);
    t.isTrigger = true;
    w.CreateBody(t);
    // The zone fills y 1 to 3 across the ray's path, so only skipping triggers lets the ray reach
    // the ground.
    auto hit = w.Raycast({0, 10, 0}, {0, -10, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->user, &ground);
    auto trig = w.Raycast({0, 10, 0}, {0, -10, 0}, kAllLayers, true);
    ASSERT_TRUE(trig);
    EXPECT_EQ(trig->user, &zone);
}

TEST(PhysicsWorld, LayerMatrixStopsCollisions) {
    PhysicsWorld w;
    Recorder r;
    r.Attach(w);
    test::AddBoxGround(w, 50.f);
    RigidBodyDesc ghost = Box({0, 2, 0}, glm::vec3(0.5f), 1.f);
    ghost.layer = 3;
    w.SetLayersCollide(0, 3, false);
    // Asked with the layers swapped: the setting holds for the pair, whichever comes first.
    EXPECT_FALSE(w.LayersCollide(3, 0));
    PhysicsBody* g = w.Body(w.CreateBody(ghost));
    test::Run(w, 1.5f);
    // A free fall of 1.5 s covers about 11 m, well past the ground box, whose underside is at -2.
    EXPECT_LT(g->Position().y, -2.f);  // fell through the ground
    EXPECT_EQ(r.events.size(), 0u);
    g->SetLayer(0);
    g->SetPose({0, 2, 0}, glm::quat(1, 0, 0, 0));
    // The pose alone does not stop the fall: the body is still moving at nearly 15 m/s and has to
    // be halted before the second drop.
    g->SetVelocity({0, 0, 0});
    test::Run(w, 1.5f);
    EXPECT_NEAR(g->Position().y, 0.5f, 0.05f);
    EXPECT_EQ(r.Count(ContactKind::CollisionEnter), 1);
}

TEST(PhysicsWorld, DestroyedBodyInContactGivesNoCallback) {
    PhysicsWorld w;
    std::set<void*> alive;
    int ground = 0, a = 0, b = 0;
    alive = {&ground, &a, &b};
    std::vector<ContactEvent> after;
    bool destroyed = false;
    w.SetContactCallback([&](const ContactEvent& e) {
        // Every delivered pointer is still alive.
        EXPECT_TRUE(alive.count(e.userA)) << "dangling user A";
        EXPECT_TRUE(alive.count(e.userB)) << "dangling user B";
        if (destroyed) after.push_back(e);
    });
    // Covers y -2.5 to 3.5, so the resting crate has two open contacts, one solid and one trigger,
    // when it is destroyed.
    RigidBodyDesc zd = Box({0, 0.5f, 0}, glm::vec3(3.f), 0.f, &b);
    zd.isTrigger = true;
    w.CreateBody(zd);  // a trigger around where the crate rests
    test::AddBoxGround(w, 50.f, &ground);
    BodyHandle crate = w.CreateBody(Box({0, 1, 0}, glm::vec3(0.5f), 1.f, &a));
    test::Run(w, 2.f);  // resting on the ground and inside the trigger
    w.DestroyBody(crate);
    alive.erase(&a);
    // Set only now, so the enter events from the landing are checked for live pointers but not
    // counted as late ones.
    destroyed = true;
    test::Run(w, 2.f);
    EXPECT_TRUE(after.empty());
}

TEST(PhysicsWorld, BodyDestroyedInsideACallbackGetsNoLaterEvents) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    int coin = 0, car = 0, zone = 0;
    std::set<void*> alive = {&coin, &car, &zone};
    RigidBodyDesc cd = Box({0, 0, 5}, glm::vec3(0.5f), 0.f, &coin);
    cd.isTrigger = true;
    BodyHandle coinH = w.CreateBody(cd);
    RigidBodyDesc zd = Box({0, 0, 5}, glm::vec3(0.6f), 0.f, &zone);
    zd.isTrigger = true;
    w.CreateBody(zd);
    PhysicsBody* mover = w.Body(w.CreateBody(Box({0, 0, 0}, glm::vec3(0.5f), 1.f, &car)));
    mover->SetVelocity({0, 0, 20});
    int calls = 0;
    w.SetContactCallback([&](const ContactEvent& e) {
        ++calls;
        // A failed ASSERT inside the lambda ends only this callback, not the test around it.
        ASSERT_TRUE(alive.count(e.userA));
        ASSERT_TRUE(alive.count(e.userB));
        // Collected: the coin destroys itself on its first event.
        if (e.kind == ContactKind::TriggerEnter && alive.count(&coin)) {
            w.DestroyBody(coinH);
            alive.erase(&coin);
        }
    });
    // One long frame: enter of coin and zone arrive together; the coin's exit never does.
    test::Run(w, 1.f);
    // Guards against passing for nothing: if no trigger had fired, the coin would still be in the
    // set.
    EXPECT_FALSE(alive.count(&coin));
    EXPECT_GE(calls, 2);  // zone enter and exit at least
}

TEST(PhysicsWorld, DisabledBodyDropsItsPairsQuietly) {
    PhysicsWorld w;
    Recorder r;
    r.Attach(w);
    test::AddBoxGround(w, 50.f);
    PhysicsBody* b = w.Body(w.CreateBody(Box({0, 1, 0}, glm::vec3(0.5f), 1.f)));
    test::Run(w, 1.f);
    ASSERT_EQ(r.Count(ContactKind::CollisionEnter), 1);
    b->SetEnabled(false);
    glm::vec3 p = b->Position();
    test::Run(w, 1.f);
    // Disabling ends the ground contact without an exit event, so code that pairs enters with
    // exits gets no second half here.
    EXPECT_EQ(r.Count(ContactKind::CollisionExit), 0);
    EXPECT_EQ(b->Position(), p);  // out of the simulation
    // The ray stops at 0.6, above the ground but below the crate's top at about 1, so only the
    // crate could have been hit.
    EXPECT_FALSE(w.Raycast({0, 5, 0}, {0, 0.6f, 0}));
    b->SetEnabled(true);
    test::Run(w, 1.f);
    // The old pair was forgotten, so touching the ground again counts as a new enter, although the
    // crate has not moved.
    EXPECT_EQ(r.Count(ContactKind::CollisionEnter), 2);
}

TEST(PhysicsWorld, PointJointHoldsABodyUnderAnother) {
    PhysicsWorld w;
    RigidBodyDesc anchor = Box({0, 10, 0}, glm::vec3(0.2f), 0.f);
    BodyHandle a = w.CreateBody(anchor);
    BodyHandle b = w.CreateBody(Box({0, 8, 0}, glm::vec3(0.2f), 1.f));
    // The two pivots meet at y = 9, one metre below the anchor and one above the body, so the
    // joint starts without strain.
    JointHandle j = w.CreatePointJoint(a, b, {0, -1, 0}, {0, 1, 0});
    ASSERT_TRUE(j.Valid());
    test::Run(w, 2.f);
    EXPECT_NEAR(w.Body(b)->Position().y, 8.f, 0.05f);
    w.DestroyJoint(j);
    test::Run(w, 1.f);
    // One second of free fall drops the body from 8 to about 3.1.
    EXPECT_LT(w.Body(b)->Position().y, 5.f);
}

TEST(PhysicsWorld, HingeJointSwings) {
    PhysicsWorld w;
    BodyHandle a = w.CreateBody(Box({0, 10, 0}, glm::vec3(0.2f), 0.f));
    BodyHandle b = w.CreateBody(Box({1, 10, 0}, {0.5f, 0.05f, 0.2f}, 1.f));
    // Hinged about Z at the anchor: the plank swings down in the X/Y plane.
    JointHandle j = w.CreateHingeJoint(a, b, {0, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 1});
    ASSERT_TRUE(j.Valid());
    test::Run(w, 3.f);
    glm::vec3 p = w.Body(b)->Position();
    EXPECT_NEAR(glm::length(p - glm::vec3(0, 10, 0)), 1.f, 0.05f);
    EXPECT_NEAR(p.z, 0.f, 0.01f);
    EXPECT_LT(p.y, 10.f);
    // Destroying a body removes its joints.
    w.DestroyBody(b);
    EXPECT_FALSE(w.JointExists(j));
}

TEST(PhysicsWorld, DeterministicBodies) {
    // Builds a new world on each call, so nothing is carried from one run to the other.
    auto run = []() {
        PhysicsWorld w;
        test::AddMeshGround(w, 50.f, 10);
        std::vector<BodyHandle> hs;
        for (int i = 0; i < 12; ++i)
            hs.push_back(w.CreateBody(
                Box({(i % 3) * 0.3f, 1.f + i * 1.1f, (i % 2) * 0.2f}, glm::vec3(0.5f), 1.f)));
        test::Run(w, 5.f);
        std::vector<glm::vec3> out;
        for (auto h : hs) out.push_back(w.Body(h)->Position());
        return out;
    };
    // Compares the floats exactly, without a tolerance: the same setup has to give the same
    // positions bit for bit in value.
    EXPECT_EQ(run(), run());
}

TEST(PhysicsWorld, KinematicPushesDynamic) {
    PhysicsWorld w;
    test::AddBoxGround(w, 50.f);
    RigidBodyDesc k = Box({0, 0.5f, 0}, glm::vec3(0.5f), 0.f);
    k.kinematic = true;
    PhysicsBody* kb = w.Body(w.CreateBody(k));
    PhysicsBody* crate = w.Body(w.CreateBody(Box({2, 0.5f, 0}, glm::vec3(0.5f), 1.f)));
    for (int f = 1; f <= 120; ++f) {
        // Advances 0.05 m per step, which is 3 m/s, and ends at x = 6 after 120 steps.
        kb->MoveKinematic({f * 0.05f, 0.5f, 0}, glm::quat(1, 0, 0, 0));
        w.Simulate(kDt);
    }
    EXPECT_NEAR(kb->Position().x, 6.f, 1e-4f);
    // The pusher's front face ends at 6.5. A crate left at its start would still be at 2, so
    // passing 6.5 means it was pushed ahead.
    EXPECT_GT(crate->Position().x, 6.5f);
}

}  // namespace
}  // namespace bd

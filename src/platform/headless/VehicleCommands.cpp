#include "platform/headless/VehicleCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/headless/ApproachPath.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/ScriptTarget.h"
#include "platform/physics/BodyBinding.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/physics/Vehicle.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {
namespace {

using Args = ScriptRunner::Args;

constexpr int kContactFrames = 120;      // frames to wait for a contact before giving up
constexpr float kHitSpeedKmh = 10.f;     // how fast `hit` drives the car into its target
constexpr float kApproachGap = 0.5f;     // m between car and target when `hit` starts
constexpr float kLeaveMargin = 1.5f;     // m between car and target after `leave`
constexpr float kLiftClear = 20.f;       // m above a trigger where `enter` takes a car out of it
constexpr int kExitFrames = 3;           // frames a lifted car takes to leave a trigger
constexpr double kDriveToKmh = 30;       // `drive to` without a speed
constexpr double kMostKmh = 1000;        // `player speed` either way
constexpr float kMostMetres = 100000.f;  // `player place` from the origin on each axis
constexpr double kDriveToSeconds = 120;  // of game time `drive to` tries for
constexpr float kArrivedMetres = 3.f;    // how near `drive to` brings the car to a plain target

using script::Fail;

PlayerVehicle& RequirePlayer(ScriptRunner& runner) {
    Scene& scene = runner.RequireScene();
    PlayerVehicle* p = ActivePlayerVehicle(scene);
    if (!p) Fail("no player car in scene " + scene.name());
    return *p;
}

// The target's collider: the named component when it is one, else the object's first.
Collider& RequireCollider(Scene& scene, const std::string& target) {
    ScriptPlace place = ResolvePlace(scene, target);
    if (auto* c = dynamic_cast<Collider*>(place.component)) return *c;
    if (place.object)
        if (auto* c = place.object->GetComponent<Collider>()) return *c;
    Fail("'" + target + "' has no collider");
}

struct Bounds {
    glm::vec3 min, max;
    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Half() const { return (max - min) * 0.5f; }
};

Bounds BoundsOf(Collider& c, const std::string& target) {
    Bounds b;
    if (!c.WorldBounds(b.min, b.max)) Fail("'" + target + "' has no body (is it shown?)");
    return b;
}

Bounds CarBounds(PlayerVehicle& p) {
    Bounds b{p.position(), p.position()};
    if (Vehicle* v = p.vehicle())
        if (PhysicsBody* body = v->ChassisBody()) body->WorldBounds(b.min, b.max);
    return b;
}

// Horizontal reach of the car from its origin, whatever its heading.
float CarReach(PlayerVehicle& p) {
    glm::vec3 h = CarBounds(p).Half();
    return std::sqrt(h.x * h.x + h.z * h.z);
}

// Distance from a box's centre to its side along a horizontal direction.
float ExtentAlong(const Bounds& b, glm::vec2 dir) {
    glm::vec3 h = b.Half();
    float tx = std::fabs(dir.x) > 1e-4f ? h.x / std::fabs(dir.x) : 1e9f;
    float tz = std::fabs(dir.y) > 1e-4f ? h.z / std::fabs(dir.y) : 1e9f;
    return std::min(tx, tz);
}

glm::quat Heading(glm::vec2 dir) {
    return glm::angleAxis(std::atan2(dir.x, dir.y), glm::vec3(0.f, 1.f, 0.f));
}

// Fails when the scene is no longer the one of activation count `scene`: a press or a trigger
// loaded another, and the car and the target the command held went with it.
void RequireSameScene(ScriptRunner& runner, std::uint64_t scene, const std::string& command) {
    if (runner.engine().sceneActivations() != scene)
        Fail("the scene changed to " + runner.RequireScene().name() + " while " + command +
             " ran; its target is gone");
}

// Runs frames until the scene reports a contact of that kind between the car and the
// target's object; false when none came. The frame of the contact may replace the scene (a
// finish loads the next): the contact counts, and the caller must not touch what it held.
// A switch before the contact fails.
bool RunUntilContact(ScriptRunner& runner, PlayerVehicle& p, Collider& target, ContactKind kind,
                     const std::string& command, int frames = kContactFrames) {
    const std::uint64_t scene = runner.engine().sceneActivations();
    ScenePhysics& physics = runner.RequireScene().physics();
    // Compared by address only: either may be destroyed by the frames that run.
    const GameObject* car = &p.gameObject();
    const GameObject* other = &target.gameObject();
    bool seen = false;
    int id = physics.AddContactListener([&](ContactKind k, GameObject& a, GameObject& b) {
        if (k == kind && ((&a == car && &b == other) || (&a == other && &b == car))) seen = true;
    });
    for (int i = 0; i < frames && !seen; ++i) {
        runner.RunFrames(1);
        if (seen && runner.engine().sceneActivations() != scene) return true;
        RequireSameScene(runner, scene, command);
    }
    physics.RemoveContactListener(id);
    return seen;
}

// Where each target's `enter` found the car, so `leave` can put it back there.
struct Remembered {
    std::uint64_t scene = 0;  // the engine's scene activation count at the `enter`
    GameObject* target = nullptr;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

void PlayerCommand(ScriptRunner& runner, const Args& a) {
    PlayerVehicle& p = RequirePlayer(runner);
    const std::string& what = a[0];
    if (what == "speed") {
        if (a.size() == 1) {
            runner.Print(FormatShortest(p.speedKmh()));
        } else if (a[1] == "above") {
            if (a.size() < 3) Fail("usage: player speed above KMH");
            runner.Print(p.speedKmh() > script::ParseNumber(a[2], "speed") ? "true" : "false");
        } else {
            // Beyond this the physics step turns the car's state into NaN.
            const double kmh = script::ParseNumber(a[1], "speed");
            if (kmh < -kMostKmh || kmh > kMostKmh) Fail("KMH runs from -1000 to 1000");
            p.SetSpeedKmh(static_cast<float>(kmh));
        }
    } else if (what == "position") {
        glm::vec3 pos = p.position();
        runner.Print(FormatShortest(pos.x) + " " + FormatShortest(pos.y) + " " +
                     FormatShortest(pos.z));
    } else if (what == "place") {
        // player place X Y Z [YAW [ROLL]]: set down at rest, turned YAW degrees about the
        // vertical and rolled ROLL degrees about its length (180: on its roof).
        if (a.size() < 4) Fail("usage: player place X Y Z [YAW [ROLL]]");
        auto number = [&](std::size_t i, const char* what) {
            return static_cast<float>(script::ParseNumber(a[i], what));
        };
        const glm::vec3 at{number(1, "x"), number(2, "y"), number(3, "z")};
        // Far out, a float no longer moves by a frame's fall or drive.
        if (glm::any(glm::greaterThan(glm::abs(at), glm::vec3(kMostMetres))))
            Fail("X, Y and Z run from -100000 to 100000");
        const float yaw = a.size() > 4 ? number(4, "yaw") : 0.f;
        const float roll = a.size() > 5 ? number(5, "roll") : 0.f;
        p.Place(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                        glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1)));
    } else if (what == "near") {
        // player near X Y Z [METRES]: true when the car stands within METRES (0.5 unless given).
        if (a.size() < 4) Fail("usage: player near X Y Z [METRES]");
        const glm::vec3 at{script::ParseNumber(a[1], "x"), script::ParseNumber(a[2], "y"),
                           script::ParseNumber(a[3], "z")};
        const double within = a.size() > 4 ? script::ParseNumber(a[4], "metres") : 0.5;
        runner.Print(glm::distance(p.position(), at) <= within ? "true" : "false");
    } else if (what == "tilt") {
        // Degrees between the car's up and the vertical: 0 upright, 180 on its roof.
        const glm::vec3 up = p.rotation() * glm::vec3(0, 1, 0);
        runner.Print(
            std::to_string(std::lround(glm::degrees(std::acos(std::clamp(up.y, -1.f, 1.f))))));
    } else if (what == "engine") {
        runner.Print(p.engineOn ? "true" : "false");
    } else if (what == "preset") {
        runner.Print(std::to_string(p.preset()));
    } else {
        Fail("unknown player query '" + what + "'");
    }
}

// `drive to TARGET [KMH]`: steers the player car towards the target's position at about KMH
// (30 unless given) until it enters the target's trigger, or comes within a few metres of a
// target without one.
void DriveToCommand(ScriptRunner& runner, Engine& engine, const Args& a) {
    if (a.size() > 3) Fail("usage: drive to TARGET [KMH]");
    Scene& scene = runner.RequireScene();
    ScriptPlace place = ResolvePlace(scene, a[1]);
    GameObject* target = place.object      ? place.object
                         : place.component ? &place.component->gameObject()
                                           : nullptr;
    if (!target) Fail("'" + a[1] + "' is no object");
    const double kmh = a.size() == 3 ? script::ParseNumber(a[2], "speed") : kDriveToKmh;
    if (kmh < 1 || kmh > 300) Fail("KMH runs from 1 to 300");
    if (engine.time.timeScale <= 0) Fail("game time is stopped (time scale 0)");
    PlayerVehicle& p = RequirePlayer(runner);
    VehicleController* controller = p.controller();
    if (!controller) Fail("the player car has no VehicleController");
    auto* trigger = target->GetComponent<Collider>();
    if (trigger && !trigger->isTrigger) trigger = nullptr;
    bool arrived = false;
    GameObject* car = &p.gameObject();
    const int id =
        scene.physics().AddContactListener([&](ContactKind k, GameObject& x, GameObject& y) {
            if (k == ContactKind::TriggerEnter &&
                ((&x == car && &y == target) || (&x == target && &y == car)))
                arrived = true;
        });
    const long limit = runner.FrameLimitFor(kDriveToSeconds, "drive to");
    // Compared by count, not by address: a new scene may reuse the old one's memory.
    const std::uint64_t activation = engine.sceneActivations();
    for (long i = 0; i <= limit && !arrived && !engine.quitRequested(); ++i) {
        if (engine.sceneActivations() != activation) break;
        if (ActivePlayerVehicle(scene) != &p) break;
        const glm::vec3 at = p.position(), goal = target->WorldPosition();
        glm::vec2 to(goal.x - at.x, goal.z - at.z);
        if (!trigger && glm::length(to) < kArrivedMetres) {
            arrived = true;
            break;
        }
        to = glm::length(to) > 1e-3f ? glm::normalize(to) : glm::vec2(0.f, 1.f);
        const glm::vec3 f = p.rotation() * glm::vec3(0.f, 0.f, 1.f);
        const glm::vec2 facing = glm::normalize(glm::vec2(f.x, f.z));
        const float error = std::atan2(to.x * facing.y - to.y * facing.x, glm::dot(facing, to));
        const float want = static_cast<float>(kmh) * std::max(0.3f, std::cos(error));
        controller->SetOverride(std::clamp((want - p.speedKmh()) * 0.08f, -1.f, 1.f),
                                std::clamp(error * 2.5f, -1.f, 1.f), false);
        runner.RunFrames(1);
    }
    const bool sameScene = engine.sceneActivations() == activation;
    if (sameScene) scene.physics().RemoveContactListener(id);
    if (PlayerVehicle* live = ActivePlayerVehicle(runner.RequireScene()))
        if (VehicleController* c = live->controller()) c->ClearOverride();
    if (!arrived && !sameScene) RequireSameScene(runner, activation, "drive to " + a[1]);
    if (!arrived) Fail("the player car did not reach '" + a[1] + "'");
}

void DriveCommand(ScriptRunner& runner, Engine& engine, const Args& a) {
    if (a[0] == "to") {
        DriveToCommand(runner, engine, a);
        return;
    }
    if (a.size() < 3) Fail("usage: drive THROTTLE STEER SECONDS ; drive to TARGET [KMH]");
    const double throttle = script::ParseNumber(a[0], "throttle"),
                 steer = script::ParseNumber(a[1], "steer");
    const double seconds = script::ParseNumber(a[2], "seconds");
    if (std::fabs(throttle) > 1 || std::fabs(steer) > 1)
        Fail("throttle and steer run from -1 to 1");
    if (seconds < 0) Fail("seconds must not be negative");
    if (engine.time.timeScale <= 0 && seconds > 0) Fail("game time is stopped (time scale 0)");
    const long limit = runner.FrameLimitFor(seconds, a[2]);
    VehicleController* controller = RequirePlayer(runner).controller();
    if (!controller) Fail("the player car has no VehicleController");
    controller->SetOverride(static_cast<float>(throttle), static_cast<float>(steer), false);
    const double until = engine.time.time + seconds - 1e-9;
    for (long i = 0; engine.time.time < until && i <= limit && !engine.quitRequested(); ++i)
        runner.RunFrames(1);
    // The car may be gone (a finish reloaded the scene): only a live one is released.
    if (PlayerVehicle* p = ActivePlayerVehicle(runner.RequireScene()))
        if (VehicleController* c = p->controller()) c->ClearOverride();
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Holds the player car at a speed along its heading around every physics step, so that the
// contact hooks read that speed; the reading never exceeds it (float rounding is taken off).
// A scene replaced while it holds takes its physics along: then there is nothing to untrack.
class SpeedHold : public BodyBinding {
  public:
    SpeedHold(Engine& engine, PlayerVehicle& car, float kmh)
        : engine_(engine),
          scene_(engine.sceneActivations()),
          physics_(engine.activeScene()->physics()),
          car_(car),
          kmh_(kmh) {
        physics_.Track(*this);
    }
    ~SpeedHold() override {
        if (engine_.sceneActivations() == scene_) physics_.Untrack(*this);
    }
    void BeforeStep() override { Apply(); }
    void AfterSteps() override { Apply(); }

  private:
    void Apply() {
        Vehicle* v = car_.vehicle();
        if (!v) return;
        float set = kmh_;
        v->SetSpeedAlongHeading(set);
        for (int i = 0; i < 8 && v->SpeedKmh() > kmh_; ++i) {
            set = std::nextafter(set, 0.f);
            v->SetSpeedAlongHeading(set);
        }
    }
    Engine& engine_;
    std::uint64_t scene_;
    ScenePhysics& physics_;
    PlayerVehicle& car_;
    float kmh_;
};

// `enter TARGET [at KMH]`: a car already inside is first taken out, so it enters afresh.
void EnterCommand(ScriptRunner& runner, const Args& a, Remembered& memory) {
    if (a.size() != 1 && (a.size() != 3 || a[1] != "at"))
        Fail("usage: enter TARGET ; enter TARGET at KMH");
    PlayerVehicle& p = RequirePlayer(runner);
    Collider& target = RequireCollider(runner.RequireScene(), a[0]);
    if (!target.isTrigger) Fail("'" + a[0] + "' is no trigger; use hit");
    float kmh = 0.f;
    if (a.size() == 3) {
        const double speed = script::ParseNumber(a[2], "speed");
        if (speed < 0 || speed > 1000) Fail("KMH runs from 0 to 1000");
        kmh = static_cast<float>(speed);
    }
    Bounds b = BoundsOf(target, a[0]);
    glm::vec3 c = b.Centre();
    if (Overlap(CarBounds(p), b)) {
        // A car that already touches the trigger (after bumping into something beside a bay)
        // first goes up out of it, clear of everything, so that this entry is a new one.
        const std::uint64_t scene = runner.engine().sceneActivations();
        p.Place({c.x, b.max.y + kLiftClear, c.z}, p.rotation());
        RunUntilContact(runner, p, target, ContactKind::TriggerExit, "enter " + a[0], kExitFrames);
        RequireSameScene(runner, scene, "enter " + a[0]);
    } else {
        memory = {runner.engine().sceneActivations(), &target.gameObject(), p.position(),
                  p.rotation()};
    }
    // Lined up with the trigger, so a car that fits a bay stands wholly inside it.
    const glm::vec3 along = target.gameObject().WorldRotation() * glm::vec3(0.f, 0.f, 1.f);
    const glm::vec2 heading(along.x, along.z);
    p.Place({c.x, b.min.y, c.z},
            glm::length(heading) > 0.1f ? Heading(glm::normalize(heading)) : p.rotation());
    const bool held = a.size() == 3;
    bool entered = false;
    {
        std::optional<SpeedHold> hold;
        if (held) hold.emplace(runner.engine(), p, kmh);
        entered = RunUntilContact(runner, p, target, ContactKind::TriggerEnter, "enter " + a[0]);
    }
    // The car may be gone (a trigger reloaded the scene): only a live one is stopped.
    if (held)
        if (PlayerVehicle* live = ActivePlayerVehicle(runner.RequireScene()))
            live->SetSpeedKmh(0.f);
    if (!entered) Fail("the player car did not enter '" + a[0] + "'");
}

void LeaveCommand(ScriptRunner& runner, const Args& a, const Remembered& memory) {
    PlayerVehicle& p = RequirePlayer(runner);
    Collider& target = RequireCollider(runner.RequireScene(), a[0]);
    if (!target.isTrigger) Fail("'" + a[0] + "' is no trigger");
    Bounds b = BoundsOf(target, a[0]);
    const float reach = CarReach(p) + kLeaveMargin;
    auto outside = [&](glm::vec3 q) {
        return q.x < b.min.x - reach || q.x > b.max.x + reach || q.z < b.min.z - reach ||
               q.z > b.max.z + reach;
    };
    if (memory.scene == runner.engine().sceneActivations() &&
        memory.target == &target.gameObject() && outside(memory.position)) {
        p.Place(memory.position, memory.rotation);
    } else {
        p.Place({b.max.x + reach, b.min.y, b.Centre().z}, p.rotation());
    }
    if (!RunUntilContact(runner, p, target, ContactKind::TriggerExit, "leave " + a[0]))
        Fail("the player car was not inside '" + a[0] + "'");
}

void HitCommand(ScriptRunner& runner, const Args& a) {
    PlayerVehicle& p = RequirePlayer(runner);
    Collider& target = RequireCollider(runner.RequireScene(), a[0]);
    if (target.isTrigger) Fail("'" + a[0] + "' is a trigger; use enter");
    Bounds b = BoundsOf(target, a[0]);
    const glm::vec3 c = b.Centre();
    glm::vec2 dir(c.x - p.position().x, c.z - p.position().z);
    dir = glm::length(dir) > 0.1f ? glm::normalize(dir) : glm::vec2(0.f, 1.f);
    // A way in that touches nothing else, so the run makes exactly one new contact.
    dir = ClearApproach(runner.RequireScene(), target, p, dir, kApproachGap);
    const float back = ExtentAlong(b, dir) + CarHalfSize(p).y + kApproachGap;
    p.Place({c.x - dir.x * back, b.min.y, c.z - dir.y * back}, Heading(dir));
    p.SetSpeedKmh(kHitSpeedKmh);
    if (!RunUntilContact(runner, p, target, ContactKind::CollisionEnter, "hit " + a[0]))
        Fail("the player car did not reach '" + a[0] + "'");
    // The contact's hooks may have replaced the car: only a live one is stopped.
    if (PlayerVehicle* now = ActivePlayerVehicle(runner.RequireScene())) now->SetSpeedKmh(0.f);
}

}  // namespace

void AddVehicleCommands(ScriptRunner& runner, Engine& engine) {
    auto memory = std::make_shared<Remembered>();
    runner.AddCommand(
        "player",
        "player speed [KMH] ; player speed above KMH ; player position ; player engine ; "
        "player preset ; player place X Y Z [YAW [ROLL]] ; player tilt ; player near X Y Z "
        "[METRES]",
        1, [&runner](const Args& a, const std::string&) { PlayerCommand(runner, a); });
    runner.AddCommand(
        "drive", "drive THROTTLE STEER SECONDS ; drive to TARGET [KMH]", 2,
        [&runner, &engine](const Args& a, const std::string&) { DriveCommand(runner, engine, a); });
    runner.AddCommand(
        "enter", "enter TARGET ; enter TARGET at KMH", 1,
        [&runner, memory](const Args& a, const std::string&) { EnterCommand(runner, a, *memory); });
    runner.AddCommand(
        "leave", "leave TARGET", 1,
        [&runner, memory](const Args& a, const std::string&) { LeaveCommand(runner, a, *memory); });
    runner.AddCommand("hit", "hit TARGET", 1,
                      [&runner](const Args& a, const std::string&) { HitCommand(runner, a); });
}

}  // namespace bd

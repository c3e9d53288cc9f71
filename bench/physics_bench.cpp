// One physics frame (1/60 s) of a free-roam city on the scene component path: a 1 km x 1 km
// static MeshCollider (ground grid, a road grid every 100 m, 400 buildings), 200 static box
// props, 16 trigger volumes and 16 2D trigger areas, the player car and 20 other cars from
// the car templates driving laps around their blocks through their VehicleControllers.
// Goal: under 0.5 ms per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/CarTemplates.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/physics/TriggerArea2D.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"

namespace {

using namespace bd;

constexpr float kDt = 1.f / 60.f;
constexpr float kHalf = 500.f;     // the city spans -500..500 on X and Z
constexpr float kBlock = 100.f;    // road every 100 m
constexpr float kRoadHalf = 6.f;   // roads 12 m wide
constexpr int kGroundCells = 140;  // ground grid: 140 x 140 squares, 39 200 triangles

void AddBox(std::vector<glm::vec3>& v, std::vector<std::uint32_t>& idx, glm::vec3 lo,
            glm::vec3 hi) {
    auto base = static_cast<std::uint32_t>(v.size());
    for (int i = 0; i < 8; ++i)
        v.emplace_back((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    // Vertex i has x from bit 0, y from bit 1, z from bit 2. Four walls and a roof (the
    // floor stands on the ground).
    const std::uint32_t quads[5][4] = {
        {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 1, 3, 2}, {4, 6, 7, 5}, {2, 3, 7, 6}};
    for (const auto& q : quads)
        idx.insert(idx.end(),
                   {base + q[0], base + q[1], base + q[2], base + q[0], base + q[2], base + q[3]});
}

struct City {
    Engine engine;
    std::size_t triangles = 0;
    std::vector<PlayerVehicle*> cars;
    std::vector<std::vector<glm::vec2>> laps;  // corners of each car's lap
    std::vector<std::size_t> next;
    std::uint64_t events = 0;

    explicit City(int carCount) {
        RegisterCarTemplates(engine);
        engine.RegisterScene("City", [this](Scene& s) { Build(s); });
        engine.LoadScene("City");
        engine.Frame(kDt);  // switches to the scene
        Scene& s = *engine.activeScene();
        s.physics().AddContactListener([this](ContactKind, GameObject&, GameObject&) { ++events; });
        // Cars: each laps its own inner block clockwise, in the lane on its block's side of
        // the road, so cars of neighbouring blocks pass each other in opposite lanes.
        for (int c = 0; c < carCount; ++c) {
            int bx = 1 + c % 7, bz = 1 + 2 * (c / 7 % 4);
            float x0 = -kHalf + bx * kBlock + 3.f, x1 = x0 + kBlock - 6.f;
            float z0 = -kHalf + bz * kBlock + 3.f, z1 = z0 + kBlock - 6.f;
            std::vector<glm::vec2> lap = {{x0, z0}, {x0, z1}, {x1, z1}, {x1, z0}};
            glm::vec3 start(lap[0].x, 0.f, lap[0].y + 10.f);
            GameObject* car = SpawnPlayerVehicle(s, std::to_string(c % 16) + "_Car", start,
                                                 glm::quat(1, 0, 0, 0));
            cars.push_back(car->GetComponent<PlayerVehicle>());
            laps.push_back(lap);
            next.push_back(1);
        }
    }

    void Build(Scene& s) {
        std::vector<glm::vec3> v;
        std::vector<std::uint32_t> idx;
        const float step = 2.f * kHalf / kGroundCells;
        for (int z = 0; z <= kGroundCells; ++z)
            for (int x = 0; x <= kGroundCells; ++x)
                v.emplace_back(-kHalf + x * step, 0.f, -kHalf + z * step);
        for (int z = 0; z < kGroundCells; ++z) {
            for (int x = 0; x < kGroundCells; ++x) {
                std::uint32_t i0 = z * (kGroundCells + 1) + x, i1 = i0 + 1;
                std::uint32_t i2 = i0 + kGroundCells + 1, i3 = i2 + 1;
                idx.insert(idx.end(), {i0, i2, i1, i1, i2, i3});
            }
        }
        // Four buildings per block, 10 x 10 blocks.
        int n = 0;
        for (int bx = 0; bx < 10; ++bx) {
            for (int bz = 0; bz < 10; ++bz) {
                float x0 = -kHalf + bx * kBlock + kRoadHalf + 4.f;
                float z0 = -kHalf + bz * kBlock + kRoadHalf + 4.f;
                for (int q = 0; q < 4; ++q, ++n) {
                    float ox = x0 + (q & 1) * 42.f, oz = z0 + (q >> 1) * 42.f;
                    float h = 10.f + static_cast<float>((n * 37) % 50);
                    AddBox(v, idx, {ox, 0.f, oz}, {ox + 36.f, h, oz + 36.f});
                }
            }
        }
        triangles = idx.size() / 3;
        auto* mesh = s.CreateObject("CityMesh")->AddComponent<MeshCollider>();
        mesh->vertices = std::move(v);
        mesh->triangles = std::move(idx);
        mesh->friction = 0.8f;

        // Street props along the roads (static boxes), a few trigger volumes and 2D areas.
        for (int i = 0; i < 200; ++i) {
            GameObject* prop = s.CreateObject("Prop");
            float road = -kHalf + kBlock * static_cast<float>(i % 11);
            float along = -kHalf + 25.f + 4.7f * static_cast<float>(i);
            prop->transform.position = (i % 2)
                                           ? glm::vec3(road + kRoadHalf + 0.5f, 2.f,
                                                       std::fmod(along + kHalf, 2 * kHalf) - kHalf)
                                           : glm::vec3(std::fmod(along + kHalf, 2 * kHalf) - kHalf,
                                                       2.f, road + kRoadHalf + 0.5f);
            prop->AddComponent<BoxCollider>()->size = {0.3f, 4.f, 0.3f};
        }
        for (int i = 0; i < 16; ++i) {
            GameObject* gate = s.CreateObject("Gate");
            gate->transform.position = {-kHalf + kBlock * (1 + i % 9), 3.f,
                                        -kHalf + 50.f + kBlock * (i / 2 % 9)};
            auto* box = gate->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {2 * kRoadHalf, 6.f, 2.f};
            GameObject* area = s.CreateObject("Area");
            area->transform.position = {-kHalf + 50.f + kBlock * (i % 9), 0.f,
                                        -kHalf + kBlock * (1 + i / 2 % 9)};
            area->AddComponent<TriggerArea2D>()->size = {4.f, 2 * kRoadHalf};
        }
    }

    // A simple driver: head for the next corner at 50 km/h, slow to 30 near it.
    void Drive() {
        for (std::size_t i = 0; i < cars.size(); ++i) {
            PlayerVehicle* car = cars[i];
            glm::vec3 p = car->position();
            glm::vec2 target = laps[i][next[i]];
            glm::vec2 to = target - glm::vec2(p.x, p.z);
            float dist = glm::length(to);
            if (dist < 12.f) next[i] = (next[i] + 1) % laps[i].size();
            glm::vec3 f = car->rotation() * glm::vec3(0, 0, 1);
            glm::vec2 fw = glm::normalize(glm::vec2(f.x, f.z));
            glm::vec2 dir = to / std::max(dist, 1e-3f);
            float err = std::atan2(fw.y * dir.x - fw.x * dir.y, glm::dot(fw, dir));
            float want = dist < 30.f ? 30.f : 50.f;
            float throttle = std::clamp((want - car->speedKmh()) * 0.1f, -1.f, 1.f);
            car->controller()->SetOverride(throttle, std::clamp(err * 2.f, -1.f, 1.f), false);
        }
    }

    Scene& scene() { return *engine.activeScene(); }
    // The physics part of a frame: fixed steps with FixedUpdate, bodies back to their
    // objects, contact hooks.
    void PhysicsFrame() {
        Drive();
        scene().StepPhysics(kDt);
    }
    // A whole engine frame (physics plus every component's updates, wheels moved to their
    // poses) without drawing.
    void EngineFrame() {
        Drive();
        engine.Frame(kDt);
    }
};

void Report(benchmark::State& state, City& city) {
    float speed = 0.f;
    int grounded = 0;
    for (PlayerVehicle* c : city.cars) {
        speed += c->speedKmh();
        for (WheelCollider* w : c->controller()->wheels()) grounded += w->isGrounded() ? 1 : 0;
    }
    state.counters["cars"] = static_cast<double>(city.cars.size());
    state.counters["triangles"] = static_cast<double>(city.triangles);
    state.counters["bodies"] = static_cast<double>(city.scene().physics().world().BodyCount());
    state.counters["mean_kmh"] =
        speed / static_cast<float>(std::max<std::size_t>(1, city.cars.size()));
    state.counters["wheels_grounded"] = grounded;
    state.counters["events"] = static_cast<double>(city.events);
}

void BM_CityPhysicsFrame(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)));
    for (int i = 0; i < 180; ++i) city.EngineFrame();  // up to speed
    for (auto _ : state) city.PhysicsFrame();
    Report(state, city);
}
BENCHMARK(BM_CityPhysicsFrame)->Arg(21)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CityEngineFrame(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)));
    for (int i = 0; i < 180; ++i) city.EngineFrame();
    for (auto _ : state) city.EngineFrame();
    Report(state, city);
}
BENCHMARK(BM_CityEngineFrame)->Arg(21)->Unit(benchmark::kMicrosecond);

// Ray casts of the kind gameplay makes (skid marks, cameras): 100 down rays a frame.
void BM_CityRaycasts(benchmark::State& state) {
    City city(1);
    city.EngineFrame();
    PhysicsWorld& world = city.scene().physics().world();
    int hits = 0;
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i, ++k) {
            float x = -kHalf + static_cast<float>((k * 7919) % 1000);
            float z = -kHalf + static_cast<float>((k * 104729) % 1000);
            hits += world.Raycast({x, 80.f, z}, {x, -1.f, z}) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_CityRaycasts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#include "content/CarVisuals.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/CarBodies.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace bd {
namespace {

struct CarColours {
    glm::vec4 body;
    glm::vec4 caliper;
    glm::vec4 rim;
};

// One row a car, by car index.
constexpr CarColours kCarColours[] = {
    {{0.80f, 0.08f, 0.07f, 1}, {0.15f, 0.15f, 0.15f, 1}, {0.75f, 0.76f, 0.78f, 1}},  // red
    {{0.06f, 0.20f, 0.62f, 1}, {0.85f, 0.10f, 0.10f, 1}, {0.70f, 0.71f, 0.73f, 1}},  // blue
    {{0.92f, 0.92f, 0.90f, 1}, {0.15f, 0.15f, 0.15f, 1}, {0.30f, 0.30f, 0.32f, 1}},  // white
    {{0.05f, 0.05f, 0.06f, 1}, {0.95f, 0.75f, 0.05f, 1}, {0.80f, 0.80f, 0.82f, 1}},  // black
    {{0.98f, 0.78f, 0.02f, 1}, {0.05f, 0.05f, 0.05f, 1}, {0.12f, 0.12f, 0.13f, 1}},  // yellow
    {{0.16f, 0.34f, 0.16f, 1}, {0.20f, 0.20f, 0.20f, 1}, {0.55f, 0.55f, 0.55f, 1}},  // green
    {{0.55f, 0.57f, 0.60f, 1}, {0.10f, 0.30f, 0.80f, 1}, {0.85f, 0.86f, 0.88f, 1}},  // silver
    {{0.95f, 0.40f, 0.05f, 1}, {0.10f, 0.10f, 0.10f, 1}, {0.20f, 0.20f, 0.22f, 1}},  // orange
    {{0.08f, 0.55f, 0.75f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.78f, 0.78f, 0.80f, 1}},  // teal
    {{0.40f, 0.05f, 0.10f, 1}, {0.85f, 0.70f, 0.20f, 1}, {0.82f, 0.70f, 0.35f, 1}},  // maroon
    {{0.45f, 0.15f, 0.65f, 1}, {0.90f, 0.90f, 0.10f, 1}, {0.15f, 0.15f, 0.16f, 1}},  // purple
    {{0.30f, 0.62f, 0.10f, 1}, {0.10f, 0.10f, 0.10f, 1}, {0.10f, 0.10f, 0.11f, 1}},  // lime
    {{0.10f, 0.12f, 0.22f, 1}, {0.80f, 0.10f, 0.10f, 1}, {0.70f, 0.70f, 0.72f, 1}},  // navy
    {{0.96f, 0.80f, 0.10f, 1}, {0.10f, 0.10f, 0.10f, 1}, {0.60f, 0.60f, 0.62f, 1}},  // taxi
    {{0.90f, 0.30f, 0.55f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.90f, 0.90f, 0.92f, 1}},  // pink
    {{0.60f, 0.45f, 0.28f, 1}, {0.20f, 0.20f, 0.20f, 1}, {0.35f, 0.35f, 0.36f, 1}},  // bronze
};

const char* const kWheelNames[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
const char* const kCaliperNames[4] = {"Caliper_FL", "Caliper_FR", "Caliper_RL", "Caliper_RR"};
constexpr float kBaseWheelRadius = 0.34f;  // the shared wheel meshes' size; each car scales them
constexpr float kBaseRimRadius = 0.23f;    // where tyre and rim meet at the car's own size
constexpr int kOwnSizeLevel = 3;
constexpr float kRimGrowthPerLevel = 0.07f;  // of the rim's radius, per size level

struct LampSpot {
    float z;  // just proud of the body's end
    float y;  // a little below the top of the body there
    float x;  // distance of each lamp from the centre line
};

struct CarMeshes {
    std::shared_ptr<const MeshData> body;
    std::shared_ptr<const MeshData> glass;
    std::array<glm::vec3, 4> wheelCentres;
    float wheelRadius;
    LampSpot front;
    LampSpot rear;
};

struct SharedMeshes {
    std::vector<CarMeshes> cars;
    std::shared_ptr<const MeshData> tyre;
    std::array<std::shared_ptr<const MeshData>, kRimSizeLevels> tyreBySize;
    std::array<std::shared_ptr<const MeshData>, kCarRimVariants> rims;
    std::shared_ptr<const MeshData> lamp;
    std::shared_ptr<const MeshData> caliper;
};

// Where lamps sit on an end of the body: at the highest body point within 6 cm of that end.
LampSpot FindLampSpot(const MeshData& body, bool front) {
    glm::vec3 lo, hi;
    body.Bounds(&lo, &hi);
    const float endZ = front ? hi.z : lo.z;
    float top = lo.y;
    for (const glm::vec3& p : body.positions)
        if (std::abs(p.z - endZ) < 0.06f) top = std::max(top, p.y);
    return {endZ + (front ? 0.01f : -0.01f), top - 0.07f, std::max(hi.x - 0.32f, 0.2f)};
}

SharedMeshes BuildMeshes() {
    SharedMeshes m;
    for (const CarBodyParams& shape : CarBodyShapes()) {
        CarBodyMeshData data = MakeCarBody(shape);
        CarMeshes c;
        c.body = std::make_shared<const MeshData>(std::move(data.body));
        c.glass = std::make_shared<const MeshData>(std::move(data.glass));
        c.wheelCentres = data.wheelCentres;
        c.wheelRadius = data.wheelCentres[0].y;
        c.front = FindLampSpot(*c.body, true);
        c.rear = FindLampSpot(*c.body, false);
        m.cars.push_back(std::move(c));
    }
    WheelParams w;
    w.radius = kBaseWheelRadius;
    w.width = 0.22f;
    w.rimRadius = kBaseRimRadius;
    w.segments = 20;
    for (int i = 0; i < kCarRimVariants; ++i) {
        w.rim = static_cast<RimStyle>(i);
        m.rims[i] = std::make_shared<const MeshData>(MakeWheel(w).rim);
    }
    // A bigger rim sits in a lower tyre of the same outer size, so the wheel keeps its grip on
    // the ground (and its physics) at every level.
    for (int level = 0; level < kRimSizeLevels; ++level) {
        w.rimRadius = kBaseRimRadius * RimScaleForSize(level);
        m.tyreBySize[level] = std::make_shared<const MeshData>(MakeWheel(w).tyre);
    }
    m.tyre = m.tyreBySize[kOwnSizeLevel];
    m.lamp = std::make_shared<const MeshData>(MakeBox({0.34f, 0.09f, 0.03f}));
    m.caliper = std::make_shared<const MeshData>(MakeBox({0.05f, 0.14f, 0.11f}));
    return m;
}

// Built once and never changed afterwards, so every car of every scene shares its meshes
// (the desktop uploads each only once).
const SharedMeshes& Meshes() {
    static const SharedMeshes meshes = BuildMeshes();
    return meshes;
}

GameObject* AddPart(Scene& scene, GameObject& parent, const std::string& name,
                    std::shared_ptr<const MeshData> mesh, std::shared_ptr<Material> material,
                    glm::vec3 position) {
    GameObject* o = scene.CreateObject(name, &parent);
    o->transform.position = position;
    o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

}  // namespace

float RimScaleForSize(int level) {
    return 1.0f + kRimGrowthPerLevel *
                      static_cast<float>(std::clamp(level, 0, kRimSizeLevels - 1) - kOwnSizeLevel);
}

std::shared_ptr<const MeshData> TyreMeshForSize(int level) {
    return Meshes().tyreBySize[static_cast<std::size_t>(std::clamp(level, 0, kRimSizeLevels - 1))];
}

std::shared_ptr<const MeshData> RimMesh(int variant) {
    return Meshes().rims[static_cast<std::size_t>(std::clamp(variant, 0, kCarRimVariants - 1))];
}

CarVisual AddCarVisuals(Scene& scene, GameObject& car, int carIndex) {
    const SharedMeshes& meshes = Meshes();
    if (carIndex < 0 || carIndex >= static_cast<int>(meshes.cars.size())) {
        scene.engine().log.Write(fmt::format("Car visuals: no car {}, showing car 0", carIndex));
        carIndex = 0;
    }
    const CarMeshes& shape = meshes.cars[carIndex];
    const CarColours& colours = kCarColours[carIndex % std::size(kCarColours)];

    auto body = MakeMaterial("Body", colours.body, 0.35f, 0.8f);
    auto glass = MakeMaterial("Glass", {0.08f, 0.11f, 0.14f, 0.75f}, 0.0f, 0.95f);
    auto caliper = MakeMaterial("Caliper", colours.caliper, 0.2f, 0.6f);
    auto rim = MakeMaterial("Rim", colours.rim, 0.9f, 0.75f);
    auto tyre = MakeMaterial("Tyre", {0.06f, 0.06f, 0.06f, 1}, 0.0f, 0.15f);
    auto headlight = MakeMaterial("Headlight", {1.0f, 0.97f, 0.88f, 1}, 0.0f, 0.9f);
    headlight->emission = {0.9f, 0.85f, 0.7f};
    auto brakeLight = MakeMaterial("BrakeLight", {0.7f, 0.02f, 0.02f, 1}, 0.0f, 0.9f);
    brakeLight->emission = {0.35f, 0.0f, 0.0f};

    CarVisual out;
    out.wheelRadius = shape.wheelRadius;
    out.wheelCentres = shape.wheelCentres;

    out.body = AddPart(scene, car, "Body", shape.body, body, {});
    out.body->tag = "kuzov";
    out.glass = AddPart(scene, car, "CarGlassMesh", shape.glass, glass, {});
    auto* glassRenderer = out.glass->GetComponent<MeshRenderer>();
    glassRenderer->materials.insert(glassRenderer->materials.end(), {body, caliper, rim});
    glassRenderer->castShadows = false;

    const float scale = shape.wheelRadius / kBaseWheelRadius;
    const int shownRim = carIndex % kCarRimVariants;
    for (int w = 0; w < 4; ++w) {
        const glm::vec3 centre = shape.wheelCentres[w];
        const bool left = centre.x < 0;
        GameObject* wheel = scene.CreateObject(kWheelNames[w], &car);
        wheel->transform.position = centre;
        // The wheel meshes face +X; the left ones are turned about Y, never mirrored.
        const glm::quat turn = left ? EulerDegrees(0, 180, 0) : glm::quat(1, 0, 0, 0);
        auto place = [&](GameObject* part) {
            part->transform.rotation = turn;
            part->transform.scale = glm::vec3(scale);
        };
        place(AddPart(scene, *wheel, "Tyre", meshes.tyre, tyre, {}));
        for (int r = 0; r < kCarRimVariants; ++r) {
            GameObject* rimObject =
                AddPart(scene, *wheel, fmt::format("Rim_{}", r), meshes.rims[r], rim, {});
            place(rimObject);
            rimObject->SetActive(r == shownRim);
        }
        out.wheels[w] = wheel;
        // Calipers stay with the body (they neither spin nor steer), inside the rim, on the
        // side of the wheel towards the middle of the car.
        const float inward = left ? 0.07f * scale : -0.07f * scale;
        const float along = (w < 2 ? -1.0f : 1.0f) * 0.11f * scale;
        AddPart(scene, car, kCaliperNames[w], meshes.caliper, caliper,
                centre + glm::vec3(inward, 0.05f * scale, along))
            ->transform.scale = glm::vec3(scale);
    }

    GameObject* lights = scene.CreateObject("Lights", &car);
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        const char* suffix = side == 0 ? "L" : "R";
        const LampSpot& f = shape.front;
        const LampSpot& r = shape.rear;
        AddPart(scene, *lights, fmt::format("Headlight_{}", suffix), meshes.lamp, headlight,
                {s * f.x, f.y, f.z})
            ->GetComponent<MeshRenderer>()
            ->castShadows = false;
        AddPart(scene, *lights, fmt::format("BrakeLight_{}", suffix), meshes.lamp, brakeLight,
                {s * r.x, r.y, r.z})
            ->GetComponent<MeshRenderer>()
            ->castShadows = false;
    }
    return out;
}

}  // namespace bd

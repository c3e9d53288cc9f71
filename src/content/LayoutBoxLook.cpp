/*
 * Builds what is drawn for a level piece: Add picks a variant, PartsFor finds or builds the list
 * of meshes and materials for that kind, size and variant, and each entry becomes a MeshRenderer
 * on the piece. Plain kinds go through PieceShape; parked cars go through MakeParkedCar, whose
 * meshes are cached by size and shape alone, so another paint needs no new geometry. The caches
 * belong to the LayoutBoxLooks object, so sharing reaches only as far as that object is reused.
 */
#include "content/LayoutBoxLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "content/CarBodies.h"
#include "content/LevelLayouts.h"
#include "platform/render/MeshRenderer.h"

namespace bd {
namespace {

// Body shapes (indices into CarBodyShapes) and paints that parked cars cycle through.
constexpr std::array kParkedShapes{1, 0, 2, 3, 8, 9, 11, 10};
constexpr std::array<glm::vec4, 7> kParkedPaints{{
    {0.55f, 0.60f, 0.70f, 1},
    {0.75f, 0.75f, 0.78f, 1},
    {0.18f, 0.22f, 0.30f, 1},
    {0.62f, 0.16f, 0.14f, 1},
    {0.90f, 0.90f, 0.88f, 1},
    {0.20f, 0.35f, 0.28f, 1},
    {0.12f, 0.12f, 0.13f, 1},
}};
// Written by hand from the lengths of kParkedShapes and kParkedPaints, and must follow them: too
// small a value would leave the last combinations unused.
constexpr int kParkedVariants = 8 * 7;  // every shape with every paint before repeating

bool Flat(PieceKind kind) {
    return kind == PieceKind::Ground || kind == PieceKind::Road || kind == PieceKind::Bay ||
           kind == PieceKind::DriftZone;
}

// A cone with a square base plate, as road cones are; `size` is the footprint and height.
MeshData MakeCone(glm::vec3 size) {
    // For a cone of 0.4 by 0.7 by 0.4 m the plate is 0.042 m thick; the body takes the other 0.658
    // m and is raised 0.021 m, so the two together fill the box exactly.
    const float plate = 0.06f * size.y;
    MeshData base = MakeBox({size.x, plate, size.z});
    base.Transform(glm::translate(glm::mat4(1.0f), {0, -0.5f * size.y + 0.5f * plate, 0}));
    MeshData body = MakeCylinder(0.5f, 1.0f, 12);
    // Taper the cylinder's top ring to a fifth: pull it in and tilt the side normals outwards.
    const float slope = 0.8f * 0.5f;  // radius lost over the unit height
    for (std::size_t i = 0; i < body.positions.size(); ++i) {
        glm::vec3& p = body.positions[i];
        glm::vec3& n = body.normals[i];
        const float t = p.y + 0.5f;  // 0 at the foot, 1 at the tip
        p.x *= 1.0f - 0.8f * t;
        p.z *= 1.0f - 0.8f * t;
        // Normals pointing mostly up or down, as on flat caps, keep their direction.
        if (std::abs(n.y) < 0.5f) n = glm::normalize(glm::vec3(n.x, slope, n.z));
    }
    const float height = size.y - plate;
    body.Transform(glm::translate(glm::mat4(1.0f), {0, 0.5f * size.y - 0.5f * height, 0}) *
                   glm::scale(glm::mat4(1.0f), {0.8f * size.x, height, 0.8f * size.z}));
    base.Append(body);
    return base;
}

// A parked car standing on the bottom of its box, in three meshes.
struct CarLook {
    MeshData body, glass, wheels;
};

CarLook MakeParkedCar(glm::vec3 size, int shapeIndex) {
    const std::vector<CarBodyParams> shapes = CarBodyShapes();
    const CarBodyParams& shape = shapes[static_cast<std::size_t>(shapeIndex) % shapes.size()];
    CarBodyMeshData car = MakeCarBody(shape);
    // As large as fits the box, so the car never pokes out of what it collides with.
    const float s = std::min({size.z / shape.length, size.y / shape.height, size.x / shape.width});
    // The scale applies first and the move second, so the car's own zero height lands on the
    // bottom face of the box whatever the scale.
    const glm::mat4 fit = glm::translate(glm::mat4(1.0f), {0, -0.5f * size.y, 0}) *
                          glm::scale(glm::mat4(1.0f), glm::vec3(s));
    // Only body and glass are moved out of `car`; its wheelCentres are still read below.
    CarLook look{std::move(car.body), std::move(car.glass), {}};
    look.body.Transform(fit);
    look.glass.Transform(fit);
    WheelParams w;
    w.radius = shape.wheelRadius;
    w.rim = RimStyle::Dish;
    WheelMeshData wheel = MakeWheel(w);
    wheel.tyre.Append(wheel.rim);
    for (const glm::vec3& centre : car.wheelCentres) {
        MeshData one = wheel.tyre;
        glm::mat4 m = fit * glm::translate(glm::mat4(1.0f), centre);
        // Half a turn makes the wheel face that looks towards +x on one side look towards -x on
        // the other.
        if (centre.x < 0) m = glm::rotate(m, glm::radians(180.0f), {0, 1, 0});
        one.Transform(m);
        look.wheels.Append(one);
    }
    return look;
}

std::shared_ptr<const MeshData> Shared(MeshData m) {
    return std::make_shared<const MeshData>(std::move(m));
}

}  // namespace

MeshData PieceShape(PieceKind kind, glm::vec3 size) {
    switch (kind) {
        case PieceKind::Cone:
            return MakeCone(size);
        case PieceKind::Ramp: {
            // MakeRamp takes width, length, height, while `size` is width, height, length. The
            // shift by half the height and half the length then centres the wedge on the object.
            MeshData ramp = MakeRamp(size.x, size.z, size.y);
            ramp.Transform(glm::translate(glm::mat4(1.0f), {0, -0.5f * size.y, -0.5f * size.z}));
            return ramp;
        }
        case PieceKind::ParkedCar:
            return MakeParkedCar(size, kParkedShapes[0]).body;
        default:
            return MakeBox(size);
    }
}

const std::vector<LayoutBoxLooks::Part>& LayoutBoxLooks::PartsFor(const LayoutBox& box,
                                                                  int variant) {
    // The colour is not in the key, so the first box of a kind and size decides the material for
    // those that follow. That holds for PlacePieces, which takes the colour from the kind.
    const Key key{static_cast<int>(box.kind), box.size.x, box.size.y, box.size.z, variant};
    auto it = parts_.find(key);
    if (it != parts_.end()) return it->second;

    std::vector<Part> parts;
    if (box.kind == PieceKind::ParkedCar) {
        // The remainder picks the shape and the quotient the paint: variant 19 gives entry 3 of
        // the shapes and, from 19 / 8, paint 2.
        const int shape = kParkedShapes[static_cast<std::size_t>(variant) % kParkedShapes.size()];
        const std::size_t paint =
            static_cast<std::size_t>(variant) / kParkedShapes.size() % kParkedPaints.size();
        const CarMeshes& car = ParkedCarMeshes(box.size, shape);
        // Glass and wheel materials are made together, so testing one is enough.
        if (!carGlass_) {
            carGlass_ = MakeMaterial("ParkedCarGlass", {0.08f, 0.1f, 0.12f, 1}, 0.0f, 0.9f);
            carWheels_ = MakeMaterial("ParkedCarWheels", {0.1f, 0.1f, 0.1f, 1}, 0.2f, 0.3f);
        }
        static_assert(std::tuple_size_v<decltype(carPaints_)> == kParkedPaints.size());
        // A reference into the array, so the material made on the next line stays there for later
        // cars with this paint.
        std::shared_ptr<Material>& body = carPaints_[paint];
        if (!body) body = MakeMaterial("ParkedCar", kParkedPaints[paint], 0.3f, 0.7f);
        parts.push_back({car[0], body, true});
        parts.push_back({car[1], carGlass_, false});
        parts.push_back({car[2], carWheels_, true});
    } else {
        const float smoothness = Flat(box.kind) ? 0.15f : 0.35f;
        parts.push_back({Shared(PieceShape(box.kind, box.size)),
                         MakeMaterial(PieceWord(box.kind), box.color, 0.0f, smoothness),
                         !Flat(box.kind)});
    }
    // Map entries keep their address when others are added, so the returned reference stays good
    // while the cache grows.
    return parts_.emplace(key, std::move(parts)).first->second;
}

const LayoutBoxLooks::CarMeshes& LayoutBoxLooks::ParkedCarMeshes(glm::vec3 size, int shape) {
    const CarKey key{size.x, size.y, size.z, shape};
    auto it = carMeshes_.find(key);
    if (it != carMeshes_.end()) return it->second;
    CarLook car = MakeParkedCar(size, shape);
    return carMeshes_
        .emplace(key, CarMeshes{Shared(std::move(car.body)), Shared(std::move(car.glass)),
                                Shared(std::move(car.wheels))})
        .first->second;
}

void LayoutBoxLooks::Add(GameObject& piece, const LayoutBox& box, int number) {
    // Parked cars differ by their number and where they stand, so neighbours rarely match.
    int variant = 0;
    // The position must be set before this call. In the third parking level the first car, at (-9,
    // 14), has spot 27 + 98 = 125 and gets variant 42: shape entry 2, paint 5. Signs are dropped,
    // so cars mirrored about the origin share a spot and differ by number alone. The products wrap
    // in 32 bits, which is well defined for unsigned values.
    if (box.kind == PieceKind::ParkedCar) {
        const glm::vec3 at = piece.transform.position;
        const auto spot = static_cast<std::uint32_t>(
            std::lround(std::clamp(std::abs(at.x) * 3.0f + std::abs(at.z) * 7.0f, 0.0f, 1e6f)));
        const std::uint32_t mixed =
            static_cast<std::uint32_t>(std::max(number, 0)) * 2654435761u ^ spot * 40503u;
        variant = static_cast<int>((mixed >> 7) % kParkedVariants);
    }
    for (const Part& part : PartsFor(box, variant)) {
        auto* r = piece.AddComponent<MeshRenderer>(part.mesh, part.material);
        r->castShadows = part.castShadows;
    }
}

}  // namespace bd

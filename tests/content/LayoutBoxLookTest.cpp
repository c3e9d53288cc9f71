/*
 * Checks how placed pieces are drawn: that the meshes fit the layout box of their piece, and that
 * like pieces share meshes and materials. PlacePieces builds the pieces during the scene load, and
 * RenderersOf then lists the renderers on each one. Sharing is tested by comparing addresses,
 * within one placement, between placements given the same LayoutBoxLooks, and over a street of
 * sixty parked cars.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/LayoutBoxLook.h"
#include "content/LevelLayouts.h"
#include "platform/render/MeshRenderer.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Kept by hand: a kind that is not listed here is not covered by the test that draws one piece of
// each.
constexpr PieceKind kAllKinds[] = {PieceKind::Ground,    PieceKind::Road,     PieceKind::Bay,
                                   PieceKind::ParkedCar, PieceKind::Cone,     PieceKind::Barrier,
                                   PieceKind::Wall,      PieceKind::Ramp,     PieceKind::Building,
                                   PieceKind::DriftZone, PieceKind::Platform, PieceKind::Finish};

// Returns the renderers in component order, which the tests depend on: for a parked car they are
// body, glass and wheels. Child objects are not searched, so the parts have to sit on the piece
// itself.
std::vector<MeshRenderer*> RenderersOf(const GameObject& o) {
    std::vector<MeshRenderer*> out;
    for (auto& c : o.components())
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) out.push_back(r);
    return out;
}

TEST(LayoutBoxLook, EveryKindIsDrawnWithinItsBoxStandingOnItsFoot) {
    std::vector<PiecePlacement> pieces;
    // All pieces stand on the same spot. That does no harm, because the checks use mesh bounds in
    // each piece's own space, not places in the world.
    for (PieceKind kind : kAllKinds) pieces.push_back({kind, 0, 0});
    test::SceneFixture fx;
    GameObject* root = nullptr;
    fx.Load([&](Scene& s) {
        root = s.CreateObject("Pieces");
        PlacePieces(s, root, "T_", pieces);
    });
    ASSERT_EQ(root->children().size(), std::size(kAllKinds));
    for (GameObject* piece : root->children()) {
        SCOPED_TRACE(piece->name);
        const LayoutBox* box = piece->GetComponent<LayoutBox>();
        ASSERT_TRUE(box);
        auto renderers = RenderersOf(*piece);
        ASSERT_FALSE(renderers.empty());
        // Starts inside out, so that the first mesh replaces both corners whatever its size.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (MeshRenderer* r : renderers) {
            ASSERT_TRUE(r->mesh && r->material());
            EXPECT_TRUE(ValidateMeshData(*r->mesh).empty()) << ValidateMeshData(*r->mesh);
            glm::vec3 a, b;
            r->mesh->Bounds(&a, &b);
            lo = glm::min(lo, a);
            hi = glm::max(hi, b);
        }
        // The box is centred on the piece's origin, so a box 4 m high spans -2 to 2, and the drawn
        // meshes may stick out by 2 cm on each side.
        const glm::vec3 half = 0.5f * box->size + glm::vec3(0.02f);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(hi, half)));
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(lo, -half)));
        EXPECT_NEAR(lo.y, -0.5f * box->size.y, 0.02f);  // on the ground, not floating
        // A parked car has to stay inside its box but need not fill its length; the other kinds
        // must do both.
        if (box->kind != PieceKind::ParkedCar) {
            EXPECT_NEAR(hi.z - lo.z, box->size.z, 0.05f);
        }
        // Pieces thinner than 10 cm, and the ground whatever its thickness, must not cast shadows.
        // This is checked on the first renderer of each piece.
        const bool flat = box->size.y < 0.1f || box->kind == PieceKind::Ground;
        EXPECT_EQ(renderers.front()->castShadows, !flat);
    }
}

TEST(LayoutBoxLook, LikePiecesShareMeshesAndMaterialsAndParkedCarsVary) {
    const PiecePlacement pieces[] = {{PieceKind::Cone, 0, 0},       {PieceKind::Cone, 4, 0},
                                     {PieceKind::Wall, 0, 9},       {PieceKind::Wall, 0, 12, 0, 3},
                                     {PieceKind::ParkedCar, -3, 5}, {PieceKind::ParkedCar, 3, 5},
                                     {PieceKind::ParkedCar, 6, 5}};
    test::SceneFixture fx;
    Scene* scene = nullptr;
    fx.Load([&](Scene& s) {
        scene = &s;
        PlacePieces(s, s.CreateObject("Pieces"), "T_", pieces);
    });
    auto first = [&](const char* name) { return RenderersOf(*scene->Find(name)).front(); };
    // Compares pointers, so two meshes with equal contents but built separately would fail.
    EXPECT_EQ(first("T_Cone1")->mesh, first("T_Cone2")->mesh);
    EXPECT_EQ(first("T_Cone1")->materials, first("T_Cone2")->materials);
    EXPECT_NE(first("T_Wall1")->mesh, first("T_Wall2")->mesh);  // another length
    for (const char* car : {"T_ParkedCar1", "T_ParkedCar2", "T_ParkedCar3"}) {
        auto parts = RenderersOf(*scene->Find(car));
        ASSERT_EQ(parts.size(), 3u) << car;  // body, glass, wheels
        glm::vec3 lo, hi;
        parts[0]->mesh->Bounds(&lo, &hi);
        const glm::vec3 half = 0.5f * scene->Find(car)->GetComponent<LayoutBox>()->size;
        EXPECT_TRUE(glm::all(glm::lessThanEqual(hi, half + 0.01f))) << car;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(lo, -half - 0.01f))) << car;
    }
    // One difference in mesh or paint among the three is enough, so two cars that look the same
    // are allowed.
    const bool allAlike =
        first("T_ParkedCar1")->mesh == first("T_ParkedCar2")->mesh &&
        first("T_ParkedCar2")->mesh == first("T_ParkedCar3")->mesh &&
        first("T_ParkedCar1")->material()->color == first("T_ParkedCar3")->material()->color;
    EXPECT_FALSE(allAlike);
}

// Level groups of one scene, placed with one set of looks, share the meshes of pieces alike.
TEST(LayoutBoxLook, PlacementsGivenOneSetOfLooksShareMeshes) {
    const PiecePlacement pieces[] = {{PieceKind::Cone, 0, 0}, {PieceKind::ParkedCar, 3, 5}};
    test::SceneFixture fx;
    Scene* scene = nullptr;
    fx.Load([&](Scene& s) {
        scene = &s;
        // The looks end with this callback while the meshes are compared after it, so the
        // renderers must not depend on the looks to keep their meshes.
        LayoutBoxLooks looks;
        PlacePieces(s, s.CreateObject("A"), "A_", pieces, &looks);
        PlacePieces(s, s.CreateObject("B"), "B_", pieces, &looks);
        // Placed without the shared looks, so its cone must get a mesh of its own. This shows that
        // the sharing between A and B comes from the looks passed in.
        PlacePieces(s, s.CreateObject("C"), "C_", pieces);
    });
    auto mesh = [&](const std::string& name) {
        return RenderersOf(*scene->Find(name)).front()->mesh;
    };
    EXPECT_EQ(mesh("A_Cone1"), mesh("B_Cone1"));
    EXPECT_EQ(mesh("A_ParkedCar1"), mesh("B_ParkedCar1"));
    EXPECT_NE(mesh("A_Cone1"), mesh("C_Cone1"));
}

// A street of parked cars of one size holds one set of meshes for each body shape, whatever the
// paint, and one glass and one wheel material.
TEST(LayoutBoxLook, ParkedCarsOfOneSizeShareTheirShapesMeshes) {
    std::vector<PiecePlacement> pieces;
    // Lays out six rows of ten, using integer division for the row: i = 37 gives x = 28 and z =
    // 24.
    for (int i = 0; i < 60; ++i)
        pieces.push_back({PieceKind::ParkedCar, static_cast<float>(i % 10) * 4.0f,
                          static_cast<float>(i / 10) * 8.0f});
    test::SceneFixture fx;
    Scene* scene = nullptr;
    fx.Load([&](Scene& s) {
        scene = &s;
        PlacePieces(s, s.CreateObject("Pieces"), "T_", pieces);
    });
    std::set<const MeshData*> bodies, glass, wheels;
    std::set<const Material*> paints, otherMaterials;
    for (int i = 1; i <= 60; ++i) {
        auto parts = RenderersOf(*scene->Find("T_ParkedCar" + std::to_string(i)));
        ASSERT_EQ(parts.size(), 3u);
        bodies.insert(parts[0]->mesh.get());
        glass.insert(parts[1]->mesh.get());
        wheels.insert(parts[2]->mesh.get());
        paints.insert(parts[0]->material());
        otherMaterials.insert(parts[1]->material());
        otherMaterials.insert(parts[2]->material());
    }
    // The lower limits show that the cars vary. The upper ones show that paints and bodies are
    // reused, as sixty cars with their own would give 60 of each.
    EXPECT_GT(paints.size(), 1u);
    EXPECT_LE(paints.size(), 7u);
    EXPECT_GT(bodies.size(), 1u);
    EXPECT_LE(bodies.size(), 8u);  // the body shapes parked cars take
    // Each body shape brings one glass mesh and one wheel mesh, so the three counts must agree. A
    // glass mesh built for each car or each paint would push its count above that of the bodies.
    EXPECT_EQ(glass.size(), bodies.size());
    EXPECT_EQ(wheels.size(), bodies.size());
    // The 120 glass and wheel entries must come down to two materials, one for each part.
    EXPECT_EQ(otherMaterials.size(), 2u);
}

}  // namespace
}  // namespace bd

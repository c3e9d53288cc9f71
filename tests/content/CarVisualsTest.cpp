/*
 * Builds the drawn parts of a car in a bare scene and checks the objects, meshes and materials
 * that come back. Build makes a root object and hangs one car's parts under it, and RendererOf
 * reaches the mesh and materials of a part. The tests cover the part names and wheel layout of all
 * sixteen cars, the fallback for an index out of range, and paint that is shared within one car
 * but not between two.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "content/CarBodies.h"
#include "content/CarVisuals.h"
#include "platform/render/MeshRenderer.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Passes null through, so a part that FindChild did not find shows up as a failed assertion on the
// renderer instead of a crash.
MeshRenderer* RendererOf(const GameObject* o) {
    return o ? o->GetComponent<MeshRenderer>() : nullptr;
}

struct Built {
    GameObject* root = nullptr;
    CarVisual visual;
};

// The result points at objects in the scene of fx, so the fixture has to outlive it.
Built Build(test::SceneFixture& fx, int carIndex) {
    Built b;
    fx.Load([&](Scene& s) {
        b.root = s.CreateObject("car");
        b.visual = AddCarVisuals(s, *b.root, carIndex);
    });
    return b;
}

TEST(CarVisuals, EveryCarHasItsNamedPartsSharingItsMaterials) {
    const auto shapes = CarBodyShapes();
    ASSERT_EQ(shapes.size(), 16u);
    // Holds addresses, not contents: two cars drawn with one mesh object would leave the set short
    // of 16.
    std::set<const MeshData*> bodies;
    std::set<std::tuple<float, float, float>> colours;
    for (int car = 0; car < 16; ++car) {
        SCOPED_TRACE(car);
        test::SceneFixture fx;
        Built b = Build(fx, car);
        const CarVisual& v = b.visual;

        ASSERT_NE(v.body, nullptr);
        EXPECT_EQ(v.body->tag, "kuzov");
        EXPECT_EQ(v.body->parent(), b.root);
        MeshRenderer* body = RendererOf(v.body);
        ASSERT_TRUE(body && body->mesh && body->material());
        EXPECT_TRUE(ValidateMeshData(*body->mesh).empty());
        bodies.insert(body->mesh.get());
        colours.insert(
            {body->material()->color.r, body->material()->color.g, body->material()->color.b});

        ASSERT_NE(v.glass, nullptr);
        EXPECT_EQ(v.glass->name, "CarGlassMesh");
        MeshRenderer* glass = RendererOf(v.glass);
        ASSERT_TRUE(glass);
        // The slots have a fixed order that the checks below rely on: 0 is the see-through glass,
        // 1 the body paint, 2 the caliper material and 3 the rim material.
        ASSERT_EQ(glass->materials.size(), 4u);
        EXPECT_LT(glass->materials[0]->color.a, 1.0f);  // see-through
        EXPECT_EQ(glass->materials[1].get(), body->material());
        EXPECT_EQ(glass->materials[2].get(),
                  RendererOf(b.root->FindChild("Caliper_FL"))->material());
        // A wheel centre as high as the wheel's radius puts the bottom of the tyre at height 0.
        EXPECT_EQ(v.wheelRadius, v.wheelCentres[0].y);
        EXPECT_NEAR(v.wheelRadius, shapes[car].wheelRadius, 1e-4f);

        const char* names[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
        for (int w = 0; w < 4; ++w) {
            SCOPED_TRACE(names[w]);
            GameObject* wheel = v.wheels[w];
            ASSERT_NE(wheel, nullptr);
            EXPECT_EQ(wheel->name, names[w]);
            EXPECT_EQ(wheel->transform.position, v.wheelCentres[w]);
            // Even indices are left and the first two are front: w = 2 (Wheel_RL) must have x
            // below 0 and z not above 0.
            EXPECT_EQ(v.wheelCentres[w].x < 0, w % 2 == 0);  // left wheels on -X
            EXPECT_EQ(v.wheelCentres[w].z > 0, w < 2);       // front wheels ahead
            ASSERT_TRUE(RendererOf(wheel->FindChild("Tyre")));
            int shown = 0;
            for (int r = 0; r < kCarRimVariants; ++r) {
                GameObject* rim = wheel->FindChild("Rim_" + std::to_string(r));
                ASSERT_TRUE(RendererOf(rim));
                EXPECT_EQ(RendererOf(rim)->material(), glass->materials[3].get());
                // Turned, never mirrored: a mirroring matrix would cull the wheel's faces.
                EXPECT_GT(glm::determinant(glm::mat3(rim->WorldMatrix())), 0.0f);
                if (rim->activeSelf()) {
                    ++shown;
                    EXPECT_EQ(r, car % kCarRimVariants);
                }
            }
            EXPECT_EQ(shown, 1);
        }
        for (const char* lamp : {"Headlight_L", "Headlight_R", "BrakeLight_L", "BrakeLight_R"}) {
            MeshRenderer* r = RendererOf(b.root->FindChild(lamp));
            ASSERT_TRUE(r) << lamp;
            EXPECT_GT(r->material()->emission.r, 0.0f) << lamp;
        }
    }
    EXPECT_EQ(bodies.size(), 16u);
    EXPECT_EQ(colours.size(), 16u);
}

TEST(CarVisuals, AnIndexOutsideTheCarsBuildsCarZero) {
    test::SceneFixture ref;
    const MeshData* carZero = RendererOf(Build(ref, 0).visual.body)->mesh.get();
    // One step outside the range 0 to 15 on either side, then both ends of int.
    for (int bad : {-1, 16, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(bad);
        test::SceneFixture fx;
        Built b = Build(fx, bad);
        // The two cars stand in different scenes, so equal addresses mean that the mesh is one
        // shared object and not rebuilt for each scene.
        EXPECT_EQ(RendererOf(b.visual.body)->mesh.get(), carZero);
        EXPECT_TRUE(b.visual.wheels[0]->FindChild("Rim_0")->activeSelf());
        EXPECT_TRUE(fx.engine.log.Contains("Car visuals: no car " + std::to_string(bad) +
                                           ", showing car 0"));
    }
}

TEST(CarVisuals, RepaintingOneCarLeavesAnotherOfTheSameModelAlone) {
    test::SceneFixture fx;
    CarVisual a, b;
    fx.Load([&](Scene& s) {
        a = AddCarVisuals(s, *s.CreateObject("a"), 3);
        b = AddCarVisuals(s, *s.CreateObject("b"), 3);
    });
    const glm::vec4 before = RendererOf(b.body)->material()->color;
    // The paint is changed through the glass renderer and read back through the body, which works
    // only if both hold the same material object. The second car must keep its own.
    RendererOf(a.glass)->materials[1]->color = {0.1f, 0.9f, 0.1f, 1};
    EXPECT_EQ(RendererOf(a.body)->material()->color, glm::vec4(0.1f, 0.9f, 0.1f, 1));
    EXPECT_EQ(RendererOf(b.body)->material()->color, before);
}

}  // namespace
}  // namespace bd

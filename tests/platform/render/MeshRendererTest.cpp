/*
 * Checks that renderers share materials by pointer and expose their settings by field name. The
 * first test builds two renderers on one mesh and recolours a material both hold; the second reads
 * and writes fields through a Describer filled by Describe.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

TEST(MeshRenderer, RenderersSharingAMaterialSeeOneRecolour) {
    test::SceneFixture fx;
    MeshRenderer* body = nullptr;
    MeshRenderer* glass = nullptr;
    auto paint = MakeMaterial("Body", {1, 0, 0, 1});
    auto mesh = std::make_shared<const MeshData>(MakeBox({1, 1, 1}));
    fx.Load([&](Scene& s) {
        body = s.CreateObject("body")->AddComponent<MeshRenderer>(mesh, paint);
        glass = s.CreateObject("glass")->AddComponent<MeshRenderer>(
            mesh, MakeMaterial("Glass", {0.2f, 0.3f, 0.4f, 0.4f}));
        glass->materials.push_back(paint);
    });
    // The change is made after loading, through the test's own pointer, so it reaches both
    // renderers only if neither holds a copy.
    paint->color = {0, 0, 1, 1};
    EXPECT_EQ(body->material()->color, glm::vec4(0, 0, 1, 1));
    ASSERT_EQ(glass->materials.size(), 2u);
    EXPECT_EQ(glass->materials[1]->color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(glass->material()->name, "Glass");  // the first slot still draws the mesh
}

TEST(MeshRenderer, ShadowFlagsAndMaterialReachableByName) {
    test::SceneFixture fx;
    MeshRenderer* r = nullptr;
    fx.Load([&](Scene& s) { r = s.CreateObject("o")->AddComponent<MeshRenderer>(); });
    Describer d;
    r->Describe(d);
    EXPECT_EQ(ValueToInt(d.FindField("materialCount")->get()), 0);
    EXPECT_EQ(ValueToText(d.FindField("material")->get()), "");  // no material: no crash
    // The setter must report success, and the checks below confirm that it wrote to the renderer
    // itself.
    ASSERT_TRUE(d.FindField("castShadows")->set(Value(false)));
    ASSERT_TRUE(d.FindField("receiveShadows")->set(Value(false)));
    EXPECT_FALSE(r->castShadows);
    EXPECT_FALSE(r->receiveShadows);
}

}  // namespace
}  // namespace bd

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "support/WindowShot.h"

namespace bd {
namespace {

// An image that asks for a template's picture shows the template drawn from its own meshes,
// filling the image; before that, and where no picture can be drawn, it shows its colour.
TEST(TemplatePicture, AnImageShowsATemplateDrawnFromItsMeshes) {
    test::WindowShot shot = test::ShootScene([](Scene& s, test::FrameHook&) {
        s.engine().RegisterTemplate("RedBlock", [](Scene& t) {
            GameObject* block = t.CreateObject("RedBlock");
            block->AddComponent<MeshRenderer>(
                std::make_shared<const MeshData>(MakeBox({2.f, 1.f, 4.f})),
                MakeMaterial("Red", {0.9f, 0.05f, 0.05f, 1.f}));
            return block;
        });
        ui::MakeImage(s, "Picture", ui::At(Anchor::Center, 0, 0, 500, 200), {0, 1, 0, 1})
            ->templatePicture = "RedBlock";
    });
    const glm::ivec3 middle = shot.AtCanvas(640, 360);
    EXPECT_GT(middle.r, middle.g + 60) << "the block, lit red";
    EXPECT_LT(middle.g, 120) << "not the image's colour";
    // The backdrop round the block, not the image's colour.
    const glm::ivec3 corner = shot.AtCanvas(400, 270);
    EXPECT_LT(corner.g, 100);
    EXPECT_LT(corner.r, 100);
}

}  // namespace
}  // namespace bd

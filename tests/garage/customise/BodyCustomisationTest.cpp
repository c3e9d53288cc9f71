/*
 * Presses through the garage's customise screen and checks what materials, body colours and
 * presets do to the wallet, the store and the shown car. Each case builds its own run, so nothing
 * carries over to the next. Values the car should come up with have to be written to the store
 * before Start, because Start loads the garage. Tests of a lasting purchase go on to a driving
 * scene and back, so the look has to survive the car being made again.
 */
#include <gtest/gtest.h>

#include <string>

#include "garage/body/BodyColorSwitch.h"
#include "garage/body/BodyColorshop.h"
#include "garage/body/CarMaterialSelect.h"
#include "garage/customise/CustomiseSupport.h"
#include "garage/paint/ColorMath.h"
#include "platform/carkit/BodyColorHolder.h"

namespace bd {
namespace {

using test::CallOp;
using test::CustomiseRun;

// A material has a threshold the wallet must reach and a smaller charge that is then taken.
// Material 3 is refused at 999, while 1000 buys it and leaves 667, a charge of 333. Material 1
// takes 166 out of 500, and material 0 goes through with an empty wallet.
TEST(CarMaterialSelect, MaterialsNeedTheirThresholdAndTakeTheirCharge) {
    struct Case {
        int material, money;
        bool bought;
        int left;
    };
    const Case cases[] = {{3, 999, false, 999},
                          {3, 1000, true, 667},
                          {1, 500, true, 334},
                          {6, 1999, false, 1999},
                          {0, 0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "material " << c.material << ", money " << c.money);
        CustomiseRun r;
        // Index 4 is not among the materials pressed, so finding it afterwards shows that a
        // refused purchase left the stored choice alone.
        r.store().WriteInt("CarMaterial0", 4);
        r.Start(c.money);
        r.Press("MaterialsTab");
        r.Press("Material" + std::to_string(c.material));
        EXPECT_EQ(r.Money(), c.left);
        EXPECT_EQ(r.store().ReadInt("CarMaterial0"), c.bought ? c.material : 4);
        EXPECT_EQ(r.Shown("EarnWindow"), !c.bought);
    }
}

TEST(CarMaterialSelect, EachMaterialLooksItsOwnAndComesBackWithTheCar) {
    CustomiseRun r;
    // The wallet has to last for the whole loop: a refused material would leave the previous look
    // on the body and fail the comparison of names.
    r.Start(100000);
    const glm::vec4 colour = r.MaterialOf("Body").color;
    std::vector<std::string> looks;
    for (int m = 0; m < 7; ++m) {
        r.Press("MaterialsTab");
        r.Press("Material" + std::to_string(m));
        const Material& body = r.MaterialOf("Body");
        EXPECT_EQ(body.color, colour);  // a material keeps the paint
        looks.push_back(body.name);
        // The bound leaves out the name just pushed, so the body is compared with the earlier
        // materials and not with itself. On the first pass there is nothing to compare.
        for (std::size_t k = 0; k + 1 < looks.size(); ++k) {
            EXPECT_NE(looks[k], body.name);
        }
    }
    r.Press("Material5");  // carbon
    r.DriveAndReturn();
    const Material& body = r.MaterialOf("Body");
    EXPECT_EQ(body.name, "Carbon");
    EXPECT_EQ(body.pattern, SurfacePattern::Weave);
    EXPECT_EQ(body.color, colour);
}

// The materials run from 0 to 6, so 7 is the first index past the end. For such a number the body
// keeps the name it has without a material, "Body".
TEST(CarMaterialSelect, AStoredIndexWithoutAMaterialChangesNothing) {
    for (int stored : {-3, 7, 8, 1 << 30}) {
        SCOPED_TRACE(stored);
        CustomiseRun r;
        r.store().WriteInt("CarMaterial0", stored);
        r.Start(0);
        EXPECT_EQ(r.MaterialOf("Body").name, "Body");
    }
}

TEST(BodyColorSwitch, ACarWithoutABoughtColourKeepsItsOwnAndDeclineReturnsToIt) {
    CustomiseRun r;
    r.Start(0, 6);
    auto& body = r.Get<BodyColorSwitch>();
    // Colour keys that are absent and read as zeros would give opaque black, so the car must not
    // come up in it.
    EXPECT_NE(paint::HexOf(r.MaterialOf("Body").color), "000000FF");
    const glm::vec4 shown = r.MaterialOf("Body").color;
    // This colour is not bought, so Decline has to return to the colour the car came with and not
    // to a stored one.
    body.SwithcColor(0.1f, 0.9f, 0.1f);
    body.Decline();
    EXPECT_EQ(r.MaterialOf("Body").color, shown);
}

// The other parts are read before the change and compared exactly, so paint that spread beyond the
// body would show.
TEST(BodyColorSwitch, PaintingTheBodyLeavesGlassCalipersAndRimsAlone) {
    CustomiseRun r;
    r.Start(0);
    const glm::vec4 glass = r.MaterialOf("CarGlassMesh").color;
    const glm::vec4 caliper = r.MaterialOf("Caliper_FL").color;
    const glm::vec4 rim = r.MaterialOf("Rim_0").color;
    r.Get<BodyColorSwitch>().SwithcColor(0.f, 0.f, 1.f);
    EXPECT_EQ(r.MaterialOf("Body").color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(r.MaterialOf("CarGlassMesh").color, glass);
    EXPECT_EQ(r.MaterialOf("Caliper_FL").color, caliper);
    EXPECT_EQ(r.MaterialOf("Rim_0").color, rim);
}

// The garage open on the presets tab.
struct Presets : CustomiseRun {
    // Null until Open has run. It points into the garage scene loaded there, so use it before the
    // run leaves for another scene.
    BodyColorshop* shop = nullptr;
    void Open(int money) {
        Start(money);
        Press("PresetsTab");
        shop = &Get<BodyColorshop>();
    }
};

TEST(BodyColorshop, ABoughtPresetComesBackOpaqueAfterAReload) {
    Presets p;
    p.Open(1000);
    // Copied by value, so it can still be compared after the scene that holds the shop has been
    // left.
    const glm::vec4 preset = p.shop->colors[6];
    p.Press("PresetButton6");
    // The preset's own alpha is not used: the body gets its red, green and blue with alpha 1, here
    // in the preview and again after the reload.
    EXPECT_EQ(p.MaterialOf("Body").color, glm::vec4(glm::vec3(preset), 1.f));
    p.Press("PresetApply");
    // The confirmation lies over the apply button; the operation run again still asks once.
    EXPECT_FALSE(p.Object("PresetApply")->GetComponent<Button>()->Press());
    test::CallOp(*p.shop, "ApplyChanges", Value(true));
    p.Press("PresetFinalAccept");
    // One price is gone although ApplyChanges ran twice before the accept.
    EXPECT_EQ(p.Money(), 1000 - p.shop->ChangePrice);
    EXPECT_TRUE(p.Shown("PresetBought"));
    EXPECT_FLOAT_EQ(p.store().ReadFloat("0bodyblue"), preset.b);
    p.DriveAndReturn();
    EXPECT_EQ(p.MaterialOf("Body").color, glm::vec4(glm::vec3(preset), 1.f));
}

// Ten is below the price, so apply leads to the shortage window instead of the confirmation. As
// nothing was bought, decline has to restore the colour read before the preview.
TEST(BodyColorshop, DeclineBringsTheBoughtColourBackAndShortMoneyKeepsThePreview) {
    Presets p;
    p.Open(10);
    const glm::vec4 own = p.MaterialOf("Body").color;
    p.Press("PresetButton2");
    p.Press("PresetApply");
    EXPECT_TRUE(p.Shown("CustomizeShort"));
    EXPECT_FALSE(p.Shown("PresetConfirm"));
    EXPECT_NE(p.MaterialOf("Body").color, own);  // the preview stays
    p.Press("CustomizeShortClose");
    p.Press("PresetDecline");
    EXPECT_EQ(p.MaterialOf("Body").color, own);
}

TEST(BodyColorshop, ThePresetButtonsLiveOnlyWhileThePanelShows) {
    Presets p;
    p.Open(0);
    EXPECT_EQ(p.shop->buttons.size(), p.shop->colors.size());
    EXPECT_GE(p.shop->colors.size(), 12u);
    p.Press("VinylsTab");  // hides the presets panel
    EXPECT_TRUE(p.shop->buttons.empty());
    EXPECT_EQ(p.Object("PresetButton0"), nullptr);
    p.Press("PresetsTab");
    EXPECT_EQ(p.shop->buttons.size(), p.shop->colors.size());
    // Counting by name prefix in the scene finds buttons left over from the first showing, which
    // the shop's own list would not reveal. Destroyed objects may still be listed, so they are
    // skipped.
    int made = 0;
    for (const auto& o : p.scene().objects())
        made += o->name.rfind("PresetButton", 0) == 0 && !o->destroyed();
    EXPECT_EQ(made, static_cast<int>(p.shop->colors.size()));
}

// With a second object tagged Player, one purchase could be handled twice. Paint takes 200 and
// material 3 takes 333, so 10000 must end at 9467.
TEST(CarPaint, OnlyTheCarsRootCarriesPlayerSoOnePurchaseTakesOnePrice) {
    CustomiseRun r;
    r.Start(10000);
    int tagged = 0;
    for (const auto& o : r.scene().objects()) tagged += o->tag == "Player" && !o->destroyed();
    EXPECT_EQ(tagged, 1);
    r.Press("PaintTab");
    r.Press("PaintBuyBody");
    r.Press("MaterialsTab");
    r.Press("Material3");
    EXPECT_EQ(r.Money(), 10000 - 200 - 333);
}

}  // namespace
}  // namespace bd

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/RewardsTestSupport.h"

namespace bd {
namespace {

using test::RewardsRun;

bool Inside(const CanvasBox& inner, const CanvasBox& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool Overlap(const CanvasBox& a, const CanvasBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

void Collect(GameObject& o, std::vector<Widget*>& out) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components()) {
        if (!c->IsActiveAndEnabled()) continue;
        auto* text = dynamic_cast<Text*>(c.get());
        if (dynamic_cast<Button*>(c.get()) || (text && !text->text.empty()))
            out.push_back(static_cast<Widget*>(c.get()));
    }
    for (GameObject* child : o.children()) Collect(*child, out);
}

// Every text and button of an open reward panel lies on the canvas, and no two of them cross:
// they are apart, or one sits wholly on the other (a claim button over its reward).
class RewardPanelLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(RewardPanelLayout, NothingOnThePanelCrossesAnythingElse) {
    RewardsRun run;
    // Every claim offered, so the panels show all they can.
    for (const char* counter : {"LevelNum", "LevelStuntsNum", "SpeedPointNum", "CarsOpenedNum"})
        run.store().WriteInt(counter, 20);
    run.store().WriteInt("Insta", 2);
    run.Load("Garage");
    const std::string panel = GetParam();
    run.Object(panel)->SetActive(true);
    run.fx.Frames(2);
    std::vector<Widget*> shown;
    Collect(*run.Object(panel), shown);
    ASSERT_GE(shown.size(), 4u);
    const CanvasBox canvas{0, 0, kCanvasWidth, kCanvasHeight};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const CanvasBox a = Resolve(shown[i]->rect);
        EXPECT_TRUE(Inside(a, canvas)) << shown[i]->gameObject().name;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const CanvasBox b = Resolve(shown[j]->rect);
            EXPECT_FALSE(Overlap(a, b) && !Inside(a, b) && !Inside(b, a))
                << shown[i]->gameObject().name << " crosses " << shown[j]->gameObject().name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, RewardPanelLayout,
                         ::testing::Values("QuestPanel", "SpinPanel", "DailyRewardPanel",
                                           "FreeSpinWindow"));

}  // namespace
}  // namespace bd

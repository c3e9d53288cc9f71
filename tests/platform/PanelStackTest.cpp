#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/PanelStack.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/WidgetHit.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Two dialogs made in one order and shown in the other, a dialog opened inside the second, and
// a bar and a button on no dialog, made last.
struct Stack {
    test::SceneFixture fx;
    GameObject *older = nullptr, *newer = nullptr, *inner = nullptr;
    Button *olderButton = nullptr, *newerButton = nullptr, *innerButton = nullptr,
           *barButton = nullptr;
    std::vector<std::string> pressed;

    Stack() {
        fx.Load([this](Scene& s) {
            const UiRect r = ui::At(Anchor::Center, 0, 0, 400, 300);
            newer = &ui::MakeDialog(s, "Newer", r, {0, 0, 0, 1})->gameObject();
            older = &ui::MakeDialog(s, "Older", r, {0, 0, 0, 1})->gameObject();
            inner = &ui::MakeDialog(s, "Inner", r, {0, 0, 0, 1}, newer)->gameObject();
            newerButton = Make(s, "NewerButton", newer);
            olderButton = Make(s, "OlderButton", older);
            innerButton = Make(s, "InnerButton", inner);
            GameObject* bar = &ui::MakePanel(s, "Bar", r, {0, 0, 0, 1})->gameObject();
            barButton = Make(s, "BarButton", bar);
            for (GameObject* o : {newer, older, inner}) o->SetActive(false);
        });
    }
    Button* Make(Scene& s, const std::string& name, GameObject* parent) {
        Button* b = ui::MakeButton(s, name, name, ui::At(Anchor::Center, 0, 0, 100, 50), parent);
        b->AddListener([this, name] { pressed.push_back(name); });
        return b;
    }
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (Widget* w : ui::ShownWidgets(fx.scene())) names.push_back(w->gameObject().name);
        return names;
    }
    std::string Top() {
        Panel* p = ui::TopDialog(fx.scene());
        return p ? p->gameObject().name : "none";
    }
};

TEST(PanelStack, WithNoDialogOpenEverythingDrawsInSceneOrderAndTakesInput) {
    Stack st;
    EXPECT_EQ(st.Drawn(), (std::vector<std::string>{"Bar", "BarButton"}));
    EXPECT_EQ(st.Top(), "none");
    EXPECT_TRUE(st.barButton->Press());
}

TEST(PanelStack, TheDialogShownLastLiesOnTopWhateverOrderTheyWereMadeIn) {
    Stack st;
    st.older->SetActive(true);
    st.newer->SetActive(true);
    EXPECT_EQ(st.Drawn(), (std::vector<std::string>{"Bar", "BarButton", "Older", "OlderButton",
                                                    "Newer", "NewerButton"}));
    EXPECT_EQ(st.Top(), "Newer");
    EXPECT_FALSE(st.barButton->Press()) << "made after the dialogs, yet under them";
    EXPECT_FALSE(st.olderButton->Press());
    EXPECT_TRUE(st.newerButton->Press());

    // Showing the older one again lifts it over the other.
    st.older->SetActive(false);
    st.older->SetActive(true);
    EXPECT_EQ(st.Top(), "Older");
    EXPECT_FALSE(st.newerButton->Press());
    EXPECT_TRUE(st.olderButton->Press());

    // Closing the top one hands the input back to the one under it, then to the rest.
    st.older->SetActive(false);
    EXPECT_TRUE(st.newerButton->Press());
    st.newer->SetActive(false);
    EXPECT_TRUE(st.barButton->Press());
    EXPECT_EQ(st.pressed,
              (std::vector<std::string>{"NewerButton", "OlderButton", "NewerButton", "BarButton"}));
}

TEST(PanelStack, ADialogOpenedInsideAnotherLiesOverItAndRisesWithIt) {
    Stack st;
    st.newer->SetActive(true);
    st.inner->SetActive(true);
    EXPECT_EQ(st.Top(), "Inner");
    EXPECT_FALSE(st.newerButton->Press()) << "its parent dialog lies under it";
    EXPECT_TRUE(st.innerButton->Press());

    // The older dialog shown later lies over both; showing the parent again lifts both back.
    st.older->SetActive(true);
    EXPECT_EQ(st.Top(), "Older");
    st.newer->SetActive(false);
    st.newer->SetActive(true);
    EXPECT_EQ(st.Top(), "Inner");
    const auto drawn = st.Drawn();
    EXPECT_EQ(std::vector<std::string>(drawn.end() - 4, drawn.end()),
              (std::vector<std::string>{"Newer", "NewerButton", "Inner", "InnerButton"}));
}

TEST(PanelStack, AShortcutUnderADialogLeavesTheKeyToTheDialogsOwnButton) {
    Stack st;
    // The button under the top dialog comes first in scene order, so it would see the key first.
    for (Button* b : {st.barButton, st.newerButton, st.olderButton}) b->shortcut = "escape";
    st.newer->SetActive(true);
    st.older->SetActive(true);
    st.fx.engine.input.SetKey("escape", true);
    st.fx.Frames(1);
    st.fx.engine.input.SetKey("escape", false);
    st.fx.Frames(1);
    EXPECT_EQ(st.pressed, std::vector<std::string>{"OlderButton"});
}

}  // namespace
}  // namespace bd

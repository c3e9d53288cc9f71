#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/Reflection.h"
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

// The scene keeps its drawing order and top dialog between changes of what it shows; these hold
// the kept ones to what a fresh look gives at that moment.

TEST(PanelStack, TheKeptTopDialogFollowsShowsHidesDestroysAndReparenting) {
    Stack st;
    Scene& s = st.fx.scene();
    st.older->SetActive(true);
    EXPECT_EQ(st.Top(), "Older");
    // Made and shown inside a hidden parent: not open until the parent is shown.
    GameObject* hiddenParent = s.CreateObject("HiddenParent");
    hiddenParent->SetActive(false);
    GameObject* late = &ui::MakeDialog(s, "Late", {}, {0, 0, 0, 1}, hiddenParent)->gameObject();
    Button* lateButton = st.Make(s, "LateButton", late);
    EXPECT_EQ(st.Top(), "Older");
    EXPECT_FALSE(lateButton->Press());
    hiddenParent->SetActive(true);
    EXPECT_EQ(st.Top(), "Late");
    EXPECT_TRUE(lateButton->Press());
    EXPECT_FALSE(st.olderButton->Press());

    // Moved under a hidden object it closes; moved back it lies on top again.
    late->SetParent(st.newer);
    EXPECT_EQ(st.Top(), "Older");
    late->SetParent(hiddenParent);
    EXPECT_EQ(st.Top(), "Late");
    // Moved into an open dialog it opens inside it, over it.
    st.newer->SetActive(true);
    EXPECT_EQ(st.Top(), "Newer");
    late->SetParent(st.newer);
    EXPECT_EQ(st.Top(), "Late") << "shown before the dialog it went into, yet a part of it now";

    // Destroyed, it stops taking the input at once, and so does its parent dialog when freed.
    s.Destroy(late);
    EXPECT_EQ(st.Top(), "Newer");
    EXPECT_TRUE(st.newerButton->Press());
    s.Destroy(st.newer);
    st.fx.Frames(1);
    EXPECT_EQ(st.Top(), "Older");
    EXPECT_TRUE(st.olderButton->Press());
    st.older->SetActive(false);
    EXPECT_EQ(st.Top(), "none");
    EXPECT_TRUE(st.barButton->Press());
}

TEST(PanelStack, APanelMadeADialogOrTurnedOffWhileShownChangesTheTopAtOnce) {
    Stack st;
    Panel* bar = st.fx.scene().Find("Bar")->GetComponent<Panel>();
    EXPECT_EQ(st.Top(), "none");
    bar->SetModal(true);
    EXPECT_EQ(st.Top(), "Bar");
    bar->SetModal(false);
    EXPECT_EQ(st.Top(), "none");

    // A script writes the field.
    Describer d;
    bar->Describe(d);
    ASSERT_TRUE(d.FindField("modal")->set(Value(true)));
    EXPECT_EQ(st.Top(), "Bar");
    st.older->SetActive(true);
    EXPECT_EQ(st.Top(), "Older");

    // A dialog whose panel is turned off is no dialog: its buttons belong to the layer under it.
    st.older->GetComponent<Panel>()->SetEnabled(false);
    EXPECT_EQ(st.Top(), "Bar");
    EXPECT_FALSE(st.olderButton->Press());
    EXPECT_TRUE(st.barButton->Press());
}

TEST(PanelStack, AHeldButtonIsLetGoOfInTheFrameADialogOpensOverIt) {
    Stack st;
    int ups = 0;
    st.barButton->onUp.AddListener([&ups] { ++ups; });
    ASSERT_TRUE(st.barButton->PressDown());
    st.fx.Frames(3);
    EXPECT_TRUE(st.barButton->held());
    st.older->SetActive(true);
    st.fx.Frames(1);
    EXPECT_FALSE(st.barButton->held());
    EXPECT_EQ(ups, 1);
}

TEST(PanelStack, EachSceneKeepsItsOwnTopDialog) {
    test::SceneFixture fx;
    Button* first = nullptr;
    fx.Load([&first](Scene& s) {
        ui::MakeDialog(s, "Pause", {}, {0, 0, 0, 1});
        first = ui::MakeButton(s, "Under", "Under", {});
    });
    EXPECT_FALSE(first->Press());
    Button* second = nullptr;
    GameObject* results = nullptr;
    fx.Load(
        [&](Scene& s) {
            results = &ui::MakeDialog(s, "Results", {}, {0, 0, 0, 1})->gameObject();
            results->SetActive(false);
            second = ui::MakeButton(s, "Drive", "Drive", {});
        },
        "Second");
    EXPECT_EQ(ui::TopDialog(fx.scene()), nullptr) << "the last scene's dialog went with it";
    EXPECT_TRUE(second->Press());
    results->SetActive(true);
    EXPECT_FALSE(second->Press());
}

TEST(PanelStack, TheKeptDrawingOrderAndTopDialogMatchAFreshLookThroughRandomChanges) {
    Stack st;
    Scene& s = st.fx.scene();
    std::mt19937 rng(18);
    auto pick = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    auto alive = [&s] {
        std::vector<GameObject*> out;
        for (const auto& o : s.objects())
            if (!o->destroyed()) out.push_back(o.get());
        return out;
    };
    int made = 0;
    for (int step = 0; step < 600; ++step) {
        const auto objects = alive();
        GameObject* o = objects[pick(objects.size())];
        Panel* panel = o->GetComponent<Panel>();
        switch (pick(8)) {
            case 0: {
                GameObject* parent = pick(3) ? o : nullptr;
                const std::string name = "Made" + std::to_string(made++);
                GameObject* d = &(pick(2) ? ui::MakeDialog(s, name, {}, {0, 0, 0, 1}, parent)
                                          : ui::MakePanel(s, name, {}, {0, 0, 0, 1}, parent))
                                     ->gameObject();
                st.Make(s, name + "Button", d);
                break;
            }
            case 1:
            case 2:
                o->SetActive(!o->activeSelf());
                break;
            case 3:
                o->SetParent(pick(3) ? objects[pick(objects.size())] : nullptr);
                break;
            case 4:
                if (panel) panel->SetEnabled(!panel->enabled());
                break;
            case 5:
                if (panel) panel->SetModal(!panel->modal());
                break;
            case 6:
                if (objects.size() > 6 && pick(2) == 0) s.Destroy(o);
                break;
            default:
                st.fx.Frames(1);
                break;
        }
        // What the scene kept, then what a fresh look finds.
        const std::vector<Widget*> kept = ui::ShownWidgets(s);
        const Panel* keptTop = ui::TopDialog(s);
        std::vector<std::pair<const GameObject*, bool>> takes;
        for (const auto& object : s.objects())
            if (object->GetComponent<Button>() && !object->destroyed())
                takes.emplace_back(object.get(), ui::TakesInput(*object));
        s.CanvasChanged();
        const std::vector<Widget*> shown = ui::ShownWidgets(s);
        ASSERT_EQ(kept, shown) << "step " << step;
        const Panel* drawnTop = ui::TopDialog(shown);
        ASSERT_EQ(keptTop, drawnTop) << "step " << step;
        for (const auto& [object, took] : takes)
            ASSERT_EQ(took, !drawnTop || ui::DialogOf(*object) == drawnTop)
                << "step " << step << ", " << object->name;
    }
}

}  // namespace
}  // namespace bd

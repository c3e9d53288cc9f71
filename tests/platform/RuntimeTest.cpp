/*
 * Checks the life of objects and components: hook order, hiding, deferred destruction, lookups,
 * templates and parent transforms. In the lifecycle tests a Probe writes "id:hook" into a vector
 * owned by the test, which loads a scene, acts on it and compares the vector. Loading runs a first
 * frame once the builder returns, so tests that study a later step clear the journal first. Some
 * effects come at once, inside SetActive or Destroy, and others only when a frame is stepped, so
 * where a check stands between those calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Records every hook it sees into a shared journal.
class Probe : public Component {
    BD_COMPONENT(Probe)
  public:
    // The journal is borrowed, not owned, and must outlive every hook that still writes to it. The
    // id tells probes apart when several share one journal.
    explicit Probe(std::vector<std::string>* journal, std::string id = "p")
        : journal_(journal), id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_->push_back(id_ + ":" + hook); }
    std::vector<std::string>* journal_;
    std::string id_;
};

TEST(Runtime, HooksRunInFrameOrderAndBuilderWiringPrecedesAwake) {
    // Declared before the fixture and so destroyed after it, which keeps the probe's pointer valid
    // for any hook that runs while the scene is torn down.
    std::vector<std::string> journal;
    test::SceneFixture fx;
    fx.Load([&](Scene& s) {
        s.CreateObject("a")->AddComponent<Probe>(&journal, "a");
        // Nothing runs while the builder is still wiring the scene.
        EXPECT_TRUE(journal.empty());
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                                 "a:LateUpdate", "a:OnGUI"}));
}

TEST(Runtime, HidingAnObjectDisablesItsChildrenAndShowingAgainDoesNotRestart) {
    std::vector<std::string> journal;
    test::SceneFixture fx;
    GameObject* parent = nullptr;
    fx.Load([&](Scene& s) {
        parent = s.CreateObject("parent");
        // The probe sits on the child while only the parent is toggled, so its hooks come from the
        // state it inherits.
        s.CreateObject("child", parent)->AddComponent<Probe>(&journal, "c");
    });
    journal.clear();
    parent->SetActive(false);
    // No frame has been stepped yet: OnDisable runs inside SetActive.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable"}));
    fx.Frames(1);
    EXPECT_EQ(journal.size(), 1u) << "a hidden component gets no updates";
    parent->SetActive(true);
    fx.Frames(1);
    // Neither Awake nor Start appears a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:Update",
                                                 "c:LateUpdate", "c:OnGUI"}));
}

TEST(Runtime, ObjectCreatedHiddenAwakesWhenFirstShown) {
    std::vector<std::string> journal;
    test::SceneFixture fx;
    GameObject* panel = nullptr;
    fx.Load([&](Scene& s) {
        panel = s.CreateObject("panel");
        panel->AddComponent<Probe>(&journal, "p");
        // Hidden while the builder is still running, before Awake could run. OnDisable is not
        // noted either, since the probe was never enabled.
        panel->SetActive(false);
    });
    EXPECT_TRUE(journal.empty());
    panel->SetActive(true);
    // Start is missing because it waits for a frame, while Awake and OnEnable run inside
    // SetActive.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

// Hides its own object as soon as it is shown (a panel that closes itself at once).
class HideOnEnable : public Component {
    BD_COMPONENT(HideOnEnable)
  public:
    // This calls SetActive again while the outer SetActive(true) is still enabling components, so
    // the outer call has to notice the change before it goes on to the next one.
    void OnEnable() override { gameObject().SetActive(false); }
};

TEST(Runtime, AComponentThatHidesItsObjectInOnEnableLeavesTheOthersThereHidden) {
    std::vector<std::string> journal;
    test::SceneFixture fx;
    GameObject* panel = nullptr;
    fx.Load([&](Scene& s) {
        panel = s.CreateObject("panel");
        // Must be added before the probe, so that the object is already hidden when the probe's
        // turn comes.
        panel->AddComponent<HideOnEnable>();
        panel->AddComponent<Probe>(&journal, "after");
        panel->SetActive(false);
    });
    panel->SetActive(true);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(panel->GetComponent<Probe>()->IsActiveAndEnabled());
    fx.Frames(1);
    EXPECT_TRUE(journal.empty()) << "a component on the hidden object neither wakes nor updates";
}

TEST(Runtime, DestroyIsDeferredToTheEndOfTheFrame) {
    std::vector<std::string> journal;
    test::SceneFixture fx;
    GameObject* o = nullptr;
    fx.Load([&](Scene& s) { o = s.CreateObject("o"); });
    o->AddComponent<Probe>(&journal, "o");
    journal.clear();
    fx.scene().Destroy(o);
    // Destroy works in two stages. OnDisable runs and lookups stop finding the object at once,
    // while OnDestroy and the removal from the scene's list wait for the frame below.
    EXPECT_EQ(journal, (std::vector<std::string>{"o:OnDisable"}));
    EXPECT_EQ(fx.scene().Find("o"), nullptr) << "a destroyed object is no longer found";
    fx.Frames(1);
    EXPECT_EQ(journal.back(), "o:OnDestroy");
    EXPECT_EQ(fx.scene().objects().size(), 0u);
}

TEST(Runtime, AComponentTakenOffStopsAtOnceAndGoesAtTheEndOfTheFrame) {
    std::vector<std::string> journal;
    test::SceneFixture fx;
    GameObject* o = nullptr;
    Probe* taken = nullptr;
    fx.Load([&](Scene& s) {
        o = s.CreateObject("o");
        o->AddComponent<Probe>(&journal, "kept");
        taken = o->AddComponent<Probe>(&journal, "taken");
    });
    int resumed = 0;
    // The lambda captures nothing and takes the counter as a parameter on purpose. Parameters are
    // copied into the coroutine's own frame, whereas captures would stay in the temporary lambda,
    // which is gone once this statement ends, before the routine resumes.
    taken->StartRoutine("wait", [](int* n) -> Routine {
        for (;;) {
            // Waiting comes first because StartRoutine runs the body up to its first wait;
            // counting before it would leave resumed at 1 even if the routine were stopped
            // properly.
            co_await NextFrame{};
            ++*n;
        }
    }(&resumed));
    journal.clear();
    fx.scene().Destroy(taken);
    fx.scene().Destroy(taken);  // twice is once
    EXPECT_EQ(journal, (std::vector<std::string>{"taken:OnDisable"}));
    EXPECT_NE(o->GetComponent<Probe>(), taken) << "a component taken off is no longer found";
    fx.Frames(2);
    EXPECT_EQ(resumed, 0) << "its routines stopped with it";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "taken:OnDestroy"), 1);
    // Two updates in two frames show that the other component on the object is not disturbed.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept:Update"), 2);
    EXPECT_EQ(o->components().size(), 1u);
    EXPECT_EQ(fx.scene().FindObjectsOfType<Probe>(true).size(), 1u);
    // Taking one off and its object in the same frame frees each once.
    auto* last = o->AddComponent<Probe>(&journal, "last");
    // The component is now due to go both by itself and with its object, yet OnDestroy must run
    // only once.
    fx.scene().Destroy(last);
    fx.scene().Destroy(o);
    fx.Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "last:OnDestroy"), 1);
    EXPECT_EQ(fx.scene().objects().size(), 0u);
}

TEST(Runtime, LookupsByTagTypeAndName) {
    test::SceneFixture fx;
    std::vector<std::string> journal;
    fx.Load([&](Scene& s) {
        auto* car = s.CreateObject("0_Car");
        car->tag = "Player";
        auto* hidden = s.CreateObject("hidden");
        hidden->AddComponent<Probe>(&journal);
        hidden->SetActive(false);
    });
    Scene& s = fx.scene();
    EXPECT_EQ(s.FindWithTag("Player")->name, "0_Car");
    EXPECT_EQ(s.FindObjectOfType<Probe>(), nullptr) << "hidden objects are skipped by default";
    EXPECT_NE(s.FindObjectOfType<Probe>(true), nullptr);
    // The defaults differ: Find by name includes hidden objects unless passed false, while
    // FindObjectOfType leaves them out unless passed true.
    EXPECT_NE(s.Find("hidden"), nullptr);
    EXPECT_EQ(s.Find("hidden", false), nullptr);
}

TEST(Runtime, TemplatesInstantiateAtThePlaceGivenAndUnknownNamesLog) {
    test::SceneFixture fx;
    // Templates are registered with the engine, here before a scene exists. The function only
    // creates the object; Instantiate puts it in place afterwards.
    fx.engine.RegisterTemplate("Cone", [](Scene& s) { return s.CreateObject("Cone"); });
    fx.Load([](Scene&) {});
    GameObject* cone = fx.engine.Instantiate(fx.scene(), "Cone", {1, 2, 3}, EulerDegrees(0, 90, 0));
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->transform.position, glm::vec3(1, 2, 3));
    // An unknown name gives null and a log line, so callers have to check the result.
    EXPECT_EQ(fx.engine.Instantiate(fx.scene(), "Nope", {}, {}), nullptr);
    EXPECT_TRUE(fx.engine.log.Contains("No template named 'Nope'"));
}

TEST(Runtime, WorldTransformsFollowParents) {
    test::SceneFixture fx;
    fx.Load([](Scene&) {});
    GameObject* parent = fx.scene().CreateObject("parent");
    GameObject* child = fx.scene().CreateObject("child", parent);
    parent->transform.position = {10, 0, 0};
    parent->transform.rotation = EulerDegrees(0, 90, 0);
    child->transform.position = {0, 0, 1};
    // A turn of 90 degrees about y takes the child's local (0, 0, 1) to (1, 0, 0); adding the
    // parent's (10, 0, 0) gives (11, 0, 0).
    glm::vec3 p = child->WorldPosition();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // The world position has to be taken back through the parent's transform: for the world origin
    // the local position becomes (0, 0, -10), which the parent turns into (-10, 0, 0) and then
    // shifts by 10.
    child->SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(child->WorldPosition()), 0, 1e-5);
}

}  // namespace
}  // namespace bd

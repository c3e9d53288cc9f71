// The scene keeps lists beside its components (who has which per-frame hook, who waits for its
// Start, the components of each type asked for). These tests hold them to what a walk over the
// whole scene in order would do.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

using Journal = std::vector<std::string>;

// Notes its Start and runs an action there.
class Starter : public Component {
    BD_COMPONENT(Starter)
  public:
    Starter(Journal* journal, std::string id, std::function<void()> onStart = {})
        : journal_(journal), id_(std::move(id)), onStart_(std::move(onStart)) {}
    void Start() override {
        journal_->push_back(id_);
        if (onStart_) onStart_();
    }

  private:
    Journal* journal_;
    std::string id_;
    std::function<void()> onStart_;
};

// Updates through a base: the derived type declares no hook of its own.
class UpdatingBase : public Component {
    BD_COMPONENT(UpdatingBase)
  public:
    explicit UpdatingBase(Journal* journal) : journal_(journal) {}
    void Update() override { journal_->push_back(TypeName()); }

  private:
    Journal* journal_;
};

class DerivedWithoutHooks : public UpdatingBase {
    BD_COMPONENT(DerivedWithoutHooks)
  public:
    using UpdatingBase::UpdatingBase;
};

// Adds another updater to its object during its first Update.
class Spawner : public Component {
    BD_COMPONENT(Spawner)
  public:
    explicit Spawner(Journal* journal) : journal_(journal) {}
    void Update() override {
        journal_->push_back("spawner");
        if (!spawned_) gameObject().AddComponent<UpdatingBase>(journal_);
        spawned_ = true;
    }

  private:
    Journal* journal_;
    bool spawned_ = false;
};

class Marker : public Component {
    BD_COMPONENT(Marker)
};

TEST(SceneLists, StartsFollowSceneOrderAsAWalkOverTheSceneWould) {
    Journal journal;
    test::SceneFixture fx;
    GameObject *early = nullptr, *late = nullptr;
    fx.Load([&](Scene& s) {
        early = s.CreateObject("early");
        early->AddComponent<Starter>(&journal, "early");
        early->SetActive(false);
        s.CreateObject("b")->AddComponent<Starter>(&journal, "b", [&] {
            early->SetActive(true);  // comes before b: the walk has passed it
            late->SetActive(true);   // comes after b: the walk still reaches it
        });
        late = s.CreateObject("late");
        late->AddComponent<Starter>(&journal, "late", [&] {
            // Added during the pass: starts in the next frame.
            late->AddComponent<Starter>(&journal, "added");
        });
        late->SetActive(false);
    });
    EXPECT_EQ(journal, (Journal{"b", "late"}));
    fx.Frames(1);
    EXPECT_EQ(journal, (Journal{"b", "late", "early", "added"}));
    fx.Frames(2);
    EXPECT_EQ(journal.size(), 4u) << "each component starts once";
}

TEST(SceneLists, AComponentHiddenBeforeItsStartStartsWhenShownAgain) {
    Journal journal;
    test::SceneFixture fx;
    GameObject* o = nullptr;
    fx.Load([&](Scene& s) { o = s.CreateObject("o"); });
    o->AddComponent<Starter>(&journal, "o");
    o->SetActive(false);
    fx.Frames(2);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    fx.Frames(1);
    EXPECT_EQ(journal, (Journal{"o"}));
}

TEST(SceneLists, HooksDeclaredInABaseAreCalledAndAddedComponentsWaitAFrame) {
    Journal journal;
    test::SceneFixture fx;
    fx.Load([&](Scene& s) {
        GameObject* o = s.CreateObject("o");
        o->AddComponent<Spawner>(&journal);
        o->AddComponent<DerivedWithoutHooks>(&journal);
    });
    // First frame: the spawner adds an updater, which has not started yet.
    EXPECT_EQ(journal, (Journal{"spawner", "DerivedWithoutHooks"}));
    journal.clear();
    fx.Frames(1);
    EXPECT_EQ(journal, (Journal{"spawner", "DerivedWithoutHooks", "UpdatingBase"}));
}

TEST(SceneLists, LookupsByTypeFollowAddsAndDestroysInSceneOrder) {
    Journal journal;
    test::SceneFixture fx;
    GameObject *a = nullptr, *b = nullptr;
    fx.Load([&](Scene& s) {
        a = s.CreateObject("a");
        a->AddComponent<DerivedWithoutHooks>(&journal);
        b = s.CreateObject("b");
        b->AddComponent<UpdatingBase>(&journal);
    });
    Scene& s = fx.scene();
    // Asked through the base, both are found, in scene order.
    ASSERT_EQ(s.FindObjectsOfType<UpdatingBase>().size(), 2u);
    EXPECT_EQ(&s.FindObjectOfType<UpdatingBase>()->gameObject(), a);
    EXPECT_EQ(s.FindObjectOfType<Marker>(), nullptr);

    GameObject* c = s.CreateObject("c");
    auto* marker = c->AddComponent<Marker>();
    EXPECT_EQ(s.FindObjectOfType<Marker>(), marker) << "a component added after the first look-up";

    s.Destroy(a);
    EXPECT_EQ(&s.FindObjectOfType<UpdatingBase>()->gameObject(), b) << "destroyed: not found";
    fx.Frames(1);  // a is freed now
    EXPECT_EQ(s.FindObjectsOfType<UpdatingBase>().size(), 1u);
    GameObject* d = s.CreateObject("d");
    d->AddComponent<DerivedWithoutHooks>(&journal);
    auto all = s.FindObjectsOfType<UpdatingBase>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(&all[0]->gameObject(), b);
    EXPECT_EQ(&all[1]->gameObject(), d);
    EXPECT_EQ(s.FindObjectOfType<DerivedWithoutHooks>()->TypeName(),
              std::string("DerivedWithoutHooks"));
}

// What the look-ups by tag must give: a walk over the whole scene in order.
std::vector<GameObject*> WalkForTag(const Scene& s, const std::string& tag) {
    std::vector<GameObject*> out;
    for (const auto& o : s.objects())
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

TEST(SceneLists, LookupsByTagFollowRetagsHidesAndDestroysInSceneOrder) {
    test::SceneFixture fx;
    fx.Load([](Scene&) {});
    Scene& s = fx.scene();
    GameObject* first = s.CreateObject("first");
    GameObject* second = s.CreateObject("second");
    GameObject* child = s.CreateObject("child", second);
    // Tagged in the other order, found in scene order.
    for (GameObject* o : {child, second, first}) o->tag = "Player";
    EXPECT_EQ(s.FindWithTag("Player"), first);
    EXPECT_EQ(s.FindAllWithTag("Player"), (std::vector<GameObject*>{first, second, child}));

    first->tag = "Traffic";
    EXPECT_EQ(s.FindWithTag("Player"), second) << "retagged away";
    EXPECT_EQ(s.FindWithTag("Traffic"), first);
    second->SetActive(false);
    EXPECT_EQ(s.FindWithTag("Player"), nullptr) << "hidden, and its child with it";
    second->SetActive(true);
    s.Destroy(second);
    EXPECT_EQ(s.FindWithTag("Player"), nullptr) << "destroyed, and its child with it";
    fx.Frames(1);  // both are freed now
    EXPECT_EQ(s.FindWithTag("Player"), nullptr);

    GameObject* later = s.CreateObject("later");
    later->tag = first->tag;  // copied from another object's
    EXPECT_EQ(s.FindAllWithTag("Traffic"), (std::vector<GameObject*>{first, later}));
    first->tag.clear();
    EXPECT_EQ(s.FindWithTag("Traffic"), later);
    EXPECT_EQ(s.FindWithTag(""), first) << "the untagged are found too";
    EXPECT_EQ(s.FindWithTag("Nobody"), nullptr);
}

TEST(SceneLists, LookupsByTagMatchAWalkOverTheSceneThroughRandomChanges) {
    test::SceneFixture fx;
    fx.Load([](Scene& s) {
        for (int i = 0; i < 6; ++i) s.CreateObject("start" + std::to_string(i));
    });
    Scene& s = fx.scene();
    const std::vector<std::string> tags{"", "Player", "Traffic"};
    std::mt19937 rng(18);
    auto pick = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    auto anyObject = [&]() -> GameObject* {
        std::vector<GameObject*> alive;
        for (const auto& o : s.objects())
            if (!o->destroyed()) alive.push_back(o.get());
        return alive.empty() ? nullptr : alive[pick(alive.size())];
    };
    for (int step = 0; step < 400; ++step) {
        GameObject* o = anyObject();
        switch (o ? pick(6) : 0) {
            case 0:
                s.CreateObject("made", pick(2) ? o : nullptr)->tag = tags[pick(3)];
                break;
            case 1:
                o->tag = tags[pick(3)];
                break;
            case 2:
                o->SetActive(!o->activeSelf());
                break;
            case 3:
                o->SetParent(pick(3) ? anyObject() : nullptr);
                break;
            case 4:
                if (pick(3) == 0) s.Destroy(o);
                break;
            default:
                fx.Frames(1);
                break;
        }
        for (const std::string& tag : tags) {
            const auto walked = WalkForTag(s, tag);
            ASSERT_EQ(s.FindAllWithTag(tag), walked) << "step " << step << ", tag '" << tag << "'";
            ASSERT_EQ(s.FindWithTag(tag), walked.empty() ? nullptr : walked.front()) << step;
        }
    }
}

}  // namespace
}  // namespace bd

/*
 * Checks how game modes are unlocked with cups or money and how an unlocked mode is then opened.
 * ModeScene wires a ModeSelectController by hand, so the unlock methods can be called directly and
 * wallets, store, locks and panels compared afterwards. ModePanel uses the real panel builder
 * instead, and its tests press buttons by name up to the scene that follows. In both, wallet
 * amounts and lock statuses go into the store before the load, since the components read them when
 * they start. A status of exactly 1 means unlocked.
 */
#include <gtest/gtest.h>

#include "flow/levels/SceneProbe.h"
#include "flow/modes/ModePlayEntry.h"
#include "flow/modes/ModeSelectController.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "scenes/GameScenes.h"
#include "scenes/ModeSelectUi.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A mode panel wired by hand: both wallets with their texts, both lock signs, both panels.
struct ModeScene {
    // Build fills these pointers while the scene loads. They point to components of that scene, so
    // they are of no use before the load or once the scene is gone.
    ModeSelectController* c = nullptr;
    Text* cupsText = nullptr;
    Text* moneyText = nullptr;

    void Build(Scene& s) {
        auto* money = s.CreateObject("Money")->AddComponent<MoneyCounter>();
        // The wallet and the test share one Text, so the test reads exactly what the wallet wrote.
        moneyText = money->moneyText = s.CreateObject("MoneyText")->AddComponent<Text>();
        auto* cups = s.CreateObject("Cups")->AddComponent<T_Cups>();
        cupsText = cups->totalCupsText = s.CreateObject("CupsText")->AddComponent<Text>();
        c = s.CreateObject("Modes")->AddComponent<ModeSelectController>();
        c->MoneyCounter = money;
        c->T_Cups = cups;
        c->StuntsModeLock = s.CreateObject("StuntsLock");
        c->CityModeLock = s.CreateObject("CityLock");
        c->NoCups = s.CreateObject("NoCups");
        c->EarnWindow = s.CreateObject("Earn");
        // Both panels start hidden, so one that shows after an unlock call was opened by a refused
        // payment.
        c->NoCups->SetActive(false);
        c->EarnWindow->SetActive(false);
    }
};

// Each value names the mode being bought and the currency used, and so picks one of the
// controller's four unlock methods.
enum class Unlock { StuntsCups, StuntsMoney, CityCups, CityMoney };

struct UnlockCase {
    const char* name;
    Unlock op;
    int cups, money;
    int storedStatus;  // of the mode being bought, before the scene starts
    // Whether the price is taken. It is separate from the lock state, because a mode that is
    // already unlocked can be paid for again or be refused.
    bool paid;
    int cupsAfter, moneyAfter;
    const char* cupsText;
    const char* moneyText;
};

// The pairs of exact and one-short rows fix the prices: 10 cups or 2000 money for stunts, 20 cups
// or 4000 money for the city. The short rows keep plenty of the other currency, so they also show
// that it is not used instead.
const UnlockCase kUnlockCases[] = {
    {"StuntsCupsExact", Unlock::StuntsCups, 10, 0, 0, true, 0, 0, "0", "0 $"},
    {"StuntsCupsOneShort", Unlock::StuntsCups, 9, 5000, 0, false, 9, 5000, "9", "5,000 $"},
    {"StuntsMoneyExact", Unlock::StuntsMoney, 0, 2000, 0, true, 0, 0, "0", "0 $"},
    {"StuntsMoneyOneShort", Unlock::StuntsMoney, 50, 1999, 0, false, 50, 1999, "50", "1,999 $"},
    {"CityCupsExact", Unlock::CityCups, 20, 0, 0, true, 0, 0, "0", "0 $"},
    {"CityCupsOneShort", Unlock::CityCups, 19, 9000, 0, false, 19, 9000, "19", "9,000 $"},
    {"CityMoneyExact", Unlock::CityMoney, 0, 4000, 0, true, 0, 0, "0", "0 $"},
    {"CityMoneyOneShort", Unlock::CityMoney, 100, 3999, 0, false, 100, 3999, "100", "3,999 $"},
    // The stored status is not looked at: an unlocked mode is paid for again.
    {"CityMoneyAgain", Unlock::CityMoney, 0, 5000, 1, true, 0, 1000, "0", "1,000 $"},
    {"StuntsCupsAgain", Unlock::StuntsCups, 25, 0, 1, true, 15, 0, "15", "0 $"},
    {"StuntsCupsAgainShort", Unlock::StuntsCups, 3, 0, 1, false, 3, 0, "3", "0 $"},
};

class ModeUnlockTest : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(ModeUnlockTest, PaysOnlyWhenTheWalletHoldsThePrice) {
    const UnlockCase& tc = GetParam();
    // The operation is split into mode and currency: the mode selects the key and the lock, the
    // currency the panel expected on a refusal.
    bool stunts = tc.op == Unlock::StuntsCups || tc.op == Unlock::StuntsMoney;
    bool withCups = tc.op == Unlock::StuntsCups || tc.op == Unlock::CityCups;
    const char* key = stunts ? "StuntsLockStatus" : "CityLockStatus";
    const char* otherKey = stunts ? "CityLockStatus" : "StuntsLockStatus";

    test::SceneFixture fx;
    fx.engine.store.WriteInt("Cups", tc.cups);
    fx.engine.store.WriteInt("Coins", tc.money);
    // The other mode's key is left unwritten, which is why it must still read 0 at the end and its
    // lock must still be up.
    fx.engine.store.WriteInt(key, tc.storedStatus);
    ModeScene m;
    fx.Load([&](Scene& s) { m.Build(s); });
    ModeSelectController& c = *m.c;
    GameObject* lock = stunts ? c.StuntsModeLock : c.CityModeLock;
    GameObject* otherLock = stunts ? c.CityModeLock : c.StuntsModeLock;
    // Confirms the starting point: a mode stored as unlocked has already lost its lock before
    // anything is bought.
    ASSERT_EQ(lock->activeSelf(), tc.storedStatus != 1);

    switch (tc.op) {
        case Unlock::StuntsCups:
            c.UnlockStuntsModeCups();
            break;
        case Unlock::StuntsMoney:
            c.UnlockStuntsModeMoney();
            break;
        case Unlock::CityCups:
            c.UnlockCityModeCups();
            break;
        case Unlock::CityMoney:
            c.UnlockCityModeMoney();
            break;
    }

    // A refusal does not take back an earlier unlock. In StuntsCupsAgainShort 3 cups do not cover
    // 10, yet the status stays 1 and the lock stays down.
    bool unlockedAfter = tc.paid || tc.storedStatus == 1;
    EXPECT_EQ(fx.engine.store.ReadInt(key), unlockedAfter ? 1 : 0);
    EXPECT_EQ(lock->activeSelf(), !unlockedAfter);
    // A refusal opens the panel of the currency that fell short, and the other panel must stay
    // hidden. After a payment neither one shows.
    EXPECT_EQ(c.NoCups->activeSelf(), withCups && !tc.paid);
    EXPECT_EQ(c.EarnWindow->activeSelf(), !withCups && !tc.paid);
    // The amount lives in three places, the component, the store and the text, and a payment must
    // change them together. CityMoneyAgain goes from 5000 to 1000 in each, with the text as "1,000
    // $".
    EXPECT_EQ(c.T_Cups->totalCups, tc.cupsAfter);
    EXPECT_EQ(c.MoneyCounter->amount, tc.moneyAfter);
    EXPECT_EQ(fx.engine.store.ReadInt("Cups"), tc.cupsAfter);
    EXPECT_EQ(fx.engine.store.ReadInt("Coins"), tc.moneyAfter);
    EXPECT_EQ(m.cupsText->text, tc.cupsText);
    EXPECT_EQ(m.moneyText->text, tc.moneyText);
    // The other mode is left alone, and the start-time copies are not refreshed.
    EXPECT_EQ(fx.engine.store.ReadInt(otherKey), 0);
    EXPECT_TRUE(otherLock->activeSelf());
    // After StuntsCupsExact the store holds 1 while ModeStunts is still 0, so code that needs the
    // present status has to read the store.
    EXPECT_EQ(stunts ? c.ModeStunts : c.ModeCity, tc.storedStatus);
}

// Each row runs as a test of its own, named after its first field, so these names must differ.
INSTANTIATE_TEST_SUITE_P(Prices, ModeUnlockTest, ::testing::ValuesIn(kUnlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModeSelectStartTest, HidesOnlyTheLocksStoredAsOne) {
    struct Case {
        int stunts, city;
    };
    // The pairs with 2, 3 and -1 show that the check is for the value 1 and not for any non-zero
    // one: {2, 3} keeps both locks, and {-1, 1} drops only the city's.
    for (Case tc : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}, Case{2, 3}, Case{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << "stunts " << tc.stunts << " city " << tc.city);
        test::SceneFixture fx;
        fx.engine.store.WriteInt("StuntsLockStatus", tc.stunts);
        fx.engine.store.WriteInt("CityLockStatus", tc.city);
        ModeScene m;
        fx.Load([&](Scene& s) { m.Build(s); });
        EXPECT_EQ(m.c->ModeStunts, tc.stunts);
        EXPECT_EQ(m.c->ModeCity, tc.city);
        EXPECT_EQ(m.c->StuntsModeLock->activeSelf(), tc.stunts != 1);
        EXPECT_EQ(m.c->CityModeLock->activeSelf(), tc.city != 1);
    }
}

// The panel as the garage builds it: its buttons reach the controller, the play buttons of the
// bought modes appear once unlocked and open their scenes.
struct ModePanel {
    test::SceneFixture fx;

    Scene& Load(int cups, int money) {
        // The game scenes must be registered before the panel is used, because its play buttons
        // open them by name.
        RegisterGameScenes(fx.engine);
        fx.engine.store.WriteInt("Cups", cups);
        fx.engine.store.WriteInt("Coins", money);
        return fx.Load([](Scene& s) {
            // The panel builder takes ready-made wallets, so they are created first. They get no
            // texts here, as these tests do not look at the amounts.
            auto* m = s.CreateObject("Money")->AddComponent<MoneyCounter>();
            auto* t = s.CreateObject("Cups")->AddComponent<T_Cups>();
            BuildModeSelectPanel(s, m, t, nullptr);
        });
    }
};

TEST(ModePanelTest, UnlockButtonsShowThePlayButtonThatOpensTheMode) {
    struct Case {
        const char* unlock;
        const char* play;
        const char* scene;
    };
    for (Case tc : {Case{"UnlockStuntsCups", "ModeStuntsPlay", "Day_Car_Stunts"},
                    Case{"UnlockStuntsMoney", "ModeStuntsPlay", "Day_Car_Stunts"},
                    Case{"UnlockCityCups", "ModeCityPlay", "Day_Car"},
                    Case{"UnlockCityMoney", "ModeCityPlay", "Day_Car"}}) {
        SCOPED_TRACE(tc.unlock);
        ModePanel panel;
        // 100 cups and 10000 money cover the highest prices, 20 and 4000, so each of the four
        // unlock buttons succeeds.
        Scene& s = panel.Load(100, 10000);
        EXPECT_FALSE(test::Shown(s, tc.play));
        // While the mode is locked its play button is hidden, and a press on a hidden button is
        // refused.
        EXPECT_FALSE(test::PressNamed(s, tc.play));
        ASSERT_TRUE(test::PressNamed(s, tc.unlock));
        // The play button is looked for after a frame has run, not straight after the unlock
        // press.
        panel.fx.Frames(1);
        EXPECT_TRUE(test::Shown(s, tc.play));
        ASSERT_TRUE(test::PressNamed(s, tc.play));
        // The city button leads straight to its scene, while the stunt button needs a level chosen
        // first, so the steps part here.
        if (std::string(tc.play) == "ModeStuntsPlay") {
            // The stunt mode opens its level list; the first level starts the stunt scene.
            EXPECT_TRUE(test::Shown(s, "StuntsList"));
            ASSERT_TRUE(test::PressNamed(s, "StuntsLevel1"));
            EXPECT_FALSE(test::Shown(s, "StuntsSelectDialog")) << "level 1 is still locked";
            // The refused level leaves a notice open, which is closed before level 0 is chosen.
            ASSERT_TRUE(test::PressNamed(s, "StuntsLockedNoticeOk"));
            ASSERT_TRUE(test::PressNamed(s, "StuntsLevel0"));
            ASSERT_TRUE(test::PressNamed(s, "StuntsPlay"));
            EXPECT_EQ(panel.fx.engine.store.ReadInt("LevelStuntsID"), 0);
        }
        // Both paths meet again here, and the requested scene is in place after this frame.
        panel.fx.Frames(1);
        EXPECT_EQ(panel.fx.scene().name(), tc.scene);
    }
}

TEST(ModePanelTest, ShortWalletsOpenTheirPanelsWhichClose) {
    ModePanel panel;
    // With empty wallets each unlock is refused, so both not-enough panels can be reached in one
    // run.
    Scene& s = panel.Load(0, 0);
    ASSERT_TRUE(test::PressNamed(s, "UnlockCityCups"));
    EXPECT_TRUE(test::Shown(s, "ModeNoCups"));
    // The not-enough panel lies over the mode panel until it is closed.
    EXPECT_FALSE(test::PressNamed(s, "UnlockStuntsMoney"));
    ASSERT_TRUE(test::PressNamed(s, "ModeNoCupsClose"));
    // The same press that was refused above now gets through, which shows that closing the panel
    // freed the buttons below it.
    ASSERT_TRUE(test::PressNamed(s, "UnlockStuntsMoney"));
    EXPECT_TRUE(test::Shown(s, "ModeEarnWindow"));
    ASSERT_TRUE(test::PressNamed(s, "ModeEarnWindowClose"));
    EXPECT_FALSE(test::Shown(s, "ModeNoCups"));
    EXPECT_FALSE(test::Shown(s, "ModeEarnWindow"));
    // Nothing was paid, so both locks must still be up.
    EXPECT_TRUE(test::Shown(s, "StuntsModeLock"));
    EXPECT_TRUE(test::Shown(s, "CityModeLock"));
    // The parking mode can be played without unlocking anything, even with empty wallets.
    EXPECT_TRUE(test::PressNamed(s, "ModeParkingPlay"));
    panel.fx.Frames(1);
    EXPECT_EQ(panel.fx.scene().name(), "Levels");
}

TEST(ModePlayEntryTest, PlaysOnlyWhenTheStoredStatusIsOne) {
    // Status 2 must act like 0, so a test for any non-zero value would not pass.
    for (int status : {0, 1, 2}) {
        SCOPED_TRACE(status);
        test::SceneFixture fx;
        fx.engine.RegisterScene("Target", [](Scene&) {});
        fx.engine.store.WriteInt("CityLockStatus", status);
        ModePlayEntry* entry = nullptr;
        fx.Load([&](Scene& s) {
            entry = s.CreateObject("Entry")->AddComponent<ModePlayEntry>();
            // The key and the scene name are set inside the builder, so the entry already has them
            // when it starts and decides whether to show its button.
            entry->lockKey = "CityLockStatus";
            entry->sceneName = "Target";
            entry->playButton = s.CreateObject("Play", &entry->gameObject());
        });
        EXPECT_EQ(entry->playButton->activeSelf(), status == 1);
        // Play is called directly, past the hidden button, so the method itself has to check the
        // status. For 0 and 2 the scene must remain "Test".
        entry->Play();
        fx.Frames(1);
        EXPECT_EQ(fx.scene().name(), status == 1 ? "Target" : "Test");
    }
}

}  // namespace
}  // namespace bd

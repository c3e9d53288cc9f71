/*
 * Checks the two wallets, MoneyCounter and T_Cups, which hold an amount in memory, show it in
 * texts and write it to the store when it changes through their methods. MoneyScene and CupsScene
 * store a starting amount and then load a scene with one wired wallet. What both wallets share,
 * such as saturating adds, clips, offer windows and payment, is tested with common tables and
 * templates. The scenes therefore use the same member names, fx and wallet, which ExpectPayment
 * relies on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/SoundSource.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct MoneyScene {
    test::SceneFixture fx;
    MoneyCounter* wallet = nullptr;
    Text* text = nullptr;

    explicit MoneyScene(std::int32_t stored) {
        fx.engine.store.WriteInt("Coins", stored);
        fx.Load([this](Scene& s) {
            GameObject* o = s.CreateObject("Money");
            wallet = o->AddComponent<MoneyCounter>();
            // Must sit on the wallet's own object, because that is where the wallet looks for its
            // sound source at scene start.
            o->AddComponent<SoundSource>();
            text = s.CreateObject("MoneyText")->AddComponent<Text>();
            wallet->moneyText = text;
            wallet->offerWindow = s.CreateObject("OfferWindow");
            // Hidden at first, so that ShowOffer has a change to make.
            wallet->offerWindow->SetActive(false);
        });
    }
};

struct CupsScene {
    test::SceneFixture fx;
    T_Cups* wallet = nullptr;
    Text* texts[3] = {};

    explicit CupsScene(std::int32_t stored) {
        fx.engine.store.WriteInt("Cups", stored);
        fx.Load([this](Scene& s) {
            GameObject* o = s.CreateObject("Cups");
            wallet = o->AddComponent<T_Cups>();
            o->AddComponent<SoundSource>();
            wallet->showOfferWindow = s.CreateObject("OfferWindow");
            wallet->showOfferWindow->SetActive(false);
            // A reference to the pointer, so the loop fills the array's own slots.
            for (Text*& t : texts) t = s.CreateObject("CupsText")->AddComponent<Text>();
            wallet->totalCupsText = texts[0];
            wallet->totalCupsTextLevelChoose = texts[1];
            wallet->totalCupsTextShop = texts[2];
        });
    }
    // The three texts must agree, so one expected string is checked against each of them.
    void ExpectAllTexts(const std::string& want) const {
        for (const Text* t : texts) EXPECT_EQ(t->text, want);
    }
};

struct AmountText {
    std::int32_t amount;
    const char* text;
};

TEST(MoneyCounter, ShowsTheStoredAmountPlainUpTo50AndGroupedFrom51) {
    // Both sides of the limit look alike, "50 $" and "51 $", since grouping first shows at 1,000.
    // The limit matters for negative amounts: -20000 lies below it and so stays without a comma.
    const AmountText cases[] = {{0, "0 $"},           {50, "50 $"},
                                {51, "51 $"},         {999, "999 $"},
                                {1000, "1,000 $"},    {1234567, "1,234,567 $"},
                                {-20000, "-20000 $"}, {kMax, "2,147,483,647 $"}};
    for (const auto& c : cases) {
        MoneyScene m(c.amount);
        EXPECT_EQ(m.wallet->amount, c.amount);
        EXPECT_EQ(m.text->text, c.text) << c.amount;
    }
}

TEST(T_Cups, ShowsTheStoredAmountInAllThreeTextsPlainUpTo1) {
    // The same rule with a lower limit: 1500 is grouped, while -3 falls on the plain side.
    const AmountText cases[] = {{0, "0"},        {1, "1"},   {2, "2"},
                                {1500, "1,500"}, {-3, "-3"}, {1000000, "1,000,000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        CupsScene cups(c.amount);
        EXPECT_EQ(cups.wallet->GetCups(), c.amount);
        cups.ExpectAllTexts(c.text);
    }
}

TEST(MoneyCounter, PayingTheWholeAmountLeavesZeroOnScreenAndInTheStore) {
    MoneyScene m(2000);
    m.wallet->AddMoney(-2000);
    EXPECT_EQ(m.wallet->amount, 0);
    EXPECT_EQ(m.text->text, "0 $");
    // The fallback of -1 proves that a 0 was really written, not that the key is missing.
    EXPECT_EQ(m.fx.engine.store.ReadInt("Coins", -1), 0);
}

TEST(MoneyCounter, EachFrameRefreshesADirectChangeAndLogsTheAmount) {
    MoneyScene m(10);
    m.wallet->amount = 75000;
    // Setting the field does not touch the text; that waits for the next frame.
    EXPECT_EQ(m.text->text, "10 $");
    m.fx.Frames(1);
    EXPECT_EQ(m.text->text, "75,000 $");
    EXPECT_TRUE(m.fx.engine.log.Contains("DisplayUpdated75000"));
    // A direct change reaches the store only with the next add.
    EXPECT_EQ(m.fx.engine.store.ReadInt("Coins"), 10);
    m.wallet->AddMoney(1);
    // The add works from the amount in memory, 75000 + 1, and not from the 10 still in the store.
    EXPECT_EQ(m.fx.engine.store.ReadInt("Coins"), 75001);
}

TEST(T_Cups, AChangeShowsInAllThreeTextsAtOnceAndIsStored) {
    // Both methods add to the amount, SetCups included: 1 + 1499 gives 1500, and -1500 then brings
    // it back to 0.
    for (auto change : {&T_Cups::SetCups, &T_Cups::ChangeCups}) {
        CupsScene cups(1);
        (cups.wallet->*change)(1499);
        cups.ExpectAllTexts("1,500");
        EXPECT_EQ(cups.fx.engine.store.ReadInt("Cups"), 1500);
        (cups.wallet->*change)(-1500);
        cups.ExpectAllTexts("0");
        EXPECT_EQ(cups.fx.engine.store.ReadInt("Cups", -1), 0);
    }
}

// One add: the amount held, the change and the amount expected. kMax with kMin gives -1, an
// ordinary sum, as opposite signs cannot overflow; kMax - 1 with 1 lands exactly on the limit
// without passing it.
struct Saturation {
    std::int32_t start;
    std::int32_t change;
    std::int32_t result;
};
// An add past the 32-bit range stops at its limit instead of wrapping to the other sign.
const Saturation kSaturation[] = {
    {kMax - 10, 1000, kMax}, {kMax, 1, kMax},    {kMax, kMax, kMax}, {kMin + 10, -1000, kMin},
    {kMin, -1, kMin},        {kMin, kMin, kMin}, {kMax, kMin, -1},   {kMax - 1, 1, kMax},
};

TEST(MoneyCounter, AddsSaturateAtTheLimitsOfThe32BitRange) {
    for (const auto& c : kSaturation) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
        MoneyScene m(c.start);
        m.wallet->AddMoney(c.change);
        EXPECT_EQ(m.wallet->amount, c.result);
        // The saturated value must be the one that is stored too, or the next scene would start
        // from another amount.
        EXPECT_EQ(m.fx.engine.store.ReadInt("Coins"), c.result);
    }
}

TEST(T_Cups, AddsSaturateAtTheLimitsOfThe32BitRange) {
    for (const auto& c : kSaturation) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
        CupsScene cups(c.start);
        cups.wallet->SetCups(c.change);
        EXPECT_EQ(cups.wallet->totalCups, c.result);
        EXPECT_EQ(cups.fx.engine.store.ReadInt("Cups"), c.result);
    }
}

// Both wallets play the buy clip for id 0 and the error clip for any other id, on the sound
// source of their own object, and show their own offer window.
template <typename Wallet>
void ExpectClipsAndOffer(Wallet& w, GameObject* offer) {
    // A fatal check, because the lines below read through the pointer.
    ASSERT_NE(w.audioSource, nullptr) << "found on the wallet's object at scene start";
    EXPECT_EQ(&w.audioSource->gameObject(), &w.gameObject());
    w.buyClip = "coin";
    w.errorClip = "buzz";
    const std::pair<int, const char*> cases[] = {
        {0, "coin"}, {1, "buzz"}, {-1, "buzz"}, {7, "buzz"}};
    for (const auto& [id, clip] : cases) {
        w.PlayAudio(id);
        // Taking the clips also empties the list, so each pass sees just the one clip its own call
        // played.
        EXPECT_EQ(w.audioSource->TakeOneShots(), std::vector<std::string>{clip}) << id;
    }
    EXPECT_FALSE(offer->activeSelf());
    w.ShowOffer();
    EXPECT_TRUE(offer->activeSelf());
}

TEST(Wallets, PlayTheBuyOrErrorClipOnceAndShowTheirOfferWindow) {
    {
        SCOPED_TRACE("MoneyCounter");
        MoneyScene m(0);
        // The window is passed in because the two wallets name that member differently.
        ExpectClipsAndOffer(*m.wallet, m.wallet->offerWindow);
    }
    {
        SCOPED_TRACE("T_Cups");
        CupsScene cups(0);
        ExpectClipsAndOffer(*cups.wallet, cups.wallet->showOfferWindow);
    }
}

// Pay refuses without any effect when short, and otherwise runs the caller's writes while the
// price is still in the wallet, then takes it.
template <typename Scene, typename Amount>
void ExpectPayment(const char* key, Amount amountOf) {
    // A payment to try: the amount held, the price asked, and whether it goes through.
    struct Case {
        std::int32_t held, price;
        bool pays;
    };
    // The edges: paying the full 100 is allowed and leaves 0, one short is refused, a price of 0
    // passes with an empty wallet, and a wallet in debt cannot pay 1.
    for (const Case c : {Case{100, 100, true}, Case{100, 99, true}, Case{99, 100, false},
                         Case{0, 0, true}, Case{-5, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.held) + " for " + std::to_string(c.price));
        Scene sc(c.held);
        EXPECT_EQ(sc.wallet->CanPay(c.price), c.pays);
        // Keeps -1 when the callback does not run, which is what a refused payment must show.
        std::int32_t storedDuringWrites = -1;
        // The callback reads the stored amount at the moment of its own writes. Holding 100 at a
        // price of 99, it must see 100, and the store must hold 1 once Pay returns.
        const bool paid = sc.wallet->Pay(c.price, [&] {
            storedDuringWrites = sc.fx.engine.store.ReadInt(key);
            sc.fx.engine.store.WriteInt("Bought", 1);
        });
        EXPECT_EQ(paid, c.pays);
        const std::int32_t left = c.pays ? c.held - c.price : c.held;
        EXPECT_EQ(amountOf(*sc.wallet), left);
        EXPECT_EQ(sc.fx.engine.store.ReadInt("Bought"), c.pays ? 1 : 0);
        EXPECT_EQ(storedDuringWrites, c.pays ? c.held : -1);
        EXPECT_EQ(sc.fx.engine.store.ReadInt(key), left);
    }
}

TEST(Wallets, PayOnlyWhatTheyHoldAndRunTheCallersWritesBeforeTheCharge) {
    {
        SCOPED_TRACE("MoneyCounter");
        // The field is read through a function because MoneyCounter calls it amount and T_Cups
        // calls it totalCups.
        ExpectPayment<MoneyScene>("Coins", [](const MoneyCounter& w) { return w.amount; });
    }
    {
        SCOPED_TRACE("T_Cups");
        ExpectPayment<CupsScene>("Cups", [](const T_Cups& w) { return w.totalCups; });
    }
}

TEST(Wallets, UseTheKeyTheSceneSets) {
    test::SceneFixture fx;
    fx.engine.store.WriteInt("Coins", 5);
    fx.engine.store.WriteInt("Money", 700);
    MoneyCounter* wallet = nullptr;
    fx.Load([&](Scene& s) {
        wallet = s.CreateObject("Money")->AddComponent<MoneyCounter>();
        // Set while the scene is being built, since the wallet reads its starting amount from this
        // key at scene start. Later adds must use it as well: 700 - 100 goes to "Money", and
        // "Coins" keeps its 5.
        wallet->storeKey = "Money";
    });
    EXPECT_EQ(wallet->amount, 700);
    wallet->AddMoney(-100);
    EXPECT_EQ(fx.engine.store.ReadInt("Money"), 600);
    EXPECT_EQ(fx.engine.store.ReadInt("Coins"), 5);
}

}  // namespace
}  // namespace bd

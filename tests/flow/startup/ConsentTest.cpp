/*
 * Runs the same consent cases against two component types through a typed suite. Each case builds
 * a fresh scene, gives its answers through ConsentYes and ConsentNo, then reads the integers left
 * in the store. A yes is stored as 0 and a no as 1 under GDPRConsent, while ConsentWindow becomes
 * 1 after either answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "flow/startup/AdsConsent.h"
#include "flow/startup/Preloader.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// The two consent components answer the same way; every case runs against both.
template <typename T>
class Consent : public ::testing::Test {};
using ConsentTypes = ::testing::Types<Preloader, AdsConsent>;
struct ConsentName {
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, Preloader> ? "Preloader" : "AdsConsent";
    }
};
TYPED_TEST_SUITE(Consent, ConsentTypes, ConsentName);

TYPED_TEST(Consent, StoresTheLastAnswerAndHidesTheWindow) {
    struct Case {
        std::vector<bool> answers;  // true: yes
        int consent;
    };
    const Case cases[] = {{{true}, 0}, {{false}, 1}, {{true, false}, 1}, {{false, true}, 0}};
    for (const auto& c : cases) {
        test::SceneFixture fx;
        TypeParam* consent = nullptr;
        GameObject* window = nullptr;
        fx.Load([&](Scene& s) {
            window = s.CreateObject("GDPRWindow");
            consent = s.CreateObject("Consent")->AddComponent<TypeParam>();
            consent->GDPRWindow = window;
        });
        ASSERT_TRUE(window->activeSelf());
        for (bool yes : c.answers) yes ? consent->ConsentYes() : consent->ConsentNo();
        // The default of -1 is neither answer, so a yes that stored nothing can't pass as the
        // expected 0.
        EXPECT_EQ(fx.engine.store.ReadInt("GDPRConsent", -1), c.consent);
        EXPECT_EQ(fx.engine.store.ReadInt("ConsentWindow"), 1);
        EXPECT_FALSE(window->activeSelf());
    }
}

TYPED_TEST(Consent, AnswersWithoutAWindowStillStore) {
    test::SceneFixture fx;
    TypeParam* consent = nullptr;
    // No GDPRWindow is assigned here, so the answer has to be stored with no window to hide.
    fx.Load([&](Scene& s) { consent = s.CreateObject("Consent")->AddComponent<TypeParam>(); });
    consent->ConsentNo();
    EXPECT_EQ(fx.engine.store.ReadInt("GDPRConsent"), 1);
    EXPECT_EQ(fx.engine.store.ReadInt("ConsentWindow"), 1);
}

}  // namespace
}  // namespace bd

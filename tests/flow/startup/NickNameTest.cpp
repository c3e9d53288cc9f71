#include <gtest/gtest.h>

#include "flow/startup/NickName.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct NickScene {
    test::SceneFixture fx;
    NickName* nick = nullptr;

    NickScene() {
        fx.Load([&](Scene& s) {
            nick = s.CreateObject("NickName")->AddComponent<NickName>();
            nick->nicknameInput = s.CreateObject("Input")->AddComponent<InputField>();
            nick->NicknameWindow = s.CreateObject("NicknameWindow");
            nick->CloseNicknameWindowButton = s.CreateObject("Close");
            nick->CloseNicknameWindowButton->SetActive(false);
            nick->NickGarage = s.CreateObject("NickGarage")->AddComponent<Text>();
        });
    }
    ProgressStore& store() { return fx.engine.store; }
};

TEST(NickName, SetNicknameStoresTheTypedTextAndShowsItInTheGarage) {
    for (const char* typed : {"Racer_42", "", "Ünïcødé name"}) {
        SCOPED_TRACE(typed);
        NickScene n;
        n.nick->NickGarage->text = "old";
        n.nick->nicknameInput->SetText(typed);
        n.nick->SetNickname();
        EXPECT_EQ(n.store().ReadText("Nickname", "missing"), typed);
        EXPECT_EQ(n.nick->NickGarage->text, typed);
    }
}

TEST(NickName, UpdateNicknameShowsTheFieldWithoutStoring) {
    NickScene n;
    n.nick->nicknameInput->SetText("Drifter");
    n.nick->UpdateNickname();
    EXPECT_EQ(n.nick->NickGarage->text, "Drifter");
    EXPECT_TRUE(n.store().Keys().empty());
}

TEST(NickName, CloseNickHidesTheWindowAndStoresOnlyTheFlag) {
    NickScene n;
    n.nick->nicknameInput->SetText("typed but not set");
    n.nick->CloseNick();
    EXPECT_FALSE(n.nick->NicknameWindow->activeSelf());
    EXPECT_EQ(n.store().ReadInt("NicknameWindow"), 1);
    EXPECT_EQ(n.store().Keys(), std::vector<std::string>{"NicknameWindow"});
}

TEST(NickName, OnCloseButtonShowsTheCloseButtonAndSendNicknameDoesNothing) {
    NickScene n;
    n.nick->OnCloseButton();
    EXPECT_TRUE(n.nick->CloseNicknameWindowButton->activeSelf());
    n.nick->nicknameInput->SetText("x");
    n.nick->SendNickname();
    EXPECT_TRUE(n.store().Keys().empty());
    EXPECT_TRUE(n.nick->NicknameWindow->activeSelf());
}

}  // namespace
}  // namespace bd

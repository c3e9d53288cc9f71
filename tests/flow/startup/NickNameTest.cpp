/*
 * Tests a nickname component on a scene with a hand-wired input field, window, close button and
 * label. SetNickname stores the typed name, UpdateNickname changes only the label, and CloseNick
 * stores only the flag that the window is done. The store is empty after NickScene is built, so
 * several tests compare its whole list of keys to show that nothing else was written.
 */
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

TEST(NickName, SetNicknameStoresTheTypedNameAndRefusesAnEmptyOne) {
    struct Case {
        const char* typed;
        const char* stored;  // null: refused
    };
    // Blanks at both ends are trimmed, so two spaces, Ace, a space and a tab are stored as Ace.
    // Text made only of blanks trims to nothing and is refused like an empty one. The accented
    // name must come back unchanged.
    for (const Case& c : {Case{"Racer_42", "Racer_42"}, Case{"  Ace \t", "Ace"},
                          Case{"Ünïcødé name", "Ünïcødé name"}, Case{"", nullptr},
                          Case{" \t ", nullptr}}) {
        SCOPED_TRACE(c.typed);
        NickScene n;
        n.nick->NickGarage->text = "old";
        // NickScene leaves this label unwired, so it is added here. A refusal puts a text in it; a
        // stored name leaves it empty.
        n.nick->nicknameMessage = n.fx.scene().CreateObject("Message")->AddComponent<Text>();
        n.nick->nicknameInput->SetText(c.typed);
        EXPECT_EQ(n.nick->SetNickname(), c.stored != nullptr);
        // The default shows that a refusal wrote no name at all, not even an empty one.
        EXPECT_EQ(n.store().ReadText("Nickname", "missing"), c.stored ? c.stored : "missing");
        EXPECT_EQ(n.nick->NickGarage->text, c.stored ? c.stored : "old");
        EXPECT_EQ(n.nick->nicknameMessage->text.empty(), c.stored != nullptr);
    }
}

TEST(NickName, TheStoredNicknameShowsAgainOnTheNextStart) {
    test::SceneFixture fx;
    // Stored before the load: the label and the field must fill as the scene starts, with no call
    // from the test.
    fx.engine.store.WriteText("Nickname", "Drifter");
    NickName* nick = nullptr;
    fx.Load([&](Scene& s) {
        nick = s.CreateObject("NickName")->AddComponent<NickName>();
        nick->nicknameInput = s.CreateObject("Input")->AddComponent<InputField>();
        nick->NickGarage = s.CreateObject("NickGarage")->AddComponent<Text>();
    });
    EXPECT_EQ(nick->NickGarage->text, "Drifter");
    EXPECT_EQ(nick->nicknameInput->text(), "Drifter");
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
    // The text is there so that storing it by mistake would show up as a second key.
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
    // The empty list covers both OnCloseButton and SendNickname; the text was set first so that
    // there was something to send.
    EXPECT_TRUE(n.store().Keys().empty());
    EXPECT_TRUE(n.nick->NicknameWindow->activeSelf());
}

}  // namespace
}  // namespace bd

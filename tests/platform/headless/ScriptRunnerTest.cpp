/*
 * Feeds text scripts to ScriptRunner and checks what it prints, which errors it reports and how
 * far game time moves. A script loads the Garage scene, then reaches objects by name (@BuyButton)
 * or components by type and index (Shop#0), using the fields and operations that Shop registers in
 * Describe. Printed answers go to the output stream, while a failure stops the run and comes back
 * as an error string with its line number. The engine and its scene outlive a single Run, so a
 * later script can go on where the last one ended.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/ScriptRunner.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

class Shop : public Component {
    BD_COMPONENT(Shop)
public:
    int price = 100;
    std::vector<GameObject*> Locks;
    Text* priceText = nullptr;
    int bought = 0;
    // Scripts can use only the names registered here: asking for cost fails although price exists.
    // Fields are passed as the members themselves, so a script's set changes the live component.
    void Describe(Describer& d) override {
        d.Field("price", price);
        d.Field("Locks", Locks);
        d.Field("priceText", priceText);
        d.Field("bought", bought);
        d.Op("Buy", [this] { ++bought; });
        d.Op("SetPrice", [this](int p) { price = p; });
    }
};

struct ScriptFixture : ::testing::Test {
    Engine engine;
    std::ostringstream out;
    // Members are built in declaration order, so the engine and the stream must stay above the
    // runner that takes them.
    ScriptRunner runner{engine, out};

    void SetUp() override {
        engine.RegisterScene("Garage", [](Scene& s) {
            auto* shop = s.CreateObject("ShopRoot")->AddComponent<Shop>();
            // The second Shop makes the bare type name ambiguous. Shop#0 is the one on ShopRoot
            // and Shop#1 this one, in order of creation.
            s.CreateObject("Other")->AddComponent<Shop>();
            for (int i = 0; i < 3; ++i) shop->Locks.push_back(s.CreateObject("Lock" + std::to_string(i)));
            shop->Locks[1]->SetActive(false);
            shop->priceText = ui::MakeText(s, "Price", "1,000 $", {});
            auto* buy = ui::MakeButton(s, "BuyButton", "Buy", {});
            buy->AddListener([shop] { ++shop->bought; });
            ui::MakeButton(s, "HiddenButton", "x", {})->gameObject().SetActive(false);
        });
    }
    // Returns everything printed since the fixture was made, not just this script's share, because
    // the stream is never cleared.
    std::string Run(const std::string& script, bool* ok = nullptr, std::string* error = nullptr) {
        std::istringstream in(script);
        std::string err;
        bool good = runner.Run(in, &err);
        if (ok) *ok = good;
        if (error) *error = err;
        return out.str();
    }
};

TEST_F(ScriptFixture, QueriesPrintOneLineEach) {
    bool ok = false;
    // Ten queries give the ten lines; load, call, set, press, store set and a met expect print
    // nothing. The price goes from 100 to 250 by SetPrice and to 300 by set. The press and the Buy
    // call each add one, so bought reads 2.
    std::string printed = Run(
        "load Garage\n"
        "# a comment line\n"
        "scene\n"
        "get Shop#0.price   # trailing comment\n"
        "shown Shop#0.Locks[1]\n"
        "get Shop#0.Locks[0]\n"
        "text Shop#0.priceText\n"
        "text @Price\n"
        "call Shop#0.SetPrice 250\n"
        "set @ShopRoot/Shop.price 300\n"
        "get @ShopRoot.price\n"
        "press @BuyButton\n"
        "call Shop#0.Buy\n"
        "get Shop#0.bought\n"
        "store set Name text Ace Driver\n"
        "store get Name text\n"
        "store get Missing float\n"
        "expect get Shop#0.price == 300\n",
        &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(printed, "Garage\n100\n0\nshown\n1,000 $\n1,000 $\n300\n2\nAce Driver\n0\n");
}

TEST_F(ScriptFixture, ATypeOfSeveralNamesTheOneShown) {
    bool ok = false;
    Run("load Garage\n"
        "call Shop#0.SetPrice 7\n"
        "call @Other/Shop.SetPrice 9\n"
        "expect get Shop#1.price == 9\n",
        &ok);
    ASSERT_TRUE(ok);
    // With one Shop hidden, the plain name finds the other and prints 7. While both are shown, the
    // same query is an error, as the next test checks.
    engine.activeScene()->Find("Other")->SetActive(false);
    std::string error;
    std::istringstream in("get Shop.price\n");
    EXPECT_TRUE(runner.Run(in, &error)) << error;
    EXPECT_EQ(out.str(), "7\n");
}

TEST_F(ScriptFixture, ErrorsNameTheLineAndWhatWasWrong) {
    struct Case {
        std::string line;
        std::string error;
    };
    // Several cases sit just past a limit: index 3 of three locks, 10000001 frames, five nested
    // expects where four are allowed, and 2147483648, one above the largest 32-bit integer. The
    // line of 70007 bytes exceeds 65536.
    for (const Case& c : std::vector<Case>{
             {"fly away", "line 2: unknown command 'fly'"},
             {"load Moon", "line 2: unknown scene 'Moon'"},
             {"get Shop.price", "line 2: 2 of Shop in scene Garage; use Shop#k"},
             {"get Wheel.size", "line 2: no Wheel in scene Garage"},
             {"get Shop#5.price", "line 2: Shop#5 not found: the scene has 2"},
             {"get Shop#0.cost", "line 2: Shop has no field cost"},
             {"get Shop#0.Locks[3]", "line 2: Locks[3] is out of range: it has 3"},
             {"get @Nobody.price", "line 2: no object named 'Nobody' in scene Garage"},
             {"call Shop#0.SetPrice", "line 2: Shop#0.SetPrice needs an argument"},
             {"call Shop#0.SetPrice lots", "line 2: 'lots' does not fit Shop#0.SetPrice"},
             {"press @HiddenButton", "line 2: button '@HiddenButton' is hidden"},
             {"press @Price", "line 2: '@Price' is no button"},
             {"expect get Shop#0.price == 7", "line 2: expected get Shop#0.price == 7, got 100"},
             {"frames -3", "line 2: bad frame count '-3'"},
             {"seconds 1e30",
              "line 2: 1e30 s of game time is too long for one command (more than 10000000 "
              "frames)"},
             {"frames 10000001", "line 2: frames takes 0 to 10000000"},
             {"frames 9223372036854775807", "line 2: frames takes 0 to 10000000"},
             // Each nested query copies the line: without a bound a 240 KB line took 24 GB.
             {"expect expect expect expect expect scene == x == x == x == x == x",
              "line 2: queries nest deeper than 4"},
             {"expect " + std::string(70000, 'a'), "line 2: longer than 65536 bytes"},
             {"expect == 7", "line 2: usage: expect <query> == VALUE"},
             {"store set X int 2147483648", "line 2: '2147483648' is no 32-bit integer"},
             // A player reaches neither a widget under the open dialog nor a display-only bar.
             {"press @Under", "line 2: button '@Under' lies under the open dialog 'Notice'"},
             {"toggle @UnderToggle on",
              "line 2: toggle '@UnderToggle' lies under the open dialog 'Notice'"},
             {"slide @Meter 3", "line 2: slider '@Meter' only shows its value"},
         }) {
        Engine fresh;
        fresh.RegisterScene("Garage", [](Scene& s) {
            auto* shop = s.CreateObject("ShopRoot")->AddComponent<Shop>();
            s.CreateObject("Other")->AddComponent<Shop>();
            for (int i = 0; i < 3; ++i) shop->Locks.push_back(s.CreateObject("L"));
            ui::MakeText(s, "Price", "", {});
            ui::MakeButton(s, "HiddenButton", "x", {})->gameObject().SetActive(false);
            GameObject* notice = &ui::MakeDialog(s, "Notice", {}, {0, 0, 0, 1})->gameObject();
            // The slider is a child of the dialog, so it is not covered by it and fails for being
            // display-only. Under and UnderToggle are made outside the dialog and count as
            // covered, although they are created later.
            ui::MakeSlider(s, "Meter", {}, 0, 10, notice)->interactable = false;
            ui::MakeButton(s, "Under", "x", {});
            ui::MakeToggle(s, "UnderToggle", "x", {});
        });
        std::ostringstream o;
        ScriptRunner r(fresh, o);
        std::istringstream in("load Garage\n" + c.line + "\nscene\n");
        std::string err;
        EXPECT_FALSE(r.Run(in, &err)) << c.line;
        EXPECT_EQ(err, c.error);
        // Only the third line, scene, would print the name, since load prints nothing.
        EXPECT_EQ(o.str().find("Garage"), std::string::npos) << "the run stops at the error";
    }
}

TEST_F(ScriptFixture, SecondsRunGameTimeAndLogPrintsNewLines) {
    Run("load Garage\n");
    engine.log.Write("hello");
    std::string printed = Run("log\nlog\nseconds 0.5\n");
    EXPECT_NE(printed.find("hello\n"), std::string::npos);
    // In steps of 1/60 s, half a second is 30 frames. The bounds allow about 30.5 to 33.5, so one
    // to three further frames may have run.
    EXPECT_NEAR(engine.time.time, 0.5 + 2.0 / 60, 1.5 / 60);
    bool ok = true;
    std::string error;
    // At scale 0 game time cannot advance, so waiting for a second of it would never end; the
    // command must fail instead. Line numbers start again at 1 with each Run.
    engine.time.timeScale = 0;
    Run("seconds 1\n", &ok, &error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "line 1: game time is stopped (time scale 0)");
}

}  // namespace
}  // namespace bd

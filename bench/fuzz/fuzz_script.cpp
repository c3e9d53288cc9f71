// Fuzz target: the automation script runner (lines, words, quotes, comments, targets, fields,
// values, nested queries) on a small scene of widgets and a component with fields and
// operations. Commands that wait (frames, seconds, sleep) parse their arguments as the real
// ones do but run at most a few frames, so that each input stays fast.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuild.h"

namespace {

using namespace bd;

// Its fields cover a whole number, a fraction, a flag, a text, two lists and a widget pointer, and
// its operations take no argument, an int or a string, so a script can meet each of these
// conversions on one component.
class Shop : public Component {
    BD_COMPONENT(Shop)
  public:
    int price = 100;
    float discount = 0.5f;
    bool open = true;
    std::string title = "Shop";
    std::vector<GameObject*> Locks;
    std::vector<int> counts{1, 2, 3};
    Text* priceText = nullptr;
    void Describe(Describer& d) override {
        d.Field("price", price);
        d.Field("discount", discount);
        d.Field("open", open);
        d.Field("title", title);
        d.Field("Locks", Locks);
        d.Field("counts", counts);
        d.Field("priceText", priceText);
        d.Op("Buy", [this] { ++price; });
        d.Op("SetPrice", [this](int p) { price = p; });
        d.Op("Rename", [this](std::string t) { title = t; });
        // This and Leave request a scene change from inside an operation, while the runner is
        // still working through the script.
        d.Op("Reload", [this] { engine().ReloadScene(); });
        d.Op("Leave", [this] { engine().LoadScene("Other"); });
    }
};

// Two objects carry a Shop, so a query by component can match more than one. Only the first gets
// locks and a price text; the second keeps an empty list and a null pointer for scripts to run
// into.
void BuildShop(Scene& s) {
    auto* shop = s.CreateObject("ShopRoot")->AddComponent<Shop>();
    s.CreateObject("Second")->AddComponent<Shop>();
    for (int i = 0; i < 3; ++i)
        shop->Locks.push_back(s.CreateObject("Lock" + std::to_string(i), &shop->gameObject()));
    shop->Locks[1]->SetActive(false);
    shop->priceText = ui::MakeText(s, "Price", "1,000 $", {});
    ui::MakeButton(s, "BuyButton", "Buy", {})->AddListener([shop] { ++shop->price; });
    // Capturing s by reference binds the Scene itself, not the parameter, so the listener stays
    // valid after BuildShop returns for as long as the scene lives.
    ui::MakeButton(s, "LeaveButton", "Leave", {})->AddListener([&s] {
        s.engine().LoadScene("Other");
    });
    ui::MakeSlider(s, "Volume", {}, 0.f, 1.f);
    ui::MakeToggle(s, "Sound", "Sound", {});
    ui::MakeDropdown(s, "Quality", {"Low", "High"}, {});
    ui::MakeInputField(s, "Nickname", "name", {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine engine;
    engine.RegisterScene("Shop", BuildShop);
    engine.RegisterScene("Other", [](Scene& s) { ui::MakeText(s, "Title", "Other", {}); });
    std::ostringstream out;
    ScriptRunner runner(engine, out);
    constexpr long kMostFramesPerInput = 3;
    runner.AddCommand("frames", "frames N", 1,
                      [&](const ScriptRunner::Args& a, const std::string&) {
                          long n = script::ParseCount(a[0], "frame count");
                          // Checked before the cut to 3, so an excessive count still fails instead
                          // of quietly running; an accepted count of 2 runs 2 frames.
                          if (n > ScriptRunner::kMaxFrames) script::Fail("too many frames");
                          runner.RunFrames(std::min(n, kMostFramesPerInput));
                      });
    runner.AddCommand(
        "seconds", "seconds T", 1, [&](const ScriptRunner::Args& a, const std::string&) {
            double t = script::ParseNumber(a[0], "seconds");
            if (t < 0) script::Fail("negative");
            runner.RunFrames(std::min(runner.FrameLimitFor(t, a[0]), kMostFramesPerInput));
        });
    runner.AddCommand("sleep", "sleep SECONDS", 1,
                      [](const ScriptRunner::Args& a, const std::string&) {
                          script::ParseNumber(a[0], "seconds");
                      });
    // The explicit size keeps zero bytes inside the script.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    // The result and the error text are ignored because a refused script is a normal outcome here;
    // only a crash or an escaping exception fails the input.
    runner.Run(in, &error);
    return 0;
}

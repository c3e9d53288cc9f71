#pragma once

#include <cstdint>
#include <functional>

namespace bd {

class Button;
class Component;
class GameObject;
class MoneyCounter;

// The confirm-then-buy step of the customise screen's shops (rims, colour presets). Apply shows
// the confirmation, the parent object of the shop's confirm button, and arms the button with the
// purchase once, however often apply is pressed; the confirmation pays and finishes.
struct ShopConfirm {
    // Short of `price`: shows `shortPanel` and says false. Otherwise shows the confirmation and
    // arms `confirm` with `purchase` unless `armed` already says so.
    static bool Ask(MoneyCounter* money, std::int32_t price, GameObject* shortPanel,
                    Button* confirm, bool& armed, std::function<void()> purchase);
    // Takes the purchase off `confirm` and closes the confirmation.
    static void Close(Button* confirm, bool& armed);
    // On confirming: closes the confirmation and pays `price` (short: `shortPanel`, nothing
    // else), then runs `bought`, refreshes the wallet, hides `shop`'s panel and shows `after`.
    static void Finish(MoneyCounter* money, std::int32_t price, GameObject* shortPanel,
                       Button* confirm, bool& armed, Component& shop, GameObject* after,
                       const std::function<void()>& bought);
};

}  // namespace bd

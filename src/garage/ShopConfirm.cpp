/*
 * Runs a shop purchase in two steps, with its state kept by the calling shop: the `armed` flag and
 * the listener on the confirm button. Ask checks the wallet and arms the button, Close undoes
 * that, and Finish closes first and then takes the money.
 */
#include "garage/ShopConfirm.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/MoneyCounter.h"

namespace bd {
namespace {

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

GameObject* Confirmation(Button* confirm) {
    return confirm ? confirm->gameObject().parent() : nullptr;
}

}  // namespace

bool ShopConfirm::Ask(MoneyCounter* money, std::int32_t price, GameObject* shortPanel,
                      Button* confirm, bool& armed, std::function<void()> purchase) {
    if (!money || !money->CanPay(price)) {
        Show(shortPanel, true);
        return false;
    }
    Show(Confirmation(confirm), true);
    // A second listener would run the purchase twice on one press.
    if (armed || !confirm) return true;
    armed = true;
    confirm->AddListener(std::move(purchase));
    return true;
}

void ShopConfirm::Close(Button* confirm, bool& armed) {
    armed = false;
    if (confirm) confirm->RemoveAllListeners();
    Show(Confirmation(confirm), false);
}

void ShopConfirm::Finish(MoneyCounter* money, std::int32_t price, GameObject* shortPanel,
                         Button* confirm, bool& armed, Component& shop, GameObject* after,
                         const std::function<void()>& bought) {
    Close(confirm, armed);
    // Pay decides again, since the balance may have changed after Ask; `bought` runs only once the
    // money is taken.
    if (!(money && money->Pay(price))) {
        Show(shortPanel, true);
        return;
    }
    if (bought) bought();
    money->RefreshDisplay();
    // Stays after `bought`: a shop may let go of its car when disabled, as BodyColorshop does.
    shop.gameObject().SetActive(false);
    Show(after, true);
}

}  // namespace bd

/*
 * Writes the wallet's amount into its text every frame, and offers the redraw and AddMoney as
 * operations through Describe.
 */
#include "progress/MoneyCounter.h"

#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "progress/WalletMath.h"

namespace bd {

void MoneyCounter::Update() {
    RefreshDisplay();
    log().Write("DisplayUpdated" + std::to_string(amount), LogLevel::Detail);
}

void MoneyCounter::RefreshDisplay() {
    // A wallet with no text assigned still holds its amount.
    if (moneyText) moneyText->text = WalletText(amount, 51, " $");
}

void MoneyCounter::Describe(Describer& d) {
    d.Field("moneyText", moneyText);
    DescribeShared(d);
    d.Op("RefreshDisplay", [this] { RefreshDisplay(); });
    d.Op("AddMoney", [this](std::int32_t v) { AddMoney(v); });
}

}  // namespace bd

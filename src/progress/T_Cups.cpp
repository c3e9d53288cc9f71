/*
 * Pushes the cups amount into its texts and lists the wallet's fields and operations for the
 * describer. Loading, adding and storing come from Wallet, whose Awake and Add call back into
 * UpdateDisplay through Display.
 */
#include "progress/T_Cups.h"

#include "platform/ui/Text.h"
#include "progress/WalletMath.h"

namespace bd {

void T_Cups::UpdateDisplay() {
    const std::string s = WalletText(totalCups, 2, "");
    // A text left null is skipped, so any subset of the three works.
    for (Text* t : {totalCupsText, totalCupsTextLevelChoose, totalCupsTextShop})
        if (t) t->text = s;
}

void T_Cups::Describe(Describer& d) {
    d.Field("totalCupsText", totalCupsText);
    d.Field("totalCupsTextLevelChoose", totalCupsTextLevelChoose);
    d.Field("totalCupsTextShop", totalCupsTextShop);
    DescribeShared(d);
    d.Op("UpdateDisplay", [this] { UpdateDisplay(); });
    d.Op("GetCups", [this] { GetCups(); });
    d.Op("SetCups", [this](std::int32_t v) { SetCups(v); });
    d.Op("ChangeCups", [this](std::int32_t v) { ChangeCups(v); });
}

}  // namespace bd

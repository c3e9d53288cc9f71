/*
 * Turns prizes into text by their unit and splits a wait into days and a clock.
 */
#include "rewards/PrizeText.h"

#include <algorithm>

#include "platform/Format.h"

namespace bd {

std::string PrizeText(const RewardPrize& prize) {
    if (prize.unit == "COINS") return FormatGrouped(prize.amount) + " $";
    if (prize.unit == "CUPS")
        return FormatGrouped(prize.amount) + (prize.amount == 1 ? " cup" : " cups");
    return FormatGrouped(prize.amount) + " " + prize.unit;
}

std::string WaitText(EpochSeconds seconds) {
    // A wait that has already run out counts as zero instead of giving negative parts.
    seconds = std::max<EpochSeconds>(seconds, 0);
    const EpochSeconds days = seconds / 86400;
    // Hours wrap at 24 because whole days go in front: 191553 seconds are 2 days and 18753
    // seconds, so 2d 05:12:33.
    const std::string clock = ZeroPad(seconds / 3600 % 24, 2) + ":" +
                              ZeroPad(seconds / 60 % 60, 2) + ":" + ZeroPad(seconds % 60, 2);
    return days > 0 ? std::to_string(days) + "d " + clock : clock;
}

}  // namespace bd

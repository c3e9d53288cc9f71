#pragma once

#include <span>
#include <string>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The car shop's screen as tables (see platform/ui/ScreenTable.h), in the order the shop makes
// them: the top bar and the shop panel's head, the offer cards, then the panel's foot, the
// buttons shown after a purchase; then the two not-enough windows.
std::span<const ScreenItem> ShopHeadScreen();
std::span<const ScreenItem> ShopFootScreen();
void AddShopNotEnoughWindows(ScreenRows& rows);

// What one offer card shows.
struct ShopCard {
    int position;  // 1 to 15
    std::string carName;
    int cups;
    int money;
    std::string picture;  // the car's template, for the picture of it
    glm::vec4 colour;     // the car's body colour, shown where no picture can be drawn
};
// The card of one position (object "CarShopPos" + n in "CarShop"), five cards to a row: the
// car's name, its picture and a buy button for each currency carrying its price, which run the
// shop's "POS" + n + "SHOPBUYCUPS" and "POS" + n + "SHOPBUYMONEY".
void AddShopCard(ScreenRows& rows, const ShopCard& card);

}  // namespace bd

#pragma once

#include <string_view>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The one look of every window that says a wallet holds too little: the title, a line of text
// and, when the window knows it, the missing amount beside it, then a way to earn more where
// there is one and a close button (Escape too) that hides the window. Parts left unnamed are
// named after the window: name + "Text", name + "Earn", name + "Close".
struct NotEnough {
    std::string_view name;
    std::string_view title;
    std::string_view message;
    std::string_view amount{};      // a text for the missing amount, named so, or none
    std::string_view earnAction{};  // the earn button hides the window, then runs this; or none
    std::string_view parent{};
    std::string_view messageName{}, earnName{}, closeName{};
};
void AddNotEnoughWindow(ScreenRows& rows, const NotEnough& w);

}  // namespace bd

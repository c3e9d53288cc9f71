/*
 * Declares the widget that shows a string, centred and at size 26 unless its owner changes that.
 */
#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace bd {

enum class TextAlign { Left, Center, Right };

class Text : public Widget {
    BD_COMPONENT(Text)
public:
    std::string text;
    float fontSize = 26;
    TextAlign align = TextAlign::Center;
    void Describe(Describer& d) override;
};

}  // namespace bd

#pragma once

#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Text.h"

namespace bd::ui {

struct TextLine {
    std::string_view text;
    float width;
};

// Breaks text into lines at newlines and, when wider than `wrapWidth`, at word boundaries.
std::vector<TextLine> WrapLines(ImFont* font, float pixelSize, std::string_view text,
                                float wrapWidth);

// Draws text wrapped inside a box, aligned horizontally and centred vertically; text taller
// than the box overflows it evenly above and below.
void DrawTextBox(ImDrawList* list, ImFont* font, float pixelSize, ImVec2 min, ImVec2 max,
                 ImU32 colour, std::string_view text, TextAlign align);

}  // namespace bd::ui

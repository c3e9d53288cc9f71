/*
 * Lays out text in lines and draws it in boxes. WrapLines cuts the text into views with their
 * measured widths, and DrawTextBox places those lines by alignment and passes them to the draw
 * list. The views own no characters, so the text must outlive them.
 */
#include "platform/desktop/ui/TextLayout.h"

namespace bd::ui {

std::vector<TextLine> WrapLines(ImFont* font, float pixelSize, std::string_view text,
                                float wrapWidth) {
    std::vector<TextLine> lines;
    float scale = pixelSize / font->FontSize;
    std::size_t start = 0;
    // The test is <= so that text ending in a newline gets its last empty line: "a\n" gives two
    // lines, the second from an empty paragraph that the do-while still records.
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        const char* p = para.data();
        const char* end = para.data() + para.size();
        do {
            const char* stop =
                wrapWidth > 0 ? font->CalcWordWrapPositionA(scale, p, end, wrapWidth) : end;
            if (stop == p && p < end) ++stop;  // a single glyph wider than the box
            float w = font->CalcTextSizeA(pixelSize, FLT_MAX, 0.f, p, stop).x;
            lines.push_back({std::string_view(p, static_cast<std::size_t>(stop - p)), w});
            p = stop;
            while (p < end && *p == ' ') ++p;
        } while (p < end);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

void DrawTextBox(ImDrawList* list, ImFont* font, float pixelSize, ImVec2 min, ImVec2 max,
                 ImU32 colour, std::string_view text, TextAlign align) {
    if (text.empty() || pixelSize < 1.f) return;
    float width = max.x - min.x;
    auto lines = WrapLines(font, pixelSize, text, width);
    float lineHeight = pixelSize;
    // Two lines of 20 in a box from 0 to 100 start at (0 + 100 - 40) / 2 = 30.
    float y = (min.y + max.y - lineHeight * static_cast<float>(lines.size())) * 0.5f;
    for (const TextLine& line : lines) {
        float x = min.x;
        if (align == TextAlign::Center) x += (width - line.width) * 0.5f;
        if (align == TextAlign::Right) x += width - line.width;
        list->AddText(font, pixelSize, ImVec2(x, y), colour, line.text.data(),
                      line.text.data() + line.text.size());
        y += lineHeight;
    }
}

}  // namespace bd::ui

/*
 * Draws the shown widgets, the Gui's labels and a loading bar into ImGui draw lists. Paint walks
 * the widgets in the order ShownWidgets gives, puts a shade under the top dialog, and draws an
 * open option list last, into the front list. A Painter made for each call turns canvas rectangles
 * into window pixels, and its Draw picks the look by the widget's type. Hovering and option rows
 * use the same hit functions as WidgetInput, which keeps what is lit in step with what a press
 * would reach.
 */
#include "platform/desktop/ui/WidgetPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Gui.h"
#include "platform/Scene.h"
#include "platform/desktop/ui/CanvasMap.h"
#include "platform/desktop/ui/Fonts.h"
#include "platform/desktop/ui/ImageTextures.h"
#include "platform/desktop/ui/TemplatePictures.h"
#include "platform/desktop/ui/TextLayout.h"
#include "platform/desktop/ui/WidgetHit.h"
#include "platform/desktop/ui/WidgetInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bd::ui {
namespace {

constexpr float kControlFont = 24;  // canvas units, for controls without a font size
const glm::vec4 kField{0.95f, 0.96f, 0.98f, 1.f};
const glm::vec4 kFieldText{0.08f, 0.09f, 0.12f, 1.f};
const glm::vec4 kTrack{0.12f, 0.14f, 0.18f, 0.9f};
const glm::vec4 kAccent{0.16f, 0.45f, 0.85f, 1.f};
const glm::vec4 kOutline{0.62f, 0.66f, 0.74f, 1.f};
const glm::vec4 kDimColour{0.f, 0.f, 0.f, 0.45f};

// Colours come from game fields: out-of-range components are clamped and NaN ones read 0.
ImU32 Col(glm::vec4 c) {
    // NaN is tested first because clamp's comparisons are false for it and would let it through.
    for (int i = 0; i < 4; ++i) c[i] = std::isnan(c[i]) ? 0.f : std::clamp(c[i], 0.f, 1.f);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Scales brightness and leaves alpha alone: a channel of 0.9 at k = 1.15 would be 1.035 and stops
// at 1.
glm::vec4 Shade(glm::vec4 c, float k) {
    return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f),
            std::clamp(c.b * k, 0.f, 1.f), c.a};
}

// Dark text on light backgrounds, white on dark ones.
glm::vec4 TextOn(glm::vec4 background) {
    // Green counts most towards brightness, yet pure green gives 0.587 and still gets white text.
    // A background with alpha of 0.3 or less gets white whatever its colour, since what lies
    // behind it shows through.
    float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return background.a > 0.3f && luma > 0.6f ? kFieldText : glm::vec4(1.f);
}

// A rectangle in window pixels, where CanvasBox is in canvas units.
struct Box {
    ImVec2 min, max;
    float w() const { return max.x - min.x; }
    float h() const { return max.y - min.y; }
    // Rectangles come from game fields; one with a NaN or infinite edge has no place to draw
    // (and would send the draw list's rounding arithmetic out of its tables).
    bool Finite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) &&
               std::isfinite(max.y);
    }
};

// The drawing helpers for one paint call. It holds references to the fonts and the frame, so it
// must not outlive them.
class Painter {
  public:
    Painter(const Fonts& fonts, const WidgetPainter::Frame& f) : fonts_(fonts), f_(f) {}

    // Both corners are mapped, so the scale reaches the size as well as the position: at scale 1.5
    // and offset (0, 60), a 200 x 20 box at (100, 40) runs from (150, 120) to (450, 150).
    Box Pixels(const CanvasBox& b) const {
        glm::vec2 a = f_.map->ToPixels({b.left, b.top});
        glm::vec2 z = f_.map->ToPixels({b.left + b.width, b.top + b.height});
        return {ImVec2(a.x, a.y), ImVec2(z.x, z.y)};
    }
    // Backgrounds that reach an edge of the canvas go on to the window's edge, so that bars
    // and overlays also cover the margins of a window of another shape.
    Box Bleed(const CanvasBox& c) const {
        Box b = Pixels(c);
        // The canvas is centred, so the margins add up to twice the offset: a 1920 x 1200 window
        // has scale 1.5 and offset (0, 60), and 120 + 720 * 1.5 gives 1200 back.
        glm::vec2 window =
            f_.map->offset * 2.f + glm::vec2(kCanvasWidth, kCanvasHeight) * f_.map->scale;
        if (c.left <= 0) b.min.x = 0;
        if (c.top <= 0) b.min.y = 0;
        if (c.left + c.width >= kCanvasWidth) b.max.x = window.x;
        if (c.top + c.height >= kCanvasHeight) b.max.y = window.y;
        return b;
    }
    float Px(float canvasUnits) const { return canvasUnits * f_.map->scale; }
    // Corner radius of 8 canvas units, held to 30% of the height for low boxes: at scale 1, a box
    // 20 high gets 6.
    float Round(const Box& b) const { return std::min(Px(8), b.h() * 0.3f); }

    void Text(ImDrawList* l, const Box& b, float fontSize, glm::vec4 colour, std::string_view s,
              TextAlign align = TextAlign::Center) const {
        float px = Px(fontSize);
        // The negated comparison catches NaN as well as zero and negative sizes; infinity needs
        // its own test.
        if (!(px > 0.f) || !std::isfinite(px)) return;  // no size, no letters
        DrawTextBox(l, fonts_.For(px), px, b.min, b.max, Col(colour), s, align);
    }

    // The casts are tried in order and the first match draws, so the branch for a slider that is
    // not interactable has to come before the general slider one. A widget of none of these types
    // draws nothing.
    void Draw(const Widget& w, const WidgetInput& input, const Scene& scene, bool hovered) const {
        ImDrawList* l = f_.back;
        Box b = Pixels(Resolve(w.rect));
        if (!b.Finite()) return;
        bool held = input.Held(scene) == &w;
        if (auto* t = dynamic_cast<const bd::Text*>(&w)) {
            Text(l, b, t->fontSize, t->color, t->text, t->align);
        } else if (auto* i = dynamic_cast<const Image*>(&w)) {
            DrawImage(l, *i, b);
        } else if (dynamic_cast<const Panel*>(&w)) {
            Box panel = Bleed(Resolve(w.rect));
            // Where Bleed moved an edge, the panel runs to the window's side and gets square
            // corners. A panel flush with the canvas in a window without margins moves none and
            // stays rounded.
            bool edge = panel.min.x != b.min.x || panel.min.y != b.min.y ||
                        panel.max.x != b.max.x || panel.max.y != b.max.y;
            l->AddRectFilled(panel.min, panel.max, Col(w.color), edge ? 0.f : Round(b));
        } else if (auto* btn = dynamic_cast<const Button*>(&w)) {
            glm::vec4 c = w.color;
            // A disabled button turns to the mean of its channels at 60% of its alpha, so (1, 0.5,
            // 0) becomes a grey of 0.5. The pressed look needs the pointer still over the button,
            // matching the rule that a release elsewhere does not press it.
            if (!btn->interactable)
                c = glm::vec4(glm::vec3((c.r + c.g + c.b) / 3.f), c.a * 0.6f);
            else if (held && hovered)
                c = Shade(c, 0.75f);
            else if (hovered)
                c = Shade(c, 1.15f);
            l->AddRectFilled(b.min, b.max, Col(c), Round(b));
            // The text colour is chosen from the colour as drawn, so a hover that lightens the
            // button past the limit turns its text dark.
            Text(l, b, btn->fontSize, TextOn(c), btn->label);
        } else if (auto* s = dynamic_cast<const Slider*>(&w); s && !s->interactable) {
            // A slider the player cannot move is drawn as a progress bar: full height, filled from
            // the left, without a knob.
            float x = b.min.x + b.w() * std::clamp(s->Normalized(), 0.f, 1.f);
            l->AddRectFilled(b.min, b.max, Col(kTrack), Round(b));
            if (x > b.min.x) l->AddRectFilled(b.min, ImVec2(x, b.max.y), Col(w.color), Round(b));
        } else if (auto* s = dynamic_cast<const Slider*>(&w)) {
            // The track takes a quarter of the height, at least 2 pixels, so it stays visible in a
            // small window.
            float cy = (b.min.y + b.max.y) * 0.5f, th = std::max(2.f, b.h() * 0.25f);
            float x = b.min.x + b.w() * std::clamp(s->Normalized(), 0.f, 1.f);
            l->AddRectFilled(ImVec2(b.min.x, cy - th / 2), ImVec2(b.max.x, cy + th / 2),
                             Col(kTrack), th / 2);
            // Plain white is replaced by the accent colour, as a white fill would merge with the
            // white knob.
            l->AddRectFilled(ImVec2(b.min.x, cy - th / 2), ImVec2(x, cy + th / 2),
                             Col(w.color == glm::vec4(1.f) ? kAccent : w.color), th / 2);
            // The knob's centre runs the full width, so at either end half of the knob lies
            // outside the box.
            l->AddCircleFilled(ImVec2(x, cy), b.h() * (held ? 0.45f : 0.4f), Col(glm::vec4(1.f)));
        } else if (auto* tg = dynamic_cast<const Toggle*>(&w)) {
            float side = b.h() * 0.8f;
            // Centred vertically: in a row from 0 to 40 the side is 32 and the box starts at 4.
            ImVec2 bmin(b.min.x, (b.min.y + b.max.y - side) / 2),
                bmax(bmin.x + side, bmin.y + side);
            l->AddRectFilled(bmin, bmax, Col(tg->isOn() ? kAccent : kTrack), side * 0.2f);
            if (!tg->isOn())  // an empty box stays visible on a dark panel
                l->AddRect(bmin, bmax, Col(kOutline), side * 0.2f, 0, std::max(1.f, Px(2)));
            if (tg->isOn()) {
                // The tick's points are shares of the side, from the left down to the low point
                // and up to the right, so it scales with the box.
                ImVec2 pts[3] = {ImVec2(bmin.x + side * 0.22f, bmin.y + side * 0.52f),
                                 ImVec2(bmin.x + side * 0.42f, bmin.y + side * 0.72f),
                                 ImVec2(bmin.x + side * 0.78f, bmin.y + side * 0.3f)};
                l->AddPolyline(pts, 3, Col(glm::vec4(1.f)), 0, std::max(2.f, side * 0.12f));
            }
            Box label{ImVec2(bmax.x + side * 0.4f, b.min.y), b.max};
            Text(l, label, kControlFont, w.color, tg->label, TextAlign::Left);
        } else if (auto* d = dynamic_cast<const Dropdown*>(&w)) {
            Field(l, b, hovered);
            // A value outside the options shows an empty label instead of indexing past the list.
            // The second arm is a temporary, so the result is a copy whose life this reference
            // extends.
            const std::string& current =
                d->value() >= 0 && d->value() < static_cast<int>(d->options.size())
                    ? d->options[static_cast<std::size_t>(d->value())]
                    : std::string();
            // Ends one box height short of the right edge, leaving a square for the arrow.
            Box label{ImVec2(b.min.x + Px(12), b.min.y), ImVec2(b.max.x - b.h(), b.max.y)};
            Text(l, label, kControlFont, kFieldText, current, TextAlign::Left);
            float cx = b.max.x - b.h() * 0.5f, cy = (b.min.y + b.max.y) * 0.5f, r = b.h() * 0.15f;
            l->AddTriangleFilled(ImVec2(cx - r, cy - r * 0.5f), ImVec2(cx + r, cy - r * 0.5f),
                                 ImVec2(cx, cy + r * 0.7f), Col(kFieldText));
        } else if (auto* in = dynamic_cast<const InputField*>(&w)) {
            bool focused = input.Focused(scene) == in;
            Field(l, b, hovered || focused);
            if (focused) l->AddRect(b.min, b.max, Col(kAccent), Round(b), 0, std::max(1.f, Px(2)));
            Box label{ImVec2(b.min.x + Px(12), b.min.y), ImVec2(b.max.x - Px(12), b.max.y)};
            bool empty = in->text().empty();
            glm::vec4 colour = empty ? glm::vec4(0.45f, 0.47f, 0.52f, 1.f) : kFieldText;
            Text(l, label, kControlFont, colour, empty ? in->placeholder : in->text(),
                 TextAlign::Left);
            // The caret blinks on the fraction of the frame's time: shown at 3.2, hidden at 3.7.
            if (focused && std::fmod(f_.time, 1.0) < 0.5) Caret(l, label, in->text());
        }
    }

    // A picture covers the widget's own rectangle (stretching it over the window margins would
    // distort it); a plain colour bleeds to the window's edge like a panel.
    void DrawImage(ImDrawList* l, const Image& i, const Box& b) const {
        // Tested first, so a turned image ignores both templatePicture and filled. A NaN or
        // infinite angle is drawn upright.
        if (i.angle != 0.f && std::isfinite(i.angle)) return DrawTurned(l, i, b);
        if (!i.templatePicture.empty() && f_.templates) {
            // A name of 0 means not drawn yet or not drawable; the image then falls through to its
            // texture or plain colour.
            if (GLuint id = f_.templates->For(i.templatePicture)) {
                auto texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
                // Its rows are bottom first.
                l->AddImage(texture, b.min, b.max, ImVec2(0, 1), ImVec2(1, 0));
                return;
            }
        }
        float share = i.DrawnWidth();
        // A filled image keeps to its own rectangle even without a texture, because its share is
        // measured on that width.
        Box fill = i.texture || i.filled ? b : Bleed(Resolve(i.rect));
        // The picture is cut, not squeezed: at a share of 0.4 both the rectangle and the texture's
        // horizontal range end at 40%.
        if (i.filled) fill.max.x = b.min.x + b.w() * share;
        if (fill.w() <= 0) return;
        if (!i.texture || !f_.pictures) {
            l->AddRectFilled(fill.min, fill.max, Col(i.color));
            return;
        }
        // The draw list records just the GL name, so the texture must live until the list is
        // rendered.
        auto id = static_cast<std::uintptr_t>(f_.pictures->For(i.texture));
        l->AddImage(reinterpret_cast<ImTextureID>(id), fill.min, fill.max, ImVec2(0, 0),
                    ImVec2(share, 1), Col(i.color));
    }

    // A turned image is drawn whole (not filled), its rectangle turned about its centre.
    void DrawTurned(ImDrawList* l, const Image& i, const Box& b) const {
        float a = glm::radians(i.angle), c = std::cos(a), s = std::sin(a);
        ImVec2 centre((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
        float hw = b.w() * 0.5f, hh = b.h() * 0.5f;
        auto corner = [&](float x, float y) {
            // With y pointing down, a positive angle turns clockwise on screen: at 90 degrees the
            // offset (10, 0), right of the centre, becomes (0, 10), below it.
            return ImVec2(centre.x + x * c - y * s, centre.y + x * s + y * c);
        };
        // Clockwise from the top left before turning; the texture corners below follow the same
        // order, or the picture would be twisted.
        ImVec2 p[4] = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
        if (!i.texture || !f_.pictures) {
            l->AddQuadFilled(p[0], p[1], p[2], p[3], Col(i.color));
            return;
        }
        auto id = static_cast<std::uintptr_t>(f_.pictures->For(i.texture));
        l->AddImageQuad(reinterpret_cast<ImTextureID>(id), p[0], p[1], p[2], p[3], ImVec2(0, 0),
                        ImVec2(1, 0), ImVec2(1, 1), ImVec2(0, 1), Col(i.color));
    }

    // A shade over the whole window.
    void Dim() const {
        glm::vec2 window =
            f_.map->offset * 2.f + glm::vec2(kCanvasWidth, kCanvasHeight) * f_.map->scale;
        f_.back->AddRectFilled(ImVec2(0, 0), ImVec2(window.x, window.y), Col(kDimColour));
    }

    // The shared background of drop-downs and text entries, a little darker until it is hovered
    // or, for an entry, focused.
    void Field(ImDrawList* l, const Box& b, bool hovered) const {
        l->AddRectFilled(b.min, b.max, Col(hovered ? kField : Shade(kField, 0.94f)), Round(b));
    }

    void Caret(ImDrawList* l, const Box& label, const std::string& text) const {
        float px = Px(kControlFont);
        ImFont* font = fonts_.For(px);
        // Measured with the font and size that Text draws with, so for text on one line the caret
        // lands just after the last letter, where typing adds.
        float x = label.min.x + font->CalcTextSizeA(px, FLT_MAX, 0.f, text.c_str()).x;
        x = std::min(x, label.max.x);
        float cy = (label.min.y + label.max.y) * 0.5f;
        l->AddLine(ImVec2(x + 1, cy - px * 0.55f), ImVec2(x + 1, cy + px * 0.55f), Col(kFieldText),
                   std::max(1.f, Px(2)));
    }

    void OptionList(const Dropdown& d, glm::vec2 pointer) const {
        ImDrawList* l = f_.front;
        Box list = Pixels(OptionListBox(d));
        if (!list.Finite()) return;
        l->AddRectFilled(list.min, list.max, Col(kField), Round(list));
        // The pointer is in canvas units while the rows are drawn in pixels; OptionAt starts from
        // the same OptionListBox, so the lit row is the one a press would choose.
        int hoveredRow = OptionAt(d, pointer);
        // The divisor is at least 1, so an empty list does not divide by zero; the loop then draws
        // no rows.
        float rowH = list.h() / static_cast<float>(std::max<std::size_t>(d.options.size(), 1));
        for (std::size_t i = 0; i < d.options.size(); ++i) {
            Box row{ImVec2(list.min.x, list.min.y + rowH * static_cast<float>(i)),
                    ImVec2(list.max.x, list.min.y + rowH * static_cast<float>(i + 1))};
            bool chosen = static_cast<int>(i) == d.value();
            // The current value keeps the accent colour even under the pointer.
            if (static_cast<int>(i) == hoveredRow || chosen)
                l->AddRectFilled(row.min, row.max, Col(chosen ? kAccent : Shade(kField, 0.85f)));
            Box label{ImVec2(row.min.x + Px(12), row.min.y), row.max};
            Text(l, label, kControlFont, chosen ? glm::vec4(1.f) : kFieldText, d.options[i],
                 TextAlign::Left);
        }
    }

  private:
    const Fonts& fonts_;
    const WidgetPainter::Frame& f_;
};

}  // namespace

void WidgetPainter::Paint(const Scene& scene, const WidgetInput& input, const Frame& f) const {
    Painter p(fonts_, f);
    auto shown = ShownWidgets(scene);
    const Widget* hovered = TopmostAt(shown, f.pointer);
    const Dropdown* open = input.OpenDropdown(scene);
    // Under the newest dialog the rest is dimmed, so it is plain what takes the input now; a
    // dialog over the whole canvas is its own backdrop.
    const Panel* top = TopDialog(shown);
    // Becomes the index where the unbroken run of the dialog's widgets at the end of the list
    // begins: with 10 widgets, the last 3 of them the dialog's, it stops at 7. Without a dialog it
    // stays at the size.
    std::size_t topLayer = shown.size();
    while (top && topLayer > 0 && DialogOf(shown[topLayer - 1]->gameObject()) == top) --topLayer;
    const CanvasBox topBox = top ? Resolve(top->rect) : CanvasBox{};
    const bool dim = top && !(topBox.left <= 0 && topBox.top <= 0 &&
                              topBox.left + topBox.width >= kCanvasWidth &&
                              topBox.top + topBox.height >= kCanvasHeight);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Later shapes in a draw list cover earlier ones, so adding the shade here darkens what
        // came before and leaves the dialog clear.
        if (dim && i == topLayer) p.Dim();
        // While a list is open no widget is lit, as the next press goes to the list wherever it
        // lands.
        p.Draw(*shown[i], input, scene, !open && shown[i] == hovered);
    }
    if (open) p.OptionList(*open, f.pointer);
}

void WidgetPainter::PaintLabels(const Gui& gui, const Frame& f) const {
    Painter p(fonts_, f);
    for (const GuiLabel& label : gui.Labels()) {
        // Labels come in window pixels or in canvas units; the map is applied to the canvas kind
        // alone, here and for the font size below.
        Box b = label.pixels
                    ? Box{ImVec2(label.x, label.y), ImVec2(label.x + label.w, label.y + label.h)}
                    : p.Pixels({label.x, label.y, label.w, label.h});
        if (!b.Finite()) continue;
        bool sized = label.fontSize > 0;  // false for NaN too
        float size = label.pixels ? label.fontSize : p.Px(label.fontSize);
        // Without a usable font size the text takes 80% of the label's height, 24 for a label 30
        // high. The clamp also brings an infinite size down to 200.
        float px = std::clamp(sized ? size : b.h() * 0.8f, 8.f, 200.f);
        ImFont* font = fonts_.For(px);
        ImVec2 at(b.min.x, b.min.y);
        // Bounded before it is multiplied below: an alpha of 5 would make 3.5, which Col would
        // turn into a solid shadow instead of one at 0.7.
        float alpha = std::isnan(label.colour.a) ? 0.f : std::clamp(label.colour.a, 0.f, 1.f);
        // The shadow goes in first, one pixel right and down, so the letters cover it.
        f.front->AddText(font, px, ImVec2(at.x + 1, at.y + 1), Col({0, 0, 0, 0.7f * alpha}),
                         label.text.c_str());
        f.front->AddText(font, px, at, Col(label.colour), label.text.c_str());
    }
}

void WidgetPainter::PaintLoading(float progress, const Frame& f) const {
    Painter p(fonts_, f);
    // The bar is 1280 - 480 = 800 units wide, centred, with its top 60 units above the canvas's
    // lower edge.
    Box track = p.Pixels({240, kCanvasHeight - 60, kCanvasWidth - 480, 14});
    // NaN has to become 0 before the clamp, which would pass it on into the fill's width.
    float t = std::clamp(std::isnan(progress) ? 0.f : progress, 0.f, 1.f);
    f.front->AddRectFilled(track.min, track.max, Col(kTrack), track.h() / 2);
    if (t > 0)
        f.front->AddRectFilled(track.min, ImVec2(track.min.x + track.w() * t, track.max.y),
                               Col(kAccent), track.h() / 2);
}

}  // namespace bd::ui

/*
 * Moves a strip of widgets sideways by rewriting each one's x from the x it had at Start. Dragging
 * places the strip relative to panelLocation, its resting place; a release picks the next resting
 * place and starts the Slide routine towards it. Both go through Place, which wraps the pictures
 * round so the strip has no end.
 */
#include "garage/rims/RingsSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/PointerArea.h"

namespace bd {
namespace {

// Walks the whole tree below the object, but leaves out widgets on the object itself.
void CollectWidgets(const GameObject& o, std::vector<std::pair<Widget*, float>>& out) {
    for (const GameObject* child : o.children()) {
        for (const auto& c : child->components())
            if (auto* w = dynamic_cast<Widget*>(c.get())) out.emplace_back(w, w->rect.x);
        CollectWidgets(*child, out);
    }
}

}  // namespace

void RingsSlider::Start() {
    panelLocation = position_;
    Remember();
    // A second Start measures the pictures again but must not add the listeners twice.
    if (bound_) return;
    bound_ = true;
    if (auto* area = gameObject().GetComponent<PointerArea>()) {
        area->onDrag.AddListener(
            [this, area](glm::vec2 p) { OnDrag(area->pressPosition().x, p.x); });
        area->onRelease.AddListener(
            [this, area](glm::vec2 p) { OnDragEnd(area->pressPosition().x, p.x); });
    }
}

void RingsSlider::Remember() {
    pictures_.clear();
    CollectWidgets(gameObject(), pictures_);
    // Starting from one screen width keeps pages_ at 1 or more, so Place never divides by zero.
    // Pictures reaching 2.3 widths count as 3 pages.
    float right = kCanvasWidth;
    for (auto& [w, x] : pictures_) right = std::max(right, Resolve(w->rect).left + w->rect.w);
    pages_ = std::ceil(right / kCanvasWidth);
}

void RingsSlider::OnDrag(float pressX, float currentX) {
    Place(panelLocation - (pressX - currentX));
}

void RingsSlider::OnDragEnd(float pressX, float currentX) {
    // Positive when the finger moved left. At a threshold of 0.2, a move of 0.25 widths to the
    // left rests the strip one width further left, while 0.1 returns it to panelLocation.
    const float p = (pressX - currentX) / kCanvasWidth;
    float target = panelLocation;
    if (std::fabs(p) >= percentTreshhold) {
        target = panelLocation + (p > 0 ? -kCanvasWidth : kCanvasWidth);
        panelLocation = target;
    }
    // A slide still running is stopped first, or two routines would place the strip in turn.
    StopRoutine("Slide");
    StartRoutine("Slide", Slide(position_, target));
}

Routine RingsSlider::Slide(float from, float to) {
    // An easing of 0 or less becomes a tiny length, which avoids dividing by zero and ends the
    // slide in one step once any time has passed.
    const float length = easing > 0 ? easing : 1e-6f;
    float t = 0;
    while (t <= 1.f) {
        t += static_cast<float>(time().deltaTime) / length;
        // The last step usually takes t past 1; the clamp makes it land exactly on the target. The
        // curve starts and ends slowly: a quarter of the time covers about 0.16 of the way.
        const float k = std::clamp(t, 0.f, 1.f);
        Place(from + (to - from) * (3 * k * k - 2 * k * k * k));
        co_await NextFrame{};
    }
}

void RingsSlider::Place(float x) {
    position_ = x;
    // The pictures repeat every `pages_` screen widths, so a page past either end shows the
    // pictures again rather than nothing.
    const float span = pages_ * kCanvasWidth;
    // Brings x into the range from 0 up to one span, for negative x too: with 3 pages, one width
    // to the left becomes a shift of 2 widths to the right.
    const float shift = x - span * std::floor(x / span);
    for (auto& [w, builtX] : pictures_) {
        float placed = builtX + shift;
        const float left = Resolve({w->rect.anchor, placed, 0, w->rect.w, 0}).left;
        // A picture whose right edge passes the span moves back by a whole span. In that example,
        // one built at the second page would start at 3 widths and is placed at 0 instead.
        if (left + w->rect.w > span) placed -= span;
        w->rect.x = placed;
    }
}

void RingsSlider::Describe(Describer& d) {
    d.Field("panelLocation", panelLocation);
    d.Field("percentTreshhold", percentTreshhold);
    d.Field("easing", easing);
    d.Property("position", [this] { return Value(static_cast<double>(position_)); });
    // A whole swipe at once: how far the finger moved to the left, in canvas units.
    d.Op("Swipe", [this](float distance) { OnDragEnd(distance, 0); });
}

}  // namespace bd

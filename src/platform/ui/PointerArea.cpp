#include "platform/ui/PointerArea.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ui/WidgetHit.h"

namespace bd {
namespace {

struct Pointer {
    bool pressed = false;  // went down this frame
    bool held = false;
    bool located = false;  // a released finger leaves no position
    glm::vec2 pixel{0.f};
};

// The mouse's left button while it is down or changes; otherwise the first finger.
Pointer ReadPointer(const Input& in) {
    Pointer p;
    if (in.GetMouseButton(0) || in.GetMouseButtonDown(0) || in.GetMouseButtonUp(0)) {
        p.pressed = in.GetMouseButtonDown(0);
        p.held = in.GetMouseButton(0);
        p.located = true;
        p.pixel = in.mousePosition();
    } else if (in.touchCount() > 0) {
        const Touch& t = in.GetTouch(0);
        p.pressed = t.phase == TouchPhase::Began;
        p.held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        p.located = true;
        p.pixel = t.position;
    }
    return p;
}

}  // namespace

void PointerArea::Update() {
    const Pointer p = ReadPointer(input());
    const glm::vec2 at = p.located ? ScreenToCanvas(p.pixel, engine().screenSize) : last_;
    if (!dragging_) {
        if (!p.pressed || !Resolve(rect).Contains(at.x, at.y)) return;
        // A window drawn over the area keeps the press for itself.
        if (ui::TopmostAt(ui::ShownWidgets(scene()), at) != this) return;
        dragging_ = true;
        press_ = last_ = at;
        onPress.Invoke(at);
        return;
    }
    if (!p.held) {
        dragging_ = false;
        last_ = at;
        onRelease.Invoke(at);
        return;
    }
    if (at != last_) {
        last_ = at;
        onDrag.Invoke(at);
    }
}

void PointerArea::Describe(Describer& d) {
    Widget::Describe(d);
    d.Property("dragging", [this] { return Value(dragging_); });
}

}  // namespace bd

/*
 * Converts points between window pixels and view units, and holds the one active window, with a
 * plain Window serving when none is installed.
 */
#include "engine/render/Window.h"

#include <algorithm>

namespace eng {

Rect2 ViewMapping::ViewRect() const {
    if (viewSize.x <= 0 || viewSize.y <= 0) return Rect2(Vec2{}, windowSize);
    if (!keepAspect) return Rect2(Vec2{}, windowSize);
    // The tighter axis decides: a 2100 by 900 window gives min(2, 1.5) = 1.5, so the 1050 by 600
    // view becomes 1575 by 900 with bars 262.5 wide.
    double s = std::min(windowSize.x / viewSize.x, windowSize.y / viewSize.y);
    Vec2 size = viewSize * s;
    return Rect2((windowSize - size) * 0.5, size);
}

Vec2 ViewMapping::ScreenToView(Vec2 screen) const {
    Rect2 r = ViewRect();
    if (r.size.x <= 0 || r.size.y <= 0) return {};
    // Points in the bars are not clamped: in that window x = 0 gives -175.
    return {(screen.x - r.position.x) * viewSize.x / r.size.x,
            (screen.y - r.position.y) * viewSize.y / r.size.y};
}

Vec2 ViewMapping::ViewToScreen(Vec2 view) const {
    Rect2 r = ViewRect();
    return {r.position.x + view.x * r.size.x / viewSize.x, r.position.y + view.y * r.size.y / viewSize.y};
}

namespace {
Window& Headless() {
    static Window w;
    return w;
}
Window* g_active = nullptr;
}  // namespace

Window& Window::Get() {
    return g_active ? *g_active : Headless();
}
// Only the pointer is kept, so w must stay alive until it is replaced or reset with null.
void Window::SetActive(Window* w) {
    g_active = w;
}

void Window::SetFullscreen(bool on) {
    fullscreen_ = on;
    ApplyFullscreen(on);
}

void Window::SetKeepAspect(bool on) {
    mapping_.keepAspect = on;
    ApplyKeepAspect(on);
}

}  // namespace eng

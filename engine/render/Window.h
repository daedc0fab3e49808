#pragma once
#include "engine/core/Math.h"

namespace eng {

/// How the 1050 by 600 view sits in a window of some size: scaled to fit with bars (keep aspect)
/// or stretched to fill it.
struct ViewMapping {
    Vec2 windowSize{1050, 600};
    Vec2 viewSize{1050, 600};
    bool keepAspect = true;

    /// The view's rectangle in window pixels.
    Rect2 ViewRect() const;
    Vec2 ScreenToView(Vec2 screen) const;
    Vec2 ViewToScreen(Vec2 view) const;
};

/// The game window as the options dialog sees it: full screen or windowed, and whether the picture
/// keeps its aspect ratio. Without a display (tests, --headless) the settings are only remembered.
class Window {
public:
    virtual ~Window() = default;

    /// The window of the running game (a headless one until a backend installs its own).
    static Window& Get();
    /// Installs w as the game's window; null restores the headless one.
    static void SetActive(Window* w);

    bool IsFullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    bool IsKeepAspect() const { return mapping_.keepAspect; }
    void SetKeepAspect(bool on);
    Vec2 GetSize() const { return mapping_.windowSize; }
    const ViewMapping& Mapping() const { return mapping_; }
    Vec2 ScreenToView(Vec2 p) const { return mapping_.ScreenToView(p); }
    Vec2 ViewToScreen(Vec2 p) const { return mapping_.ViewToScreen(p); }

protected:
    /// The backend reports size changes (resizes, full screen) here.
    void SetSizeFromBackend(Vec2 size) { mapping_.windowSize = size; }
    virtual void ApplyFullscreen(bool) {}
    virtual void ApplyKeepAspect(bool) {}

private:
    bool fullscreen_ = false;
    ViewMapping mapping_;
};

}  // namespace eng

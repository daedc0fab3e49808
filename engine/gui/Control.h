#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Signal.h"
#include "engine/scene/CanvasItem.h"

namespace eng {

enum class MouseFilter { Stop = 0, Pass = 1, Ignore = 2 };
ENG_ENUM(MouseFilter, Stop, Pass, Ignore)

/// A rectangle of the GUI. `position` is relative to the parent's canvas space (a parent control's
/// top-left, or a Node2D's origin), `size` its extent. Input reaches controls before the world,
/// topmost first (see Gui). A disabled control is still hit (it covers what lies beneath) but does
/// not react.
class Control : public CanvasItem {
    ENG_CLASS(Control, CanvasItem)
public:
    // Joining the routing group here, not on entering the tree, keeps subclasses that override
    // OnEnterTree hit-testable whether or not they call this class's version.
    Control() { AddToGroup("__controls"); }
    explicit Control(std::string name) : CanvasItem(std::move(name)) { AddToGroup("__controls"); }

    Vec2 position{};
    Vec2 size{};
    Vec2 scale{1, 1};
    Vec2 customMinimumSize{};
    MouseFilter mouseFilter = MouseFilter::Stop;
    bool disabled = false;
    /// Whether a click gives this control the keyboard focus.
    bool focusOnClick = false;

    Vec2 GetPosition() const { return position; }
    void SetPosition(Vec2 p) { position = p; }
    Vec2 GetSize() const { return size; }
    void SetSize(Vec2 s) { size = s; }
    bool IsDisabled() const { return disabled; }
    void SetDisabled(bool d) { disabled = d; }
    /// The rectangle in the parent's space.
    Rect2 GetRect() const { return Rect2(position, size); }
    /// Local point inside the rectangle.
    virtual bool HasPoint(Vec2 local) const { return Rect2(Vec2{}, size).HasPoint(local); }

    /// Smallest size the content needs (text, pictures, children of containers).
    virtual Vec2 GetMinimumSize() const { return {}; }
    /// The larger of customMinimumSize and GetMinimumSize, per axis.
    Vec2 GetCombinedMinimumSize() const;

    bool IsHovered() const { return hovered_; }
    bool HasFocus() const;
    void GrabFocus();
    void ReleaseFocus();

    Transform2D GetGlobalTransform() const override;
    bool GetGlobalXform(Transform2D& out) const override {
        out = GetGlobalTransform();
        return true;
    }
    /// The view point (input coordinates) as a point of this control's rectangle.
    Vec2 ViewToLocal(Vec2 view) const;
    /// Whether input reaches this control now: visible, processing (the tree's pause and the
    /// processing mode) and not ignoring the mouse.
    bool CanReceiveInput() const;

    ProcessMode GetProcessModeValue() const { return GetProcessMode(); }
    void SetProcessModeValue(ProcessMode m) { SetProcessMode(m); }

    Signal<> mouseEntered;
    Signal<> mouseExited;
    Signal<> focusEntered;
    Signal<> focusExited;

    /// An input event for this control; mouse positions are given in its local space.
    /// Return true when handled (the event then goes no further).
    virtual bool GuiInput(const InputEvent& ev, Vec2 local) {
        (void)ev;
        (void)local;
        return false;
    }

protected:
    void OnEnterTree() override;
    virtual void OnHoverChanged() {}
    virtual void OnFocusChanged() {}

private:
    friend class Gui;
    bool hovered_ = false;
};

}  // namespace eng

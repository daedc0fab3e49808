#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/gui/Control.h"
#include "engine/scene/Node.h"

namespace eng {

class SceneTree;

/// Routes input to the GUI before the world: mouse events go to the topmost control under the
/// pointer (layer, then z-index, then tree order) that does not ignore the mouse; a control with the
/// Pass filter lets the event go on to its parent control; one with Stop (or one that handled it)
/// ends it there. A press captures the mouse for that control until the release, so drags and
/// button releases outside still reach it. Key and text events go to the focused control.
/// Events no control takes go on to the world's nodes. Containers are laid out after every frame.
class Gui : public Node {
    ENG_CLASS(Gui, Node)
public:
    Gui() : Node("Gui") {}

    /// Adds the GUI service to tree (once) and routes the tree's input through it.
    static Gui* Install(SceneTree& tree);
    static Gui* Find(const SceneTree& tree);

    /// One input event; true when a control took it.
    bool HandleInput(const InputEvent& ev);
    /// The topmost control that would receive a mouse event at this view point.
    Control* ControlAt(Vec2 view) const;
    Control* GetHovered() const { return hovered_.Get(); }
    Control* GetFocused() const { return focused_.Get(); }
    void SetFocus(Control* c);
    /// Lays out every container, parents first.
    void UpdateLayouts();
    /// Re-checks what the still pointer hovers, as controls appear, move, hide or pause under it.
    void UpdateHover();

private:
    bool Deliver(Control* target, const InputEvent& ev, Vec2 view);
    void SetHovered(Control* c);

    Weak<Control> hovered_;
    Weak<Control> focused_;
    Weak<Control> captured_;
    MouseButton captureButton_ = MouseButton::None;
    Vec2 pointer_{};
    bool hasPointer_ = false;
};

}  // namespace eng

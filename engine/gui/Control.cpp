/*
 * Gives a control its place on screen, its input test and its focus calls. Transforms are chained
 * through the parents, and the inverse turns view points into local ones. Focus is kept by the
 * tree's Gui, so the focus methods look that service up and have no effect outside a tree.
 */
#include "engine/gui/Control.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/gui/Gui.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasLayer.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(Control, "Control") {
    ENG_PROP(position);
    ENG_PROP(size);
    ENG_PROP(scale);
    ENG_PROP(customMinimumSize);
    ENG_PROP(mouseFilter);
    ENG_PROP(disabled);
    ENG_PROP(focusOnClick);
    c.Prop("processMode", &Control::GetProcessModeValue, &Control::SetProcessModeValue);
    ENG_METHOD(GrabFocus);
    ENG_METHOD(ReleaseFocus);
    ENG_METHOD(IsHovered);
    c.Sig("mouse_entered", &Control::mouseEntered);
    c.Sig("mouse_exited", &Control::mouseExited);
    c.Sig("focus_entered", &Control::focusEntered);
    c.Sig("focus_exited", &Control::focusExited);
}

// Several controls arriving in one walk may each queue a call; Install returns an existing
// service, so only the first creates one.
void Control::OnEnterTree() {
    SceneTree* tree = GetTree();
    // The GUI router is a service of the tree; the first control to arrive sets it up, after the
    // tree walk that brought it in has finished.
    if (tree && !Gui::Find(*tree)) tree->CallDeferred([tree] { Gui::Install(*tree); });
}

Vec2 Control::GetCombinedMinimumSize() const {
    Vec2 m = GetMinimumSize();
    return {std::max(m.x, customMinimumSize.x), std::max(m.y, customMinimumSize.y)};
}

Transform2D Control::GetGlobalTransform() const {
    Transform2D local = Transform2D::Make(position, 0.0, scale);
    if (auto* p = dynamic_cast<const CanvasItem*>(GetParent())) return p->GetGlobalTransform() * local;
    return local;
}

Vec2 Control::ViewToLocal(Vec2 view) const {
    // The product maps local to view, hence the inverse: at position (100, 50) with scale 2, no
    // parent and an identity canvas, view (120, 60) becomes (10, 5).
    Transform2D t = Canvas::CanvasToViewTransform(this) * GetGlobalTransform();
    return t.AffineInverse().Xform(view);
}

bool Control::CanReceiveInput() const {
    if (mouseFilter == MouseFilter::Ignore || !IsVisibleInTree() || !CanProcess()) return false;
    if (CanvasLayer* l = Canvas::LayerOf(this); l && !l->visible) return false;
    return true;
}

bool Control::HasFocus() const {
    SceneTree* t = GetTree();
    Gui* g = t ? Gui::Find(*t) : nullptr;
    return g && g->GetFocused() == this;
}

void Control::GrabFocus() {
    SceneTree* t = GetTree();
    if (!t) return;
    // Install rather than Find, because the setup deferred by OnEnterTree may not have run yet.
    if (Gui* g = Gui::Install(*t)) g->SetFocus(this);
}

void Control::ReleaseFocus() {
    SceneTree* t = GetTree();
    Gui* g = t ? Gui::Find(*t) : nullptr;
    // Without this test the call would take the focus from another control.
    if (g && g->GetFocused() == this) g->SetFocus(nullptr);
}

}  // namespace eng

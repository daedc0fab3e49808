/*
 * Routes input to controls, tracks hover, focus and mouse capture, and runs layouts after each
 * frame. Events enter through HandleInput, which picks a target with ControlAt and passes it to
 * Deliver, unless a captured or focused control takes them directly. A true result means the GUI
 * consumed the event. Hover, focus and capture are weak handles, so a freed control reads as none.
 */
#include "engine/gui/Gui.h"

#include <tuple>

#include "engine/core/ClassDB.h"
#include "engine/gui/Container.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(Gui, "Gui") {}

Gui* Gui::Find(const SceneTree& tree) {
    return dynamic_cast<Gui*>(tree.GetService("Gui"));
}

Gui* Gui::Install(SceneTree& tree) {
    if (Gui* g = Find(tree)) return g;
    auto* g = tree.AddService(std::make_unique<Gui>());
    g->SetProcessMode(ProcessMode::Always);
    Weak<Gui> weak(g);
    tree.SetInputInterceptor([weak](const InputEvent& ev) {
        Gui* gui = weak.Get();
        return gui && gui->HandleInput(ev);
    });
    tree.AddPostFrameHook([weak](double) {
        if (Gui* gui = weak.Get()) {
            // Layouts go first so that hover is tested against this frame's rectangles.
            gui->UpdateLayouts();
            gui->UpdateHover();
        }
    });
    return g;
}

void Gui::UpdateLayouts() {
    SceneTree* tree = GetTree();
    if (!tree) return;
    // A control is never smaller than its content needs (a caption that grew, a picture that loaded).
    for (Node* n : tree->GetNodesInGroup("__controls")) {
        auto* c = dynamic_cast<Control*>(n);
        if (!c) continue;
        Vec2 m = c->GetCombinedMinimumSize();
        if (c->size.x < m.x) c->size.x = m.x;
        if (c->size.y < m.y) c->size.y = m.y;
    }
    // Group members come in tree order, so outer containers size their children before those lay out.
    for (Node* n : tree->GetNodesInGroup("__containers"))
        if (auto* c = dynamic_cast<Container*>(n); c && c->IsVisibleInTree()) c->Layout();
}

void Gui::UpdateHover() {
    // Controls can move or appear under a still pointer, so hover is tested each frame, but it
    // stays frozen during a capture.
    if (!hasPointer_ || captured_) return;
    SetHovered(ControlAt(pointer_));
}

Control* Gui::ControlAt(Vec2 view) const {
    SceneTree* tree = GetTree();
    if (!tree) return nullptr;
    Control* best = nullptr;
    std::tuple<int, int, size_t> bestKey{};
    const auto& controls = tree->GetNodesInGroup("__controls");
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* c = dynamic_cast<Control*>(controls[i]);
        if (!c || !c->CanReceiveInput()) continue;
        if (!c->HasPoint(c->ViewToLocal(view))) continue;
        // Compared left to right: layer, then z, then tree order, so (1, 0, 3) beats (0, 9, 8) and
        // the later of two equals wins.
        std::tuple<int, int, size_t> key{Canvas::LayerNumber(c), c->GetGlobalZ(), i};
        if (!best || key > bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

void Gui::SetHovered(Control* c) {
    Control* old = hovered_.Get();
    if (old == c) return;
    hovered_ = c;
    if (old) {
        old->hovered_ = false;
        old->OnHoverChanged();
        old->mouseExited.Emit();
    }
    if (c) {
        c->hovered_ = true;
        c->OnHoverChanged();
        c->mouseEntered.Emit();
    }
}

void Gui::SetFocus(Control* c) {
    Control* old = focused_.Get();
    if (old == c) return;
    // Set before the callbacks, so the old control no longer holds the focus when its own handler
    // runs.
    focused_ = c;
    if (old) {
        old->OnFocusChanged();
        old->focusExited.Emit();
    }
    if (c) {
        c->OnFocusChanged();
        c->focusEntered.Emit();
    }
}

bool Gui::Deliver(Control* target, const InputEvent& ev, Vec2 view) {
    // Climbs through parent controls until one takes the event. An ignoring parent is stepped
    // over; a hidden or non-processing one, or a parent that is not a Control, ends the climb.
    for (Control* c = target; c; c = dynamic_cast<Control*>(c->GetParent())) {
        if (!c->CanReceiveInput()) {
            if (c->mouseFilter == MouseFilter::Ignore) continue;
            break;
        }
        Weak<Control> keep(c);
        bool handled = c->GuiInput(ev, c->ViewToLocal(view));
        if (!keep) return true;  // the control freed itself while handling
        // Stop consumes even unhandled events: a right press on a button gets false from GuiInput,
        // yet goes no further and captures the mouse.
        if (handled || c->mouseFilter == MouseFilter::Stop) {
            auto* mb = dynamic_cast<const InputEventMouseButton*>(&ev);
            // Wheel events never end a capture in HandleInput, so they must not start one.
            if (mb && mb->pressed && mb->button != MouseButton::WheelUp &&
                mb->button != MouseButton::WheelDown) {
                captured_ = c;
                captureButton_ = mb->button;
            }
            return true;
        }
    }
    return false;
}

bool Gui::HandleInput(const InputEvent& ev) {
    if (auto* mb = dynamic_cast<const InputEventMouseButton*>(&ev)) {
        pointer_ = mb->position;
        hasPointer_ = true;
        bool wheel = mb->button == MouseButton::WheelUp || mb->button == MouseButton::WheelDown;
        // The release goes to the capturing control wherever the pointer is, so a button dragged
        // off ends its hold without a click.
        if (!mb->pressed && !wheel && captured_ && mb->button == captureButton_) {
            Control* c = captured_.Get();
            captured_.Reset();
            c->GuiInput(ev, c->ViewToLocal(mb->position));
            return true;
        }
        Control* target = ControlAt(mb->position);
        // Focus moves before the press is delivered. A press on empty space or on a control
        // without focusOnClick clears it; the wheel leaves it alone.
        if (mb->pressed && !wheel) {
            if (target && target->focusOnClick && !target->disabled)
                SetFocus(target);
            else
                SetFocus(nullptr);
        }
        return target && Deliver(target, ev, mb->position);
    }
    if (auto* mm = dynamic_cast<const InputEventMouseMotion*>(&ev)) {
        pointer_ = mm->position;
        hasPointer_ = true;
        if (Control* c = captured_.Get()) {
            c->GuiInput(ev, c->ViewToLocal(mm->position));
            return true;
        }
        Control* target = ControlAt(mm->position);
        SetHovered(target);
        return target && Deliver(target, ev, mm->position);
    }
    if (dynamic_cast<const InputEventKey*>(&ev) || dynamic_cast<const InputEventText*>(&ev)) {
        // Keys go to the focused control alone, with no climb to parents. A hidden or
        // non-processing control keeps the focus but receives nothing.
        Control* f = focused_.Get();
        if (!f || !f->IsVisibleInTree() || !f->CanProcess()) return false;
        return f->GuiInput(ev, {});
    }
    return false;
}

}  // namespace eng

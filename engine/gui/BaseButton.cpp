/*
 * Turns left mouse events into clicks and toggle changes, and keeps the members of a group
 * exclusive. GuiInput tracks the hold and flips the state on a completed click; each state change
 * ends in ChangePressed, which has the group release the others. A button shares ownership of its
 * group, while the group holds weak references, so it never keeps a button alive.
 */
#include "engine/gui/BaseButton.h"

#include <algorithm>

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(ButtonGroup, "ButtonGroup") {}

ENG_REGISTER(BaseButton, "BaseButton") {
    ENG_PROP(toggleMode);
    // Writing this property uses the silent setter, so it emits no toggled.
    c.Prop("buttonPressed", &BaseButton::IsPressed, &BaseButton::SetPressedNoSignal);
    c.Prop("buttonGroup", &BaseButton::GetButtonGroup, &BaseButton::SetButtonGroup);
    ENG_METHOD(SetPressed);
    ENG_METHOD(SetPressedNoSignal);
    ENG_METHOD(IsPressed);
    ENG_SIGNAL(pressed);
    c.Sig("button_down", &BaseButton::buttonDown);
    c.Sig("button_up", &BaseButton::buttonUp);
    ENG_SIGNAL(toggled);
}

BaseButton* ButtonGroup::GetPressedButton() const {
    for (auto& w : members_)
        if (BaseButton* b = w.Get(); b && b->IsPressed()) return b;
    return nullptr;
}

std::vector<BaseButton*> ButtonGroup::GetButtons() const {
    std::erase_if(members_, [](const Weak<BaseButton>& w) { return !w; });
    std::vector<BaseButton*> out;
    for (auto& w : members_) out.push_back(w.Get());
    return out;
}

void ButtonGroup::Add(BaseButton* b) {
    for (auto& w : members_)
        if (w.Get() == b) return;
    members_.emplace_back(b);
}

void ButtonGroup::Remove(BaseButton* b) {
    std::erase_if(members_, [b](const Weak<BaseButton>& w) { return !w || w.Get() == b; });
}

void ButtonGroup::Pressed(BaseButton* b, bool emit) {
    // Copy first: a toggled handler may change the group.
    std::vector<Weak<BaseButton>> others = members_;
    for (auto& w : others)
        if (BaseButton* o = w.Get(); o && o != b && o->IsPressed()) o->ChangePressed(false, emit);
}

BaseButton::~BaseButton() {
    if (group_) group_->Remove(this);
}

void BaseButton::SetButtonGroup(const std::shared_ptr<ButtonGroup>& g) {
    if (group_ == g) return;
    if (group_) group_->Remove(this);
    group_ = g;
    if (group_) {
        group_->Add(this);
        // A button that joins while pressed wins: the member pressed before is released, without a
        // toggled signal.
        if (pressed_) group_->Pressed(this, false);
    }
}

void BaseButton::ChangePressed(bool on, bool emit) {
    if (pressed_ == on) return;
    pressed_ = on;
    // Releasing the others passes false, which does not call back into the group. Their
    // toggled(false) comes before this button's toggled(true).
    if (on && group_) group_->Pressed(this, emit);
    if (emit) toggled.Emit(on);
}

void BaseButton::SetPressed(bool on) {
    ChangePressed(on, true);
}
void BaseButton::SetPressedNoSignal(bool on) {
    ChangePressed(on, false);
}

bool BaseButton::GuiInput(const InputEvent& ev, Vec2 local) {
    auto* mb = dynamic_cast<const InputEventMouseButton*>(&ev);
    if (!mb || mb->button != MouseButton::Left) return false;
    if (disabled) {
        holding_ = false;
        return true;
    }
    if (mb->pressed) {
        holding_ = true;
        buttonDown.Emit();
        return true;
    }
    // The press began elsewhere or the hold was dropped while disabled, so the release is consumed
    // without a click.
    if (!holding_) return true;
    holding_ = false;
    // Handlers may free this button, so the weak handle is tested after each call out before going
    // on.
    Weak<BaseButton> self(this);
    buttonUp.Emit();
    if (!self || !HasPoint(local)) return true;
    if (toggleMode || group_) {
        // A grouped button cannot be released by clicking it again: one stays chosen.
        if (!(group_ && pressed_)) SetPressed(!pressed_);
        if (!self) return true;
    }
    OnClicked();
    if (self) pressed.Emit();
    return true;
}

}  // namespace eng

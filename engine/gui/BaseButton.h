#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/gui/Control.h"
#include "engine/resource/Resource.h"

namespace eng {

class BaseButton;

/// Buttons sharing a group: at most one of them is pressed. Kept as a data record, so scenes name
/// the same group by path and share it.
class ButtonGroup : public Resource {
    ENG_CLASS(ButtonGroup, Resource)
public:
    BaseButton* GetPressedButton() const;
    std::vector<BaseButton*> GetButtons() const;

private:
    friend class BaseButton;
    void Add(BaseButton* b);
    void Remove(BaseButton* b);
    /// b became pressed: every other member is released (signalling as b's change did).
    void Pressed(BaseButton* b, bool emit);
    mutable std::vector<Weak<BaseButton>> members_;
};

/// Common behaviour of clickable controls. A left click (press and release inside) emits `pressed`;
/// `button_down` and `button_up` bracket the hold. In toggle mode (or in a group) the click flips
/// the pressed state and emits `toggled`; a grouped button that is already pressed stays pressed.
class BaseButton : public Control {
    ENG_CLASS(BaseButton, Control)
public:
    using Control::Control;
    ~BaseButton() override;

    bool toggleMode = false;

    bool IsPressed() const { return pressed_; }
    /// Sets the toggle state, emitting `toggled` when it changes.
    void SetPressed(bool on);
    /// Sets the toggle state silently (code that mirrors outside state, such as a loaded setting).
    void SetPressedNoSignal(bool on);
    /// True while the mouse holds the button down.
    bool IsHeldDown() const { return holding_; }

    const std::shared_ptr<ButtonGroup>& GetButtonGroup() const { return group_; }
    void SetButtonGroup(const std::shared_ptr<ButtonGroup>& g);

    Signal<> pressed;
    Signal<> buttonDown;
    Signal<> buttonUp;
    Signal<bool> toggled;

    bool GuiInput(const InputEvent& ev, Vec2 local) override;

protected:
    /// Called on a completed click before `pressed` is emitted.
    virtual void OnClicked() {}

private:
    friend class ButtonGroup;
    void ChangePressed(bool on, bool emit);

    bool pressed_ = false;
    bool holding_ = false;
    std::shared_ptr<ButtonGroup> group_;
};

}  // namespace eng

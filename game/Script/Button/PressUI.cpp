/*
 * Lets an input action work GUI buttons: one function tests whether the action applies to a
 * button, the other feeds that button a left press and release.
 */
#include "game/Script/Button/PressUI.h"

#include "engine/core/Handle.h"
#include "engine/gui/BaseButton.h"
#include "engine/input/Input.h"
#include "engine/scene/InputEvent.h"

namespace game {

bool PressUIReaches(const eng::BaseButton& button) {
    if (button.IsDisabled() || !button.IsHovered() || !button.CanReceiveInput()) return false;
    return eng::Input::Get().IsActionJustPressed("PressUI");
}

void ClickButton(eng::BaseButton& button) {
    // Going through the button's own click keeps one behaviour for both inputs.
    eng::Vec2 middle = button.GetSize() * 0.5;
    eng::InputEventMouseButton down;
    down.button = eng::MouseButton::Left;
    down.pressed = true;
    down.position = middle;
    eng::Weak<eng::BaseButton> self(&button);
    button.GuiInput(down, middle);
    // A handler run by the press may free the button, so the weak handle is checked before the
    // release is sent.
    if (!self) return;
    eng::InputEventMouseButton up = down;
    up.pressed = false;
    button.GuiInput(up, middle);
}

}  // namespace game

#pragma once

namespace eng {
class BaseButton;
}

namespace game {

/// Whether "PressUI" works this button in this frame: it went down now, the button is enabled and
/// it is the control the GUI finds under the pointer (so a button under a dialog is left alone).
bool PressUIReaches(const eng::BaseButton& button);

/// Works the button as a left click in its middle would: toggling, `toggled` and `pressed` included.
void ClickButton(eng::BaseButton& button);

}  // namespace game

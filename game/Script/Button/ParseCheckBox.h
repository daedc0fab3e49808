#pragma once
#include "engine/gui/Button.h"

namespace game {

/// A check box that "PressUI" also clicks while the pointer is on it: the state flips and
/// `toggled` and `pressed` are emitted as for a click, so handlers wired to either apply it.
class ParseCheckBox : public eng::CheckBox {
    ENG_CLASS(ParseCheckBox, eng::CheckBox)
public:
    using eng::CheckBox::CheckBox;
    void Process(double delta) override;
};

}  // namespace game

#pragma once
#include "engine/gui/Button.h"

namespace game {

/// A push button that "PressUI" also clicks while the pointer is on it.
class ParseButton : public eng::Button {
    ENG_CLASS(ParseButton, eng::Button)
public:
    using eng::Button::Button;
    void Process(double delta) override;
};

}  // namespace game

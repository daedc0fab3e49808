#pragma once
#include "engine/gui/Button.h"

namespace game {

/// A picture button that "PressUI" also clicks while the pointer is on it, with the click sound.
class ParseImageButton : public eng::TextureButton {
    ENG_CLASS(ParseImageButton, eng::TextureButton)
public:
    using eng::TextureButton::TextureButton;
    void Process(double delta) override;
};

}  // namespace game

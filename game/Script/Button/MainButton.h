#pragma once
#include <string>

#include "engine/scene/Task.h"
#include "game/Script/Button/ParseImageButton.h"

namespace game {

/// A picture button with a caption in its child label "TextLabel", kept 10 px from either side.
class MainButton : public ParseImageButton {
    ENG_CLASS(MainButton, ParseImageButton)
public:
    using ParseImageButton::ParseImageButton;

    std::string text = "Test";

    /// Wired to the button's press in the scenes.
    void ButtonPressed();

protected:
    void OnReady() override;

private:
    eng::Task FitCaption();
};

}  // namespace game

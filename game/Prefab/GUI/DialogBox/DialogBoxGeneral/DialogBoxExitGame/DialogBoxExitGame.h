#pragma once
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"

namespace game {

/// Asks whether to quit the game.
class DialogBoxExitGame : public DialogBox {
    ENG_CLASS(DialogBoxExitGame, DialogBox)
public:
    void TrueButtonPressed();
    void FalseButtonPressed() { Close(); }
};

}  // namespace game

#pragma once
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"

namespace game {

/// Shown when a battle is lost: try again, or go back.
class DialogBoxBattleFail : public DialogBox {
    ENG_CLASS(DialogBoxBattleFail, DialogBox)
public:
    void RestartButtonPressed();
    /// To the screen before the battle; to the main menu when the battle was started on its own.
    void BackButtonPressed();
};

}  // namespace game

#pragma once
#include <string>

#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"

namespace game {

/// Asks whether to delete the profile `deleteUser`.
class DialogBoxDeleteUser : public DialogBox {
    ENG_CLASS(DialogBoxDeleteUser, DialogBox)
public:
    std::string deleteUser;

    void TrueButtonPressed();
    void FalseButtonPressed() { Close(); }
};

}  // namespace game

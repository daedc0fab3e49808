#pragma once
#include <string>

#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"

namespace game {

/// Gives the profile `changeUser` a new name and makes it the current profile.
class DialogBoxRenameUser : public DialogBox {
    ENG_CLASS(DialogBoxRenameUser, DialogBox)
public:
    /// Set by the opener before the dialog enters the screen.
    std::string changeUser;

    /// An empty or taken name (the unchanged one included), or one the save refuses, leaves the
    /// dialog open.
    void ReadyButtonPressed();
    void CancelButtonPressed() { Close(); }

protected:
    void OnReady() override;
};

}  // namespace game

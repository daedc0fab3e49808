#pragma once
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"

namespace game {

/// Asks for the name of a new profile, which becomes the current one. On the first start (no
/// current profile) it has only its own ready button: the player must make a profile.
class DialogBoxNewUser : public DialogBox {
    ENG_CLASS(DialogBoxNewUser, DialogBox)
public:
    void ReadyButtonPressed() { CreateUser(); }
    void ReadyButtonNewUserPressed() { CreateUser(); }
    void CancelButtonPressed() { Close(); }

protected:
    void OnReady() override;

private:
    /// An empty or taken name, or one the save refuses, leaves the dialog open.
    void CreateUser();
};

}  // namespace game

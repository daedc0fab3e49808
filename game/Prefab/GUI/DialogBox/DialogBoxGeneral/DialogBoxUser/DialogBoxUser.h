#pragma once
#include <string>

#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"

namespace game {

class UserItem;

/// The profile list: choose the current profile, and open the dialogs that make, rename and
/// delete profiles. While one of those is open the list takes no action.
class DialogBoxUser : public DialogBox {
    ENG_CLASS(DialogBoxUser, DialogBox)
public:
    static constexpr const char* kUserItemScene =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/UserItem/UserItem";
    static constexpr const char* kUserButtonGroup =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/UserItem/UserButtonGroup";
    static constexpr const char* kNewUserScene =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser";
    static constexpr const char* kRenameUserScene =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxRenameUser/DialogBoxRenameUser";
    static constexpr const char* kDeleteUserScene =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxDeleteUser/DialogBoxDeleteUser";

    /// The selected profile.
    std::string editUser;
    /// False while one of the list's own dialogs is open.
    bool alive = true;

    void RenameButtonPressed();
    void FinishButtonPressed();
    void DeleteButtonPressed();
    void CancelButtonPressed();
    void CreateUserButtonPressed();

    /// Makes the items again from the save; the current profile's is pressed and selected.
    void Rebuild();

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void Choose(const std::string& user);
    /// Opens a dialog of the list; `done` runs when it closes. False when none could be made.
    bool OpenSubDialog(std::unique_ptr<DialogBox> dialog, void (DialogBoxUser::*done)());
    void RenameClosed();
    void DeleteClosed();
    void CreateClosed();
    UserItem* ItemOf(const std::string& user) const;
};

}  // namespace game

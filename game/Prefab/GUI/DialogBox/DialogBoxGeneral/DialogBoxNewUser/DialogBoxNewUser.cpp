/*
 * Turns the typed name into a new current profile. Both ready buttons run the same CreateUser,
 * which closes the dialog only once the save holds the name; OnReady decides which buttons show.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/LineEdit.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(DialogBoxNewUser, "DialogBoxNewUser") {
    ENG_METHOD(ReadyButtonPressed);
    ENG_METHOD(ReadyButtonNewUserPressed);
    ENG_METHOD(CancelButtonPressed);
}

void DialogBoxNewUser::OnReady() {
    DialogBox::OnReady();
    auto* save = GameSaveManager::Find(GetTree());
    // With a current profile, or without a save, the buttons stay as the scene set them.
    if (!save || !save->GetUser().empty()) return;
    for (const char* name : {"ReadyButton", "CancelButton"})
        if (auto* c = GetNodeAs<eng::CanvasItem>(name)) c->Hide();
    if (auto* c = GetNodeAs<eng::CanvasItem>("ReadyButtonNewUser")) c->Show();
}

void DialogBoxNewUser::CreateUser() {
    auto* save = GameSaveManager::Find(GetTree());
    auto* edit = GetNodeAs<eng::LineEdit>("NameLineEdit");
    if (!save || !edit) return;
    const std::string name = edit->GetText();
    if (name.empty() || save->HasUser(name)) return;
    save->AddUser(name);
    // AddUser's outcome is read back through HasUser, so ChangeUser never gets a name that was not
    // stored.
    if (!save->HasUser(name)) return;  // the save refused the name
    save->ChangeUser(name);
    Close();
}

}  // namespace game

/*
 * Offers the old name for editing, then renames the profile in the save, makes it current and
 * closes. A failed check ends the press early and leaves the dialog open.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxRenameUser/DialogBoxRenameUser.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/LineEdit.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(DialogBoxRenameUser, "DialogBoxRenameUser") {
    ENG_PROP(changeUser);
    ENG_METHOD(ReadyButtonPressed);
    ENG_METHOD(CancelButtonPressed);
}

void DialogBoxRenameUser::OnReady() {
    DialogBox::OnReady();
    if (auto* edit = GetNodeAs<eng::LineEdit>("NameLineEdit")) edit->SetText(changeUser);
}

void DialogBoxRenameUser::ReadyButtonPressed() {
    auto* save = GameSaveManager::Find(GetTree());
    auto* edit = GetNodeAs<eng::LineEdit>("NameLineEdit");
    if (!save || !edit) return;
    const std::string name = edit->GetText();
    // The old name is still in the save at this point, so pressing ready without an edit stops
    // here.
    if (name.empty() || save->HasUser(name)) return;
    save->RenameUser(changeUser, name);
    if (!save->HasUser(name)) return;  // the save refused the name
    save->ChangeUser(name);
    Close();
}

}  // namespace game

/*
 * Confirming hands deleteUser to the save manager before closing; without a manager the dialog
 * still closes and no deletion is requested.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxDeleteUser/DialogBoxDeleteUser.h"

#include "engine/core/ClassDB.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(DialogBoxDeleteUser, "DialogBoxDeleteUser") {
    ENG_PROP(deleteUser);
    ENG_METHOD(TrueButtonPressed);
    ENG_METHOD(FalseButtonPressed);
}

void DialogBoxDeleteUser::TrueButtonPressed() {
    if (auto* save = GameSaveManager::Find(GetTree())) save->DeleteUser(deleteUser);
    Close();
}

}  // namespace game

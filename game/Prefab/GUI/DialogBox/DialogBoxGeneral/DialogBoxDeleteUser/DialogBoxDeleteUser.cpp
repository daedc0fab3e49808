#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxDeleteUser/DialogBoxDeleteUser.h"

#include "engine/core/ClassDB.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(DialogBoxDeleteUser, "DialogBoxDeleteUser") {
    c.Prop("deleteUser", &DialogBoxDeleteUser::deleteUser);
    c.Method("TrueButtonPressed", &DialogBoxDeleteUser::TrueButtonPressed);
    c.Method("FalseButtonPressed", &DialogBoxDeleteUser::FalseButtonPressed);
}

void DialogBoxDeleteUser::TrueButtonPressed() {
    if (auto* save = GameSaveManager::Find(GetTree())) save->DeleteUser(deleteUser);
    Close();
}

}  // namespace game

/*
 * Registers the class by name; its behaviour comes from MenuDialogBase.
 */
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(MenuDialogMainMenu, "MenuDialogMainMenu") {}

}  // namespace game

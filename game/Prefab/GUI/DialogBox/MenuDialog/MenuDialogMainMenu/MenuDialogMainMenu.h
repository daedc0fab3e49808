#pragma once
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBase.h"

namespace game {

/// The main menu's options.
class MenuDialogMainMenu : public MenuDialogBase {
    ENG_CLASS(MenuDialogMainMenu, MenuDialogBase)
};

}  // namespace game

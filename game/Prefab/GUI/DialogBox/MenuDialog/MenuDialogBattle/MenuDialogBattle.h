#pragma once
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBase.h"

namespace game {

/// The battle's menu: the options, and restarting or leaving the battle.
class MenuDialogBattle : public MenuDialogBase {
    ENG_CLASS(MenuDialogBattle, MenuDialogBase)
public:
    void HandbookButtonPressed() {}
    void RestartButtonPressed();
    void MainMenuButtonPressed();
};

}  // namespace game

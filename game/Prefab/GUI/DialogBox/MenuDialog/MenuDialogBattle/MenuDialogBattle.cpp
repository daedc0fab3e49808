/*
 * Adds two ways out of the battle to the shared options, both through Global: one reloads the
 * scene, the other loads the main menu and changes to it. Without a Global the presses do nothing.
 */
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/Global.h"

namespace game {

ENG_REGISTER(MenuDialogBattle, "MenuDialogBattle") {
    ENG_METHOD(HandbookButtonPressed);
    ENG_METHOD(RestartButtonPressed);
    ENG_METHOD(MainMenuButtonPressed);
}

void MenuDialogBattle::RestartButtonPressed() {
    if (Global* global = Global::Find(GetTree())) global->SceneReload();
}

void MenuDialogBattle::MainMenuButtonPressed() {
    if (Global* global = Global::Find(GetTree()))
        global->SceneChange(eng::ResourceLoader::LoadScene(Global::kMainMenu));
}

}  // namespace game

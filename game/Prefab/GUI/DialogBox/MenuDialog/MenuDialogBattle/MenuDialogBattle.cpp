#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/Global.h"

namespace game {

ENG_REGISTER(MenuDialogBattle, "MenuDialogBattle") {
    c.Method("HandbookButtonPressed", &MenuDialogBattle::HandbookButtonPressed);
    c.Method("RestartButtonPressed", &MenuDialogBattle::RestartButtonPressed);
    c.Method("MainMenuButtonPressed", &MenuDialogBattle::MainMenuButtonPressed);
}

void MenuDialogBattle::RestartButtonPressed() {
    if (Global* global = Global::Find(GetTree())) global->SceneReload();
}

void MenuDialogBattle::MainMenuButtonPressed() {
    if (Global* global = Global::Find(GetTree()))
        global->SceneChange(eng::ResourceLoader::LoadScene(Global::kMainMenu));
}

}  // namespace game

/*
 * Leaves a lost battle by changing the scene through Global; neither button calls Close, and
 * without Global both do nothing.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/Global.h"

namespace game {

ENG_REGISTER(DialogBoxBattleFail, "DialogBoxBattleFail") {
    ENG_METHOD(RestartButtonPressed);
    ENG_METHOD(BackButtonPressed);
}

void DialogBoxBattleFail::RestartButtonPressed() {
    if (Global* global = Global::Find(GetTree())) global->SceneReload();
}

void DialogBoxBattleFail::BackButtonPressed() {
    Global* global = Global::Find(GetTree());
    if (!global) return;
    // The main menu is loaded only when preScene is null; otherwise the scene already held is
    // reused.
    auto back = global->preScene ? global->preScene : eng::ResourceLoader::LoadScene(Global::kMainMenu);
    global->SceneChange(back);
}

}  // namespace game

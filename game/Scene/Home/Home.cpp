#include "game/Scene/Home/Home.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/Global.h"

namespace game {

ENG_REGISTER(Home, "Home") {
    ENG_METHOD(BackButtonPressed);
}

void Home::BackButtonPressed() {
    auto* global = Global::Find(GetTree());
    if (!global) return;
    global->SceneChange(global->preScene ? global->preScene
                                         : eng::ResourceLoader::LoadScene(Global::kMainMenu));
}

}  // namespace game

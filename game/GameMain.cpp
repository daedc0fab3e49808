#include "game/GameMain.h"

#include "engine/scene/SceneTree.h"

namespace game {

void CreateServices(eng::SceneTree&) {}

const char* DefaultStartScene() { return "Scene/TestScene/TestScene"; }

}  // namespace game

#include "game/GameMain.h"

#include <memory>

#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Core/TutorialManager.h"

namespace game {

void CreateServices(eng::SceneTree& tree) {
    // Global first: the save reads its debug switch when it loads.
    tree.AddService(std::make_unique<Global>());
    tree.AddService(std::make_unique<GameSaveManager>());
    tree.AddService(std::make_unique<BattleManager>());
    tree.AddService(std::make_unique<BroadCastManager>());
    tree.AddService(std::make_unique<TutorialManager>());
}

const char* DefaultStartScene() {
    return "Scene/TestScene/TestScene";
}

}  // namespace game

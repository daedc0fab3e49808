#include "game/GameMain.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/DefaultInputMap.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Core/TutorialManager.h"

namespace game {

namespace {

// A service is the root of its scene, named as the service is found.
void AddServiceFromScene(eng::SceneTree& tree, const std::string& path) {
    auto scene = eng::ResourceLoader::LoadScene(path);
    std::unique_ptr<eng::Node> service = scene ? scene->Instantiate() : nullptr;
    if (!service) {
        eng::LogLine("service scene '" + path + "' could not be made");
        return;
    }
    tree.AddService(std::move(service));
}

}  // namespace

void CreateServices(eng::SceneTree& tree) {
    // Actions first: services read them from their first frame. The file may rebind the defaults.
    eng::Input::Get().SetMap(DefaultInputMap());
    eng::Input::Get().LoadMap("Assets/Config/InputMap");
    eng::Input::Get().Attach(tree);
    // Global first: the save reads its debug switch when it loads.
    tree.AddService(std::make_unique<Global>());
    // Pools and sound next: every other service and screen may use them.
    AddServiceFromScene(tree, "Core/ObjectManager");
    AddServiceFromScene(tree, "Core/AudioManager");
    tree.AddService(std::make_unique<GameSaveManager>());
    tree.AddService(std::make_unique<BattleManager>());
    tree.AddService(std::make_unique<BroadCastManager>());
    tree.AddService(std::make_unique<TutorialManager>());
}

const char* DefaultStartScene() {
    return Global::kMainMenu;
}

}  // namespace game

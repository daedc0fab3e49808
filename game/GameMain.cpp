#include "game/GameMain.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resource/PackedScene.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"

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
    // Pools and sound come first: every other service and screen may use them.
    AddServiceFromScene(tree, "Core/ObjectManager");
    AddServiceFromScene(tree, "Core/AudioManager");
}

const char* DefaultStartScene() {
    return "Scene/TestScene/TestScene";
}

}  // namespace game

#include "game/Resource/Battle/SpawnConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"

namespace game {

ENG_REGISTER(game::SpawnConfig, "SpawnConfig") {
    ENG_PROP(characterSpawnName);
    ENG_PROP(characterSpawnScene);
    ENG_PROP(weight);
    ENG_PROP(line);
}

std::shared_ptr<eng::PackedScene> SpawnConfig::GetSpawnScene() const {
    if (characterSpawnScene) return characterSpawnScene;
    return eng::ResourceLoader::LoadScene(kDefaultSpawnScene);
}

}  // namespace game

#include "game/Resource/Battle/SpawnConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"

namespace game {

ENG_REGISTER(game::SpawnConfig, "SpawnConfig") {
    c.Prop("characterSpawnName", &SpawnConfig::characterSpawnName);
    c.Prop("characterSpawnScene", &SpawnConfig::characterSpawnScene);
    c.Prop("weight", &SpawnConfig::weight);
    c.Prop("line", &SpawnConfig::line);
}

std::shared_ptr<eng::PackedScene> SpawnConfig::GetSpawnScene() const {
    if (characterSpawnScene) return characterSpawnScene;
    return eng::ResourceLoader::LoadScene(kDefaultSpawnScene);
}

}  // namespace game

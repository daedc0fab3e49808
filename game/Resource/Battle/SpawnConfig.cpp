#include "game/Resource/Battle/SpawnConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(SpawnConfig, "SpawnConfig") {
    c.Prop("characterSpawnName", &SpawnConfig::characterSpawnName);
    c.Prop("weight", &SpawnConfig::weight);
    c.Prop("line", &SpawnConfig::line);
}

}  // namespace game

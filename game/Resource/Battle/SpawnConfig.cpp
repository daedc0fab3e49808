/*
 * Registers a spawn entry's name, weight and lane; characterSpawnScene is not a record property.
 */
#include "game/Resource/Battle/SpawnConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(SpawnConfig, "SpawnConfig") {
    ENG_PROP(characterSpawnName);
    ENG_PROP(weight);
    ENG_PROP(line);
}

}  // namespace game

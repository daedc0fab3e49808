/*
 * Registers the two names by which LevelComponent copies table values to properties.
 */
#include "game/Script/Component/Every/LevelComponent/LevelComponentSetConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::LevelComponentSetConfig, "LevelComponentSetConfig") {
    ENG_PROP(key);
    ENG_PROP(keySet);
}

}  // namespace game

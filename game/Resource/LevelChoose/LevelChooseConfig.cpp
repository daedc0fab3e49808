/*
 * Registers a chooser level's picture and battle as its data properties.
 */
#include "game/Resource/LevelChoose/LevelChooseConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::LevelChooseConfig, "LevelChooseConfig") {
    ENG_PROP(image);
    ENG_PROP(battle);
}

}  // namespace game

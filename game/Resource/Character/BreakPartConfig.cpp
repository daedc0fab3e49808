/*
 * Registers a shed body part's name, animation and picture path as record properties.
 */
#include "game/Resource/Character/BreakPartConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::BreakPartConfig, "BreakPartConfig") {
    ENG_PROP(name);
    ENG_PROP(anime);
    ENG_PROP(texture);
}

}  // namespace game

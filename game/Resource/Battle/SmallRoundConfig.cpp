/*
 * Registers a wave's spawn table, wait times and points as named record properties.
 */
#include "game/Resource/Battle/SmallRoundConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SmallRoundConfig, "SmallRoundConfig") {
    ENG_PROP(spawn);
    ENG_PROP(minTime);
    ENG_PROP(maxTime);
    ENG_PROP(point);
}

}  // namespace game

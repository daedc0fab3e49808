/*
 * Registers the small rounds and both wait times as record fields.
 */
#include "game/Resource/Battle/BigRoundConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BigRoundConfig, "BigRoundConfig") {
    ENG_PROP(smallRound);
    ENG_PROP(minTime);
    ENG_PROP(maxTime);
}

}  // namespace game

#include "game/Resource/Battle/BigRoundConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BigRoundConfig, "BigRoundConfig") {
    c.Prop("smallRound", &BigRoundConfig::smallRound);
    c.Prop("minTime", &BigRoundConfig::minTime);
    c.Prop("maxTime", &BigRoundConfig::maxTime);
}

}  // namespace game

#include "game/Resource/Battle/SmallRoundConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SmallRoundConfig, "SmallRoundConfig") {
    c.Prop("spawn", &SmallRoundConfig::spawn);
    c.Prop("minTime", &SmallRoundConfig::minTime);
    c.Prop("maxTime", &SmallRoundConfig::maxTime);
    c.Prop("point", &SmallRoundConfig::point);
}

}  // namespace game

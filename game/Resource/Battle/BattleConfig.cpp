#include "game/Resource/Battle/BattleConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(BattleConfig, "BattleConfig") {
    c.Prop("saveKey", &BattleConfig::saveKey);
    c.Prop("level", &BattleConfig::level);
}

}  // namespace game

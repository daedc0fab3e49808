#include "game/Resource/ConditionAward/ConditionAwardConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(ConditionAwardConfig, "ConditionAwardConfig") {
    c.Method("Check", &ConditionAwardConfig::Check);
}

}  // namespace game

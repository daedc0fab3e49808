#include "game/Resource/ConditionAward/ConditionAwardConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(ConditionAwardConfig, "ConditionAwardConfig") {
    ENG_METHOD(Check);
}

}  // namespace game

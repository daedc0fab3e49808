#include "game/Core/PoolInitConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::PoolInitConfig, "PoolInitConfig") {
    c.Prop("scene", &PoolInitConfig::scene);
    c.Prop("maxNum", &PoolInitConfig::maxNum);
}

}  // namespace game

#pragma once
#include "engine/core/Math.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Wave zombies are carried down into a random cell whose column lies in `rowRange`.
class LevelEventBungiPutZombieConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventBungiPutZombieConfig, LevelEventConfig)
public:
    bool alive = true;
    eng::Vec2 rowRange{6.0, 8.0};

    void Execute() override;
};

}  // namespace game

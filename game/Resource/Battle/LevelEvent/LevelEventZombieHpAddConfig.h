#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Adds to the hit points of zombies made from now on.
class LevelEventZombieHpAddConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventZombieHpAddConfig, LevelEventConfig)
public:
    double num = 2000.0;

    void Execute() override;
};

}  // namespace game

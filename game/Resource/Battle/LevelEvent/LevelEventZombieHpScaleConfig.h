#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Changes the factor on the hit points of zombies made from now on.
class LevelEventZombieHpScaleConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventZombieHpScaleConfig, LevelEventConfig)
public:
    METHOD method = METHOD::SET;
    double scale = 1.0;

    void Execute() override;
};

}  // namespace game

#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Changes the factor on every zombie's body size.
class LevelEventZombieBodyScaleConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventZombieBodyScaleConfig, LevelEventConfig)
public:
    METHOD method = METHOD::SET;
    double scale = 1.0;

    void Execute() override;
};

}  // namespace game

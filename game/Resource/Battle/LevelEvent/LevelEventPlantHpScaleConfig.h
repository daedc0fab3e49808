#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Changes the factor on the hit points of plants made from now on.
class LevelEventPlantHpScaleConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventPlantHpScaleConfig, LevelEventConfig)
public:
    METHOD method = METHOD::SET;
    double scale = 1.0;

    void Execute() override;
};

}  // namespace game

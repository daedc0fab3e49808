#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Adds to the hit points of plants made from now on.
class LevelEventPlantHpAddConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventPlantHpAddConfig, LevelEventConfig)
public:
    double num = 2000.0;

    void Execute() override;
};

}  // namespace game

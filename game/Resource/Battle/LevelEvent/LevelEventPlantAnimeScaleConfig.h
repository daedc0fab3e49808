#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Changes the factor on every plant's animation speed.
class LevelEventPlantAnimeScaleConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventPlantAnimeScaleConfig, LevelEventConfig)
public:
    METHOD method = METHOD::SET;
    double scale = 1.0;

    void Execute() override;
};

}  // namespace game

#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Sets the sun a zombie drops near death.
class LevelEventZombieDieDropSunConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventZombieDieDropSunConfig, LevelEventConfig)
public:
    double num = 25.0;

    void Execute() override;
};

}  // namespace game

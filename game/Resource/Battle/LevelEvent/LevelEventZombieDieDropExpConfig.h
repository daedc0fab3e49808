#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Sets the experience a zombie yields near death.
class LevelEventZombieDieDropExpConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventZombieDieDropExpConfig, LevelEventConfig)
public:
    double num = 25.0;

    void Execute() override;
};

}  // namespace game

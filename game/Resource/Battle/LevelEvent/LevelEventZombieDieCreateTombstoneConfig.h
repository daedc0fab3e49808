#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Destroyed zombies may leave tombstones.
class LevelEventZombieDieCreateTombstoneConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventZombieDieCreateTombstoneConfig, LevelEventConfig)
public:
    bool alive = true;

    void Execute() override;
};

}  // namespace game

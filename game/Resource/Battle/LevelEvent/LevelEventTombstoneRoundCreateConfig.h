#pragma once
#include "engine/core/Math.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Tombstones rise with the small rounds: `num` tries per round, in the columns of `rowRange`.
class LevelEventTombstoneRoundCreateConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventTombstoneRoundCreateConfig, LevelEventConfig)
public:
    bool alive = true;
    eng::Vec2 rowRange{6.0, 8.0};
    eng::Vec2 num{3.0, 4.0};

    void Execute() override;
};

}  // namespace game

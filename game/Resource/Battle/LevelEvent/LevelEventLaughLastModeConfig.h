/*
 * Record with one flag, on by default, that Execute copies into the running battle.
 */
#pragma once
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Switches last-stand mode.
class LevelEventLaughLastModeConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventLaughLastModeConfig, LevelEventConfig)
public:
    bool open = true;

    void Execute() override;
};

}  // namespace game

#pragma once
#include <memory>

#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Battle/LevelLimitConfig.h"

namespace game {

/// Puts a limit in force: one of the same name takes its values, otherwise a copy joins the battle's limits.
class LevelEventAddLevelLimitConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventAddLevelLimitConfig, LevelEventConfig)
public:
    std::shared_ptr<LevelLimitConfig> levelLimit;

    void Execute() override;
};

}  // namespace game

#pragma once
#include <memory>

#include "game/Resource/Battle/BackgroundConfig.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Hands a new background to the battle control: picture, grid geometry and cell templates.
class LevelEventChangeBackgroundConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventChangeBackgroundConfig, LevelEventConfig)
public:
    std::shared_ptr<BackgroundConfig> background;

    void Execute() override;
};

}  // namespace game

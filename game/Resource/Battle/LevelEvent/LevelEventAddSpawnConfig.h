#pragma once
#include <memory>

#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Battle/SpawnConfig.h"

namespace game {

/// Adds a zombie kind to every small round's spawn table and to the preview.
class LevelEventAddSpawnConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventAddSpawnConfig, LevelEventConfig)
public:
    std::shared_ptr<SpawnConfig> spawn;

    void Execute() override;
};

}  // namespace game

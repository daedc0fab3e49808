#pragma once
#include <memory>

#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Packet/SeedBankConfig.h"

namespace game {

/// Rebuilds the seed bank's cards from `seedBank`, then those the battle adds to every bank; sun and
/// experience stay.
class LevelEventChangeSeedBankConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventChangeSeedBankConfig, LevelEventConfig)
public:
    std::shared_ptr<SeedBankConfig> seedBank;

    void Execute() override;
};

}  // namespace game

#pragma once
#include "game/Resource/Packet/ShovelEventConfig.h"

namespace game {

/// Returns a share of what the character cost as sun, and removes it unless told not to.
class ShovelEventRecycleConfig : public ShovelEventConfig {
    ENG_CLASS(ShovelEventRecycleConfig, ShovelEventConfig)
public:
    /// Share of the character's sunRecycle spilled.
    double percentage = 1.0;
    bool destroy = true;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game

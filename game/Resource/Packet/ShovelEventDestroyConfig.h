#pragma once
#include "game/Resource/Packet/ShovelEventConfig.h"

namespace game {

/// Removes the shovelled character.
class ShovelEventDestroyConfig : public ShovelEventConfig {
    ENG_CLASS(ShovelEventDestroyConfig, ShovelEventConfig)
public:
    void Execute(BattleCharacter* character) override;
};

}  // namespace game

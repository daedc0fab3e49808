#pragma once
#include "engine/resource/Resource.h"

namespace game {

class BattleCharacter;

/// One thing a shovel does to the character it is used on. The base does nothing.
class ShovelEventConfig : public eng::Resource {
    ENG_CLASS(ShovelEventConfig, eng::Resource)
public:
    virtual void Execute(BattleCharacter* character);
};

}  // namespace game

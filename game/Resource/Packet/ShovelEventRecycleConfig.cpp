#include "game/Resource/Packet/ShovelEventRecycleConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShovelEventRecycleConfig, "ShovelEventRecycleConfig") {
    c.Prop("percentage", &ShovelEventRecycleConfig::percentage);
    c.Prop("destroy", &ShovelEventRecycleConfig::destroy);
}

void ShovelEventRecycleConfig::Execute(BattleCharacter* character) {
    if (character) character->Recycle(percentage, destroy);
}

}  // namespace game

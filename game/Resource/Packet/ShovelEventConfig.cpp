#include "game/Resource/Packet/ShovelEventConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShovelEventConfig, "ShovelEventConfig") {
    c.Method("Execute", &ShovelEventConfig::Execute);
}

void ShovelEventConfig::Execute(BattleCharacter*) {}

}  // namespace game

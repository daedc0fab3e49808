#include "game/Resource/Packet/ShovelConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShovelConfig, "ShovelConfig") {
    c.Prop("texture", &ShovelConfig::texture);
    c.Prop("eventList", &ShovelConfig::eventList);
    c.Method("Execute", &ShovelConfig::Execute);
}

void ShovelConfig::Execute(BattleCharacter* character) {
    if (!character) return;
    for (const auto& event : eventList)
        if (event) event->Execute(character);
}

}  // namespace game

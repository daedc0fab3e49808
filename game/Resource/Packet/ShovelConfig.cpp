/*
 * Runs a shovel's events on one character, skipping empty list entries; a null character ends it
 * before the first event.
 */
#include "game/Resource/Packet/ShovelConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShovelConfig, "ShovelConfig") {
    ENG_PROP(texture);
    ENG_PROP(eventList);
    ENG_METHOD(Execute);
}

void ShovelConfig::Execute(BattleCharacter* character) {
    if (!character) return;
    for (const auto& event : eventList)
        if (event) event->Execute(character);
}

}  // namespace game

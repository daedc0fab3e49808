/*
 * Runs a list of character events on a set of battle characters. Execute has GetCharcater refill
 * the target list and then applies the events; Process calls it every frame in DPS mode, while in
 * DEFAULT mode a caller must do so. ExecuteArray skips the search and takes its targets from the
 * caller.
 */
#include "game/Script/Component/RangeEffectComponent.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::RangeEffectComponent, "RangeEffectComponent") {
    ENG_PROP(mode);
    ENG_PROP(checkGround);
    ENG_PROP(checkArea);
    ENG_PROP(checkAll);
    ENG_PROP(eventList);
    ENG_METHOD(Execute, 0.0);
}

// The reference points at the member list, so the next call clears and refills what an earlier
// caller still holds. Without an owner or a battle the list comes back empty, and Execute then
// does nothing.
const std::vector<BattleCharacter*>& RangeEffectComponent::GetCharcater() {
    targets_.clear();
    BattleCharacter* owner = Owner();
    BattleManager* battle = Battle();
    if (!owner || !battle) return targets_;
    if (checkGround)
        battle->GetTargetCharacter(owner->camp, checkAll, targets_);
    else
        battle->GetTargetCharacterFromArea(owner->camp, checkArea.Get(), checkAll, targets_);
    return targets_;
}

void RangeEffectComponent::Execute(double delta) {
    // The list is this frame's: an event that destroys a target leaves it in place until the frees.
    const auto& targets = GetCharcater();
    for (const auto& event : eventList) {
        if (!event) continue;
        for (BattleCharacter* target : targets) {
            if (mode == MODE::DPS)
                event->ExecuteDPS(target, delta);
            else
                event->Execute(target);
        }
    }
}

void RangeEffectComponent::ExecuteArray(const std::vector<eng::Node*>& characters) {
    for (const auto& event : eventList) {
        if (!event) continue;
        for (eng::Node* node : characters)
            if (auto* character = dynamic_cast<BattleCharacter*>(node)) event->Execute(character);
    }
}

void RangeEffectComponent::Process(double delta) {
    if (mode == MODE::DPS) Execute(delta);
}

}  // namespace game

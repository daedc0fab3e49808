/*
 * Applies splash damage, whole or scaled by frame time, and then replaces the ordinary death with
 * a squash or burn when the hit had damage to spare.
 */
#include "game/Resource/Character/CharacterEventHurtConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventHurtConfig, "CharacterEventHurtConfig") {
    ENG_PROP(effect);
    ENG_PROP(num);
}

void CharacterEventHurtConfig::Execute(BattleCharacter* target) {
    Apply(target, num);
}

void CharacterEventHurtConfig::ExecuteDPS(BattleCharacter* target, double delta) {
    Apply(target, num * delta);
}

void CharacterEventHurtConfig::Apply(BattleCharacter* target, double damage) {
    if (!target) return;
    double overflow = target->Hurt(damage, nullptr, true);
    // An overflow of 5 goes on to the effect; 0 stops here, so the effect never touches a target
    // that used up the whole hit.
    if (overflow <= 0.0) return;
    if (effect == EFFECTTYPE::FLASTER) {
        target->FlaterDestroy();
    } else if (effect == EFFECTTYPE::FIRE) {
        target->AshDestroy();
        // A burnt target has its slow and freeze timers stopped as well; each handle may be empty,
        // hence the tests.
        if (eng::Timer* t = target->status.speedDownTimer.Get()) t->Stop();
        if (eng::Timer* t = target->status.frazeTimer.Get()) t->Stop();
    }
}

}  // namespace game

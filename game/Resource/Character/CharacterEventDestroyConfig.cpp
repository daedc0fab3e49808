/*
 * Destroys a plant or zombie in the way type selects, or hurts it instead when its physique counts
 * as huge. Both entry points go through Apply and differ only in the damage they pass, which
 * matters to huge targets alone.
 */
#include "game/Resource/Character/CharacterEventDestroyConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::CharacterEventDestroyConfig, "CharacterEventDestroyConfig") {
    ENG_PROP(type);
    ENG_PROP(num);
}

void CharacterEventDestroyConfig::Execute(BattleCharacter* target) {
    Apply(target, num);
}

void CharacterEventDestroyConfig::ExecuteDPS(BattleCharacter* target, double delta) {
    // With num 20 and a frame of 0.05 seconds, a huge target is hurt by 1 in this frame.
    Apply(target, num * delta);
}

void CharacterEventDestroyConfig::Apply(BattleCharacter* target, double damage) {
    bool huge;
    // A dynamic_cast of a null pointer yields null, so a null target fails both casts and leaves
    // through the return below.
    if (auto* zombie = dynamic_cast<BattleZombie*>(target)) {
        huge = zombie->physique == BattleZombie::PHYSIQUE::HUG ||
               zombie->physique == BattleZombie::PHYSIQUE::CAR;
    } else if (auto* plant = dynamic_cast<BattlePlant*>(target)) {
        huge = plant->physique == BattlePlant::PHYSIQUE::HUG;
    } else {
        return;  // tombstones
    }
    if (huge) {
        target->Hurt(damage, nullptr, true);
        return;
    }
    switch (type) {
        case DESTORYTYPE::FLASTER:
            target->FlaterDestroy();
            break;
        case DESTORYTYPE::FIRE:
            target->AshDestroy();
            break;
        case DESTORYTYPE::DEFAULT:
        case DESTORYTYPE::PRESS:
            target->Destroy();
            break;
    }
}

}  // namespace game

/*
 * Registers the fields that describe a shot and rejects a record whose penetrateNum is negative.
 * Other fields get no range check here. The event records in the list do their work through
 * ProjectileEventConfig::Execute, and ProjectileEventHurtConfig reads several of these fields when
 * it builds its HurtShot.
 */
#include "game/Resource/Projectile/ProjectileSingleConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

ENG_REGISTER(game::ProjectileSingleConfig, "ProjectileSingleConfig") {
    ENG_PROP(name);
    ENG_PROP(type);
    ENG_PROP(checkMode);
    ENG_PROP(projectileTexture);
    ENG_PROP(projectileScene);
    ENG_PROP(followScene);
    ENG_PROP(splashScene);
    ENG_PROP(splashAudio);
    ENG_PROP(onGround);
    ENG_PROP(event);
    ENG_PROP(bowling);
    ENG_PROP(bowlingYSpeed);
    ENG_PROP(missile);
    ENG_PROP(missileMaxHigh);
    ENG_PROP(boomerang);
    ENG_PROP(boomerangTime);
    ENG_PROP(track);
    ENG_PROP(trackDelay);
    ENG_PROP(aoe);
    ENG_PROP(aoePercentage);
    ENG_PROP(aoeSpread);
    ENG_PROP(aoeCheckArmor);
    ENG_PROP(targeHead);
    ENG_PROP(rotate);
    ENG_PROP(rotateScale);
    ENG_PROP(penetrate);
    ENG_PROP(penetrateNum);
    ENG_PROP(penetratePercentage);
    ENG_PROP(penetrateBreakFrontArmor);
}

void ProjectileSingleConfig::OnLoaded() {
    // Zero must stay legal, as it is the default and has its own meaning; -1 is refused with an
    // error that names the field.
    if (penetrateNum < 0) throw eng::RecordError{"field 'penetrateNum': must be 0 or more"};
}

}  // namespace game

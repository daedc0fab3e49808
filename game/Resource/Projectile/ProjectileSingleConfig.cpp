#include "game/Resource/Projectile/ProjectileSingleConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

ENG_REGISTER(game::ProjectileSingleConfig, "ProjectileSingleConfig") {
    c.Prop("name", &ProjectileSingleConfig::name);
    c.Prop("type", &ProjectileSingleConfig::type);
    c.Prop("checkMode", &ProjectileSingleConfig::checkMode);
    c.Prop("projectileTexture", &ProjectileSingleConfig::projectileTexture);
    c.Prop("projectileScene", &ProjectileSingleConfig::projectileScene);
    c.Prop("followScene", &ProjectileSingleConfig::followScene);
    c.Prop("splashScene", &ProjectileSingleConfig::splashScene);
    c.Prop("splashAudio", &ProjectileSingleConfig::splashAudio);
    c.Prop("onGround", &ProjectileSingleConfig::onGround);
    c.Prop("event", &ProjectileSingleConfig::event);
    c.Prop("bowling", &ProjectileSingleConfig::bowling);
    c.Prop("bowlingYSpeed", &ProjectileSingleConfig::bowlingYSpeed);
    c.Prop("missile", &ProjectileSingleConfig::missile);
    c.Prop("missileMaxHigh", &ProjectileSingleConfig::missileMaxHigh);
    c.Prop("boomerang", &ProjectileSingleConfig::boomerang);
    c.Prop("boomerangTime", &ProjectileSingleConfig::boomerangTime);
    c.Prop("track", &ProjectileSingleConfig::track);
    c.Prop("trackDelay", &ProjectileSingleConfig::trackDelay);
    c.Prop("aoe", &ProjectileSingleConfig::aoe);
    c.Prop("aoePercentage", &ProjectileSingleConfig::aoePercentage);
    c.Prop("aoeSpread", &ProjectileSingleConfig::aoeSpread);
    c.Prop("aoeCheckArmor", &ProjectileSingleConfig::aoeCheckArmor);
    c.Prop("targeHead", &ProjectileSingleConfig::targeHead);
    c.Prop("rotate", &ProjectileSingleConfig::rotate);
    c.Prop("rotateScale", &ProjectileSingleConfig::rotateScale);
    c.Prop("penetrate", &ProjectileSingleConfig::penetrate);
    c.Prop("penetrateNum", &ProjectileSingleConfig::penetrateNum);
    c.Prop("penetratePercentage", &ProjectileSingleConfig::penetratePercentage);
    c.Prop("penetrateBreakFrontArmor", &ProjectileSingleConfig::penetrateBreakFrontArmor);
}

void ProjectileSingleConfig::OnLoaded() {
    if (type < TYPE::NORMAL || type > TYPE::FIRE)
        throw eng::RecordError{"field 'type': must be 0 (NORMAL) or 1 (FIRE)"};
    if (checkMode < CHECKMODE::OTHERCAMP || checkMode > CHECKMODE::ALLCAMP)
        throw eng::RecordError{"field 'checkMode': must be 0 (OTHERCAMP), 1 (SELFCAMP) or 2 (ALLCAMP)"};
    if (penetrateNum < 0) throw eng::RecordError{"field 'penetrateNum': must be 0 or more"};
}

}  // namespace game

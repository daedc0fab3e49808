/*
 * Times a shooter's shots and prepares its projectiles. Process counts up to the interval and then
 * has FireCheck look for a target; success only emits fireReady, and the shot itself comes from a
 * separate call to ProjectileCreate or ProjectileCreatePos. Both get a config, let Take pop and
 * place a pooled shot, and finish it with Init.
 */
#include "game/Script/Component/FireConponent.h"

#include "engine/core/ClassDB.h"
#include "engine/render/CanvasGroup.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::FireConponent, "FireConponent") {
    ENG_PROP(alive);
    ENG_PROP(firePosMarker);
    ENG_PROP(projectileConfig);
    ENG_PROP(checkGround);
    ENG_PROP(checkArea);
    ENG_PROP(fireInterval);
    ENG_PROP(fireEveryLine);
    ENG_PROP(timer);
    ENG_SIGNAL(fireReady);
    ENG_METHOD(FireCheck);
    // The trailing values repeat the header's defaults for posOffset and lineOffset, so change
    // them together.
    ENG_METHOD(ProjectileCreate, eng::Vec2{}, 0);
    ENG_METHOD(ProjectileCreatePos, eng::Vec2{}, 0);
}

void FireConponent::Process(double delta) {
    BattleCharacter* owner = Owner();
    if (!alive || !owner || (!checkArea.Get() && !checkGround)) return;
    if (timer < fireInterval) {
        // At an animeScale of 0.5 an interval of 1 takes about 2 seconds. The frame that fills the
        // timer only counts; the check starts with the next one.
        timer += delta * owner->animeScale;
        return;
    }
    FireCheck();
}

void FireConponent::FireCheck() {
    BattleCharacter* owner = Owner();
    BattleManager* battle = Battle();
    if (!owner || !battle) return;
    // Asked every frame while a shot is due: only whether anyone is there matters, not who.
    bool found = checkGround ? battle->HasTargetCharacter(owner->camp)
                             : battle->HasTargetCharacterFromArea(owner->camp, checkArea.Get());
    if (!found) return;
    // Subtracted, not zeroed, so the overshoot carries over: 1.02 with an interval of 1 leaves
    // 0.02. Counting stops while a shot is due, so a long wait for a target does not store up
    // extra shots.
    timer -= fireInterval;
    fireReady.Emit();
}

BattleProjectile* FireConponent::Take(const std::shared_ptr<ProjectileSingleConfig>& config, eng::Vec2 pos,
                                      int lineOffset) {
    BattleCharacter* owner = Owner();
    auto* pools = ObjectManager::Instance();
    if (!config || !owner || !pools) return nullptr;
    // Shots fly in the character layer, drawn with the characters.
    eng::Node* layer = owner->GetParent();
    if (!layer) return nullptr;
    if (!scene_) scene_ = eng::ResourceLoader::LoadScene(kProjectileScene);
    auto* shot = dynamic_cast<BattleProjectile*>(pools->PoolPop(scene_, layer));
    if (!shot) return nullptr;
    BattleCharacter* target = nullptr;
    if (config->missile)
        if (BattleManager* battle = Battle())
            target = battle->GetNearTargetCharacterFromArea(owner->camp, checkArea.Get());
    // Written for every shot, null included, because a pooled shot may still hold the target of
    // its earlier use.
    shot->missileTarget = target;
    shot->SetGlobalPosition(pos);
    shot->rememberPos = pos;
    shot->fireEveryLine = fireEveryLine;
    shot->gridPos.y = owner->gridPos.y + lineOffset;
    return shot;
}

BattleProjectile* FireConponent::ProjectileCreate(eng::Vec2 velocity, CAMP camp, eng::Vec2 posOffset,
                                                  int lineOffset) {
    eng::Node2D* marker = firePosMarker.Get();
    BattleCharacter* owner = Owner();
    if (!marker || !owner || !projectileConfig) return nullptr;
    auto config = projectileConfig->GetProjectile();
    if (!config) return nullptr;
    eng::Vec2 muzzle = marker->GetGlobalPosition();
    BattleProjectile* shot = Take(config, muzzle + posOffset, lineOffset);
    if (!shot) return nullptr;
    eng::CanvasGroup* group = owner->spriteGroup.Get();
    double groupY = group ? group->GetGlobalPosition().y : owner->GetGlobalPosition().y;
    // Measured from the marker itself, so posOffset moves the shot without changing these heights.
    // With groupY 300, muzzle.y 260 and a lift of 10, rise is 40 and Init receives -50 and 30.
    double rise = groupY - muzzle.y;
    double lift = owner->z + owner->zCell;
    shot->Init(owner, camp, config, velocity, -(rise + lift), rise - lift);
    return shot;
}

BattleProjectile* FireConponent::ProjectileCreatePos(eng::Vec2 pos, eng::Vec2 velocity, CAMP camp,
                                                     eng::Vec2 /*posOffset*/, int lineOffset) {
    if (!projectileConfig) return nullptr;
    auto config = projectileConfig->GetProjectile();
    // A null config needs no check here, since Take returns none for it.
    BattleProjectile* shot = Take(config, pos, lineOffset);
    if (!shot) return nullptr;
    shot->Init(Owner(), camp, config, velocity);
    return shot;
}

}  // namespace game

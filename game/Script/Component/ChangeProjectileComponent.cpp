/*
 * Swaps friendly shots for other ones as they enter the check area. OnReady connects the area to
 * ChangeBullet, which tests the shot's camp and lane against the owner and looks up its
 * configuration name.
 */
#include "game/Script/Component/ChangeProjectileComponent.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ChangeProjectileComponent, "ChangeProjectileComponent") {
    ENG_PROP(projectileConfig);
    ENG_PROP(checkArea);
    ENG_METHOD(ChangeBullet);
}

void ChangeProjectileComponent::OnReady() {
    // The base call comes first because it finds the owner that ChangeBullet relies on.
    Component::OnReady();
    if (eng::Area2D* area = checkArea.Get())
        area->areaEntered.Connect(this, [this](eng::Area2D* other) { ChangeBullet(other); });
}

void ChangeProjectileComponent::ChangeBullet(eng::Area2D* area) {
    static const eng::ClassInfo& shotClass = BattleProjectile::StaticClass();
    BattleCharacter* owner = Owner();
    eng::Node* up = area ? area->GetParent() : nullptr;
    if (!owner || !up || !up->GetClassInfo().IsA(shotClass)) return;
    auto* shot = static_cast<BattleProjectile*>(up);
    if (!shot->config || shot->hitOver) return;
    // Lanes compare by whole row: 2.2 and 2.9 share lane 2. A shot with fireEveryLine skips this
    // test but not the camp test.
    bool sameLane = std::floor(shot->gridPos.y) == std::floor(owner->gridPos.y);
    if (shot->camp != owner->camp || !(sameLane || shot->fireEveryLine)) return;
    for (const auto& entry : projectileConfig) {
        if (!entry || entry->projectileName != shot->config->name) continue;
        // An entry that yields nothing leaves the shot as it is, free to be changed later.
        auto changed = entry->projectileConfig ? entry->projectileConfig->GetProjectile() : nullptr;
        if (changed) shot->Change(std::move(changed), this);
        // The first matching name ends the search even when it yielded nothing, so a later entry
        // of the same name is not tried.
        return;
    }
}

}  // namespace game

#pragma once
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

/// Strips every armour piece the target wears, on direct and sweep strikes alike.
class ProjectileEventArmorClearConfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventArmorClearConfig, ProjectileEventConfig)
public:
    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;
};

}  // namespace game

#pragma once
#include "game/Resource/Projectile/ProjectileEventConfig.h"
namespace game {

/// Freezes the target (not a zombie near death) with a chance, under the front-block rule; the freezing sound
/// plays when the freeze holds.
class ProjectileEventIcetrapConfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventIcetrapConfig, ProjectileEventConfig)
public:
    double time = 6.0;
    double speedDownTime = 0.0;
    bool frontBlock = true;
    double percentage = 1.0;
    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;
};

}  // namespace game

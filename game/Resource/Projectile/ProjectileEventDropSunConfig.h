#pragma once
#include <memory>
#include <vector>

#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

class CharacterInstance;

/// Drops sun from the target; with isDieDrop only from a dead target, once per death.
class ProjectileEventDropSunConfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventDropSunConfig, ProjectileEventConfig)
public:
    double num = 25.0;
    bool isDieDrop = false;

    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;

private:
    /// The dead that this record has already paid for; a new instance is a new life.
    std::vector<std::weak_ptr<CharacterInstance>> paid_;
};

}  // namespace game

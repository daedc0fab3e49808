#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Area2D.h"
#include "game/Resource/Projectile/ChangeProjectileConfig.h"
#include "game/Script/Component/Component.h"

namespace game {

/// Changes the friendly shots that pass through its area: the first entry naming the shot's
/// configuration turns it into what the entry yields, once per shot.
class ChangeProjectileComponent : public Component {
    ENG_CLASS(ChangeProjectileComponent, Component)
public:
    ChangeProjectileComponent() : Component("ChangeProjectileComponent") {}

    std::vector<std::shared_ptr<ChangeProjectileConfig>> projectileConfig;
    eng::Weak<eng::Area2D> checkArea;

    /// The area's report of an entering area.
    void ChangeBullet(eng::Area2D* area);

protected:
    void OnReady() override;
};

}  // namespace game

#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"
#include "game/Script/Component/BodyMoveComponent.h"

namespace game {

/// A collectable sun, taken from the pool. Only what making a sun needs is here so far: its worth
/// and the delay before it shows; moving, collecting and fading come with the sun control.
class BattleSun : public eng::Node2D {
    ENG_CLASS(BattleSun, eng::Node2D)
public:
    BattleSun() : eng::Node2D("BattleSun") {}

    int sunNum = 25;
    bool die = false;
    bool isCollect = false;
    /// Seconds the sun stays hidden and inactive after Init.
    double aliveTime = 0.0;
    /// Gives the sun its throw and fall.
    eng::Weak<BodyMoveComponent> bodyMoveComponent;

    /// Resets the sun for another use.
    void Init();
};

}  // namespace game

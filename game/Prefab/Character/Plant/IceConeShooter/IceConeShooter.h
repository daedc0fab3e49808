#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// Fires ice cones with the pea shooter's timing; the cone's record does the freezing.
class IceConeShooter : public TunedHeadShooter {
    ENG_CLASS(IceConeShooter, TunedHeadShooter)
public:
    IceConeShooter() { SetName("IceConeShooter"); }
};

}  // namespace game

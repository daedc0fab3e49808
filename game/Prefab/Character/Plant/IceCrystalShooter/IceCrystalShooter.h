#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// Fires ice crystals with the pea shooter's timing; the crystal's record does the slowing.
class IceCrystalShooter : public TunedHeadShooter {
    ENG_CLASS(IceCrystalShooter, TunedHeadShooter)
public:
    IceCrystalShooter() { SetName("IceCrystalShooter"); }
};

}  // namespace game

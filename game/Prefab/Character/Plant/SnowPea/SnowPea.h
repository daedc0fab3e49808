#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// Fires snow peas; its timed shot leaves at 0.2T.
class SnowPea : public TunedHeadShooter {
    ENG_CLASS(SnowPea, TunedHeadShooter)
public:
    SnowPea() { SetName("SnowPea"); }

protected:
    double Lead() const override { return 0.2; }
};

}  // namespace game

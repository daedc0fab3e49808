#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/SunHeadShooter.h"

namespace game {

/// A sun shooter that drops one big sun at once each time its sun is due.
class BlazingSunShooter : public SunHeadShooter {
    ENG_CLASS(BlazingSunShooter, SunHeadShooter)
public:
    BlazingSunShooter() { SetName("BlazingSunShooter"); }
};

}  // namespace game

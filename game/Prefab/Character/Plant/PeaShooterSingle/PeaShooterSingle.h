#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// The plainest shooter: one pea per volley, timed 0.25T after the ready signal below an
/// interval of 0.5, on the head's "Fire" event from 0.5 on.
class PeaShooterSingle : public TunedHeadShooter {
    ENG_CLASS(PeaShooterSingle, TunedHeadShooter)
public:
    PeaShooterSingle() { SetName("PeaShooterSingle"); }
};

}  // namespace game

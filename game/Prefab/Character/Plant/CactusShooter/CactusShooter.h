#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/HeadShooter.h"

namespace game {

/// Two spikes a volley, always timed (0.2T, then 0.5T later), at the interval its scene gives its
/// fire component.
class CactusShooter : public HeadShooter {
    ENG_CLASS(CactusShooter, HeadShooter)
public:
    CactusShooter() { SetName("CactusShooter"); }

protected:
    bool TimedShots() const override { return true; }
    bool EventShots() const override { return false; }
    bool SeekFire() const override { return true; }
    eng::Task Volley() override;
};

}  // namespace game

#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// Four fans a volley, every one timed: nine shots from -20 to 20 degrees at an interval of 0.2 or
/// less (fans 0.2T apart), seven from -15 to 15 above it (0.1T apart), after a lead of 0.2T.
class CrazyGatling : public TunedHeadShooter {
    ENG_CLASS(CrazyGatling, TunedHeadShooter)
public:
    CrazyGatling() { SetName("CrazyGatling"); }

    /// One fan, then one fire sound.
    void ProjectileCreate() override;

protected:
    bool TimedShots() const override { return true; }
    bool EventShots() const override { return false; }
    bool SeekFire() const override { return true; }
    double HeadFireScale() const override;
    eng::Task Volley() override;
};

}  // namespace game

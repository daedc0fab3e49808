#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/HeadShooter.h"

namespace game {

/// A shooter that also makes sun: every `sunTime` seconds of its own animation time it
/// flashes, and one second later drops a sun worth `dropSun` (none if it is gone by then). One pea a volley,
/// timed at 0.2T, at the interval its scene gives its fire component.
class SunflowerPeaShooterSingle : public HeadShooter {
    ENG_CLASS(SunflowerPeaShooterSingle, HeadShooter)
public:
    SunflowerPeaShooterSingle() { SetName("SunflowerPeaShooterSingle"); }

    double sunTime = 25.0;
    double dropSun = 250.0;

    void Process(double delta) override;

protected:
    bool TimedShots() const override { return true; }
    bool EventShots() const override { return false; }
    bool SeekFire() const override { return true; }
    double Lead() const override { return 0.2; }

private:
    /// Animation time counted towards the next sun.
    double sunTimer_ = 0.0;
    eng::Task SunAfterFlash();
};

}  // namespace game

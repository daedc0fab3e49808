#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/HeadShooter.h"

namespace game {

/// A head shooter that also makes sun every `sunTime` seconds of its own animation time, shooting
/// or not. One pea a volley, timed at 0.2T, at the interval its scene gives its fire component.
class SunHeadShooter : public HeadShooter {
    ENG_CLASS(SunHeadShooter, HeadShooter)
public:
    double sunTime = 25.0;
    double dropSun = 1000.0;

    void Process(double delta) override;

protected:
    bool TimedShots() const override { return true; }
    bool EventShots() const override { return false; }
    bool SeekFire() const override { return true; }
    double Lead() const override { return 0.2; }

    /// The sun is due: drops one worth `dropSun` at once.
    virtual void SunDue() { CreateSun(dropSun); }

private:
    /// Animation time counted towards the next sun.
    double sunTimer_ = 0.0;
};

}  // namespace game

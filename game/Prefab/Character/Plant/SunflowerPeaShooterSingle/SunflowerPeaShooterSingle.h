#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/SunHeadShooter.h"

namespace game {

/// A sun shooter that flashes when its sun is due, and one second later drops a sun worth
/// `dropSun` (none if it is gone by then).
class SunflowerPeaShooterSingle : public SunHeadShooter {
    ENG_CLASS(SunflowerPeaShooterSingle, SunHeadShooter)
public:
    SunflowerPeaShooterSingle() {
        SetName("SunflowerPeaShooterSingle");
        dropSun = 250.0;
    }

protected:
    void SunDue() override;

private:
    eng::Task SunAfterFlash();
};

}  // namespace game

#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// Bursts of peas, every shot timed: seven at an interval of 0.2 or less and four up to 0.3 (0.2T
/// apart after 0.4T, at random speeds and heights), four faster ones above (0.1T apart after 0.2T).
class GatlingPea : public TunedHeadShooter {
    ENG_CLASS(GatlingPea, TunedHeadShooter)
public:
    GatlingPea() { SetName("GatlingPea"); }

    void ProjectileCreate() override;

    /// The head's speed in Fire for an interval (before animeScale): 3 / interval above 0.5,
    /// 1.5 / interval up to it.
    static double GatlingHeadScale(double interval);

protected:
    bool TimedShots() const override { return true; }
    bool EventShots() const override { return false; }
    bool SeekFire() const override { return true; }
    double HeadFireScale() const override { return GatlingHeadScale(Interval()); }
    eng::Task Volley() override;
};

}  // namespace game

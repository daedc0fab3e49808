#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/HeadShooter.h"

namespace game {

/// A head shooter whose interval is its own designer field (and a levelled one): copied to its
/// fire component when ready and every frame, so a change acts at once.
class TunedHeadShooter : public HeadShooter {
    ENG_CLASS(TunedHeadShooter, HeadShooter)
public:
    TunedHeadShooter() { SetName("TunedHeadShooter"); }

    /// Seconds between volleys at normal speed.
    double fireInterval = 0.2;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void CopyInterval();
};

}  // namespace game

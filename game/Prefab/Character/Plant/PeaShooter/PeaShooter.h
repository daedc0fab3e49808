#pragma once
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// Two peas a volley: at an interval of 0.5 or less both are timed (0.2T, then 0.5T later); above
/// it one pea per "Fire" event, and the head plays "HeadFire" twice in one Fire state.
class PeaShooter : public TunedHeadShooter {
    ENG_CLASS(PeaShooter, TunedHeadShooter)
public:
    PeaShooter() { SetName("PeaShooter"); }

    void FireEntered() override;

protected:
    bool TimedShots() const override { return Interval() <= 0.5; }
    bool EventShots() const override { return Interval() > 0.5; }
    bool SeekFire() const override { return true; }
    eng::Task Volley() override;

private:
    /// Restarts the head's fire animation, if the Fire state it was asked for is still on.
    eng::Task Replay(int entry, double wait);

    /// Counts entries into Fire, so a replay belongs to the entry that asked for it.
    int fireEntry_ = 0;
};

}  // namespace game

/*
 * Gives two peas per Fire by two routes: Volley times both at short intervals, while at longer
 * ones the fire animation is started twice and its events shoot.
 */
#include "game/Prefab/Character/Plant/PeaShooter/PeaShooter.h"

#include <limits>

#include "engine/core/ClassDB.h"
#include "engine/statechart/StateChart.h"

namespace game {

ENG_REGISTER(game::PeaShooter, "PeaShooter") {}

void PeaShooter::FireEntered() {
    HeadShooter::FireEntered();
    ++fireEntry_;
    if (Interval() > 0.5) {
        // At half speed the replay comes after 0.4 / 0.5 = 0.8 s.
        double wait = animeScale > 0.0 ? kFireSeek / animeScale : std::numeric_limits<double>::infinity();
        StartTask(Replay(fireEntry_, wait));
    }
}

eng::Task PeaShooter::Replay(int entry, double wait) {
    co_await eng::Wait(wait);
    eng::StateChart* chart = GetStateChart();
    // Drops a replay whose Fire state has ended or been entered anew during the wait.
    if (entry != fireEntry_ || !chart || !chart->IsInState("Fire")) co_return;
    PlayOn(GetHeadSprite(), "HeadFire", false, true);
}

eng::Task PeaShooter::Volley() {
    co_await eng::Wait(WaitT(0.2));
    ProjectileCreate();
    co_await eng::Wait(WaitT(0.5));
    ProjectileCreate();
}

}  // namespace game

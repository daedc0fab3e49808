/*
 * Turns a ready signal into a burst whose length and rhythm follow the interval. Volley does the
 * timing and calls ProjectileCreate once per shot, which picks the speed and height.
 */
#include "game/Prefab/Character/Plant/GatlingPea/GatlingPea.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(game::GatlingPea, "GatlingPea") {}

double GatlingPea::GatlingHeadScale(double interval) {
    // A zero interval would make an endless speed.
    if (!(interval > 0.0)) return 2.0;
    // Interval 0.6 gives 5, 0.5 gives 3 and 0.3 gives 5 again.
    return interval > 0.5 ? 3.0 / interval : 1.5 / interval;
}

eng::Task GatlingPea::Volley() {
    const double interval = Interval();
    co_await eng::Wait(WaitT(0.2));
    if (interval <= 0.3) {
        // Seven shots run from 0.4T to 1.6T after the ready signal, so the burst outlasts one
        // interval.
        const int shots = interval <= 0.2 ? 7 : 4;
        for (int i = 0; i < shots; ++i) {
            co_await eng::Wait(WaitT(0.2));
            ProjectileCreate();
        }
        co_return;
    }
    ProjectileCreate();
    for (int i = 0; i < 3; ++i) {
        co_await eng::Wait(WaitT(0.1));
        ProjectileCreate();
    }
}

void GatlingPea::ProjectileCreate() {
    eng::SceneTree* tree = GetTree();
    // The interval is read again for each shot, though the shot count was fixed when the volley
    // began. The random source belongs to the tree, so without one the shot is a plain one.
    if (Interval() <= 0.3 && tree) {
        eng::Random& random = tree->GetRandom();
        double speed = random.RandfRange(400.0, 600.0);
        double offset = random.RandfRange(-15.0, 15.0);
        Shoot(GetFireConponent(), {speed, 0.0}, {0.0, offset});
    } else {
        Shoot(GetFireConponent(), {kShotSpeed, 0.0});
    }
    FireSound();
}

}  // namespace game

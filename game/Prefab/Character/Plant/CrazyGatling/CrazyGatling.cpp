/*
 * Each ready signal starts a timed volley of four fans, and every fan sends its shots out together
 * with a single sound. Both the spacing and the width depend on the interval.
 */
#include "game/Prefab/Character/Plant/CrazyGatling/CrazyGatling.h"

#include <cmath>
#include <numbers>

#include "engine/core/ClassDB.h"
#include "game/Prefab/Character/Plant/GatlingPea/GatlingPea.h"

namespace game {

ENG_REGISTER(game::CrazyGatling, "CrazyGatling") {}

double CrazyGatling::HeadFireScale() const {
    return GatlingPea::GatlingHeadScale(Interval());
}

eng::Task CrazyGatling::Volley() {
    // The gap is fixed for the whole volley, while each fan reads the interval again for its
    // width. At interval 0.2 and normal speed the fans leave after 0.04, 0.08, 0.12 and 0.16 s.
    const double gap = Interval() > 0.2 ? 0.1 : 0.2;
    co_await eng::Wait(WaitT(0.2));
    for (int fan = 0; fan < 4; ++fan) {
        if (fan > 0) co_await eng::Wait(WaitT(gap));
        ProjectileCreate();
    }
}

void CrazyGatling::ProjectileCreate() {
    // Positive angles point down the screen.
    const int half = Interval() > 0.2 ? 3 : 4;
    for (int i = -half; i <= half; ++i) {
        double angle = 5.0 * i * std::numbers::pi / 180.0;
        Shoot(GetFireConponent(), {std::cos(angle) * kShotSpeed, std::sin(angle) * kShotSpeed});
    }
    FireSound();
}

}  // namespace game

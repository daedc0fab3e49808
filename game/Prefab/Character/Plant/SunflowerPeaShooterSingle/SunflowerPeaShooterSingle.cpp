#include "game/Prefab/Character/Plant/SunflowerPeaShooterSingle/SunflowerPeaShooterSingle.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SunflowerPeaShooterSingle, "SunflowerPeaShooterSingle") {
    ENG_PROP(sunTime);
    ENG_PROP(dropSun);
}

void SunflowerPeaShooterSingle::Process(double delta) {
    HeadShooter::Process(delta);
    sunTimer_ += delta * animeScale;
    if (sunTimer_ > sunTime) {
        sunTimer_ -= sunTime;
        Bright(0.5, 1.0);
        StartTask(SunAfterFlash());
    }
}

eng::Task SunflowerPeaShooterSingle::SunAfterFlash() {
    co_await eng::Wait(1.0);
    CreateSun(dropSun);
}

}  // namespace game

/*
 * Adds a sun timer to the firing cycle; it runs on animeScale, so a plant at speed 0 makes no
 * progress.
 */
#include "game/Prefab/Character/Plant/HeadShooter/SunHeadShooter.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SunHeadShooter, "SunHeadShooter") {
    ENG_PROP(sunTime);
    ENG_PROP(dropSun);
}

void SunHeadShooter::Process(double delta) {
    HeadShooter::Process(delta);
    sunTimer_ += delta * animeScale;
    if (sunTimer_ > sunTime) {
        // Keeps the overshoot, so long frames do not delay later suns.
        sunTimer_ -= sunTime;
        SunDue();
    }
}

}  // namespace game

#include "game/Prefab/Character/Plant/BlazingSunShooter/BlazingSunShooter.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BlazingSunShooter, "BlazingSunShooter") {
    ENG_PROP(sunTime);
    ENG_PROP(dropSun);
}

void BlazingSunShooter::Process(double delta) {
    HeadShooter::Process(delta);
    sunTimer_ += delta * animeScale;
    if (sunTimer_ > sunTime) {
        sunTimer_ -= sunTime;
        CreateSun(dropSun);
    }
}

}  // namespace game

/*
 * Fires two timed shots per ready signal: at interval 1 and normal speed, after 0.2 s and 0.7 s.
 */
#include "game/Prefab/Character/Plant/CactusShooter/CactusShooter.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::CactusShooter, "CactusShooter") {}

eng::Task CactusShooter::Volley() {
    co_await eng::Wait(WaitT(0.2));
    ProjectileCreate();
    co_await eng::Wait(WaitT(0.5));
    ProjectileCreate();
}

}  // namespace game

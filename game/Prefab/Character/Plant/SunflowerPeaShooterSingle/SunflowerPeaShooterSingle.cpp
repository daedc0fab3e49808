/*
 * Answers a due sun with a flash, then creates the sun from a task, reading dropSun only after the
 * one-second wait.
 */
#include "game/Prefab/Character/Plant/SunflowerPeaShooterSingle/SunflowerPeaShooterSingle.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SunflowerPeaShooterSingle, "SunflowerPeaShooterSingle") {}

void SunflowerPeaShooterSingle::SunDue() {
    Bright(0.5, 1.0);
    StartTask(SunAfterFlash());
}

eng::Task SunflowerPeaShooterSingle::SunAfterFlash() {
    co_await eng::Wait(1.0);
    CreateSun(dropSun);
}

}  // namespace game

/*
 * Keeps the fire component's interval equal to the plant's own field, so that field wins over the
 * component's. The first copy must follow HeadShooter::OnReady, which finds the component.
 */
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Component/FireConponent.h"

namespace game {

ENG_REGISTER(game::TunedHeadShooter, "TunedHeadShooter") {
    ENG_PROP(fireInterval);
}

void TunedHeadShooter::OnReady() {
    HeadShooter::OnReady();
    CopyInterval();
}

void TunedHeadShooter::Process(double delta) {
    HeadShooter::Process(delta);
    CopyInterval();
}

void TunedHeadShooter::CopyInterval() {
    if (FireConponent* fire = GetFireConponent()) fire->fireInterval = fireInterval;
}

}  // namespace game

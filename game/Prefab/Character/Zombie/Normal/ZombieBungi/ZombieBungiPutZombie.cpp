#include "game/Prefab/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ZombieBungiPutZombie, "ZombieBungiPutZombie") {
    ENG_PROP(z);
    ENG_PROP(targe);
}

void ZombieBungiPutZombie::OnReady() {
    Node2D::OnReady();
    posNode_ = dynamic_cast<eng::Node2D*>(GetNodeOrNull("PosNode"));
    // Down with the zombie, let it go, back up alone.
    tween_ = CreateTween();
    tween_->TweenProperty(this, "z", 0.0, kTravelTime);
    tween_->TweenCallback([this] { Release(); });
    tween_->TweenProperty(this, "z", kHeight, kTravelTime);
    tween_->TweenCallback([this] { QueueFree(); });
}

void ZombieBungiPutZombie::Release() {
    if (BattleCharacter* target = targe.Get()) target->z = 0.0;
    targe = nullptr;
}

void ZombieBungiPutZombie::Process(double) {
    eng::Vec2 here = GetGlobalPosition();
    if (eng::Node2D* pos = posNode_.Get()) pos->SetGlobalPosition({pos->GetGlobalPosition().x, here.y - z});
    // Held in the cell and drawn as high as the carrier hangs.
    if (BattleCharacter* target = targe.Get()) {
        target->SetGlobalPosition(here + eng::Vec2{0.0, 1.0});
        target->z = z;
    }
}

}  // namespace game

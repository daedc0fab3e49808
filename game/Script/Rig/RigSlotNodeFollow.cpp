/*
 * Runs the base follower's Process first, then hands the node's global position and its own
 * rotation value to the target, if there is one.
 */
#include "game/Script/Rig/RigSlotNodeFollow.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::RigSlotNodeFollow, "RigSlotNodeFollow") {
    ENG_PROP(followTarget);
}

void RigSlotNodeFollow::Process(double delta) {
    SlotFollower::Process(delta);
    eng::Node2D* target = followTarget.Get();
    if (!target) return;
    target->SetGlobalPosition(GetGlobalPosition());
    target->rotation = rotation;
}

}  // namespace game

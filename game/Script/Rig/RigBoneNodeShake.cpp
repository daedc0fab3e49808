#include "game/Script/Rig/RigBoneNodeShake.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(game::RigBoneNodeShake, "RigBoneNodeShake") {
    ENG_PROP(followNode);
    ENG_PROP(offset);
    ENG_PROP(shakeOffset);
    ENG_METHOD(Shake, eng::Vec2{5.0, 5.0});
}

void RigBoneNodeShake::Process(double delta) {
    BoneFollower::Process(delta);
    if (eng::Node2D* follow = followNode.Get()) {
        if (!IsDrivingBone()) SetDriveBone(true);
        position = follow->position + offset + shakeOffset;
        rotation = follow->rotation;
    }
    // Held at the whole way, so a long frame settles the shake instead of flinging it past zero.
    double fraction = std::min(1.0, 10.0 * delta);
    shakeOffset = shakeOffset + (eng::Vec2{} - shakeOffset) * fraction;
}

void RigBoneNodeShake::Shake(eng::Vec2 spread) {
    eng::SceneTree* tree = GetTree();
    if (!tree) return;
    eng::Random& random = tree->GetRandom();
    shakeOffset = {random.RandfRange(-spread.x, spread.x), random.RandfRange(-spread.y, spread.y)};
}

}  // namespace game

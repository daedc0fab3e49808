#pragma once
#include "engine/anim/BoneFollower.h"
#include "engine/core/Handle.h"

namespace game {

/// A bone node that rides on another node (the bone node of the piece it belongs to) and shakes
/// about it when hit: with a `followNode` it drives its bone from that node's place plus `offset`
/// plus a shake that dies away within a fraction of a second.
class RigBoneNodeShake : public eng::BoneFollower {
    ENG_CLASS(RigBoneNodeShake, eng::BoneFollower)
public:
    RigBoneNodeShake() : eng::BoneFollower("RigBoneNodeShake") {}

    eng::Weak<eng::Node2D> followNode;
    eng::Vec2 offset{};
    eng::Vec2 shakeOffset{};

    void Shake(eng::Vec2 spread = {5.0, 5.0});

    void Process(double delta) override;
};

}  // namespace game

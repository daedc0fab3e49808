/*
 * Ties a follower to a bone by resolving its part name to a bone index, and switches it between
 * following and driving.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(BoneFollower, "BoneFollower") {
    c.Prop("bone", &BoneFollower::GetBoneName, &BoneFollower::SetBoneName);
    c.Prop("driveBone", &BoneFollower::IsDrivingBone, &BoneFollower::SetDriveBone);
    ENG_METHOD(SetDriveBone);
}

BoneFollower::BoneFollower() : SkeletonFollower("BoneFollower") {}
BoneFollower::BoneFollower(std::string name) : SkeletonFollower(std::move(name)) {}

// The flag changes before PartChanged, so FollowedBone and DrivenBone already answer for the new
// mode when that runs.
void BoneFollower::SetDriveBone(bool drive) {
    drive_ = drive;
    PartChanged();
    if (SkeletonSprite* s = GetSprite()) s->InvalidatePose();
}

int BoneFollower::FindPart(const Skeleton& skeleton, const std::string& part) const {
    return skeleton.FindBoneIndex(part);
}

}  // namespace eng

#include "engine/anim/BoneFollower.h"

#include "engine/anim/FollowerPlacement.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(BoneFollower, "BoneFollower") {
    c.Prop("bone", &BoneFollower::GetBoneName, &BoneFollower::SetBoneName);
    c.Prop("driveBone", &BoneFollower::IsDrivingBone, &BoneFollower::SetDriveBone);
    ENG_METHOD(SetDriveBone);
}

BoneFollower::BoneFollower() : Node2D("BoneFollower") {}
BoneFollower::BoneFollower(std::string name) : Node2D(std::move(name)) {}

BoneFollower::~BoneFollower() {
    if (SkeletonSprite* s = sprite_.Get()) s->RemoveFollower(this);
}

void BoneFollower::SetBoneName(const std::string& bone) {
    bone_ = bone;
    Resolve();
    FollowBone();
}

void BoneFollower::SetDriveBone(bool drive) {
    drive_ = drive;
    if (SkeletonSprite* s = sprite_.Get()) s->UpdatePose();
}

void BoneFollower::Resolve() {
    SkeletonSprite* s = sprite_.Get();
    boneIndex_ = s && s->GetSkeleton() ? s->GetSkeleton()->FindBoneIndex(bone_) : -1;
}

void BoneFollower::FollowBone() {
    SkeletonSprite* s = sprite_.Get();
    if (drive_ || !s || boneIndex_ < 0) return;
    const auto& bones = s->GetSkeleton()->Bones();
    if (static_cast<size_t>(boneIndex_) >= bones.size()) return;
    const Transform2D& world = bones[boneIndex_].world;
    PlaceOnBone(*this, *s, world);
}

void BoneFollower::OnEnterTree() {
    if (SkeletonSprite* s = FindFollowedSprite(*this)) {
        sprite_ = s;
        s->AddFollower(this);
    }
    Resolve();
    FollowBone();
}

void BoneFollower::OnExitTree() {
    if (SkeletonSprite* s = sprite_.Get()) s->RemoveFollower(this);
    sprite_.Reset();
    boneIndex_ = -1;
}

}  // namespace eng

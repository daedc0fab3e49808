#pragma once
#include <string>

#include "engine/anim/SkeletonFollower.h"

namespace eng {

/// A node that sits where a bone of a skeleton sprite is. Switched to drive the bone, it stops
/// following and the bone (with its children and their slots) follows the node instead, as an
/// armour piece being flung off does. A follower that is a direct child of its sprite has the
/// bone's placement in the sprite's space as its own position, which is what root motion samples.
class BoneFollower : public SkeletonFollower {
    ENG_CLASS(BoneFollower, SkeletonFollower)
public:
    BoneFollower();
    explicit BoneFollower(std::string name);

    const std::string& GetBoneName() const { return GetPartName(); }
    void SetBoneName(const std::string& bone) { SetPartName(bone); }
    bool IsDrivingBone() const { return drive_; }
    void SetDriveBone(bool drive);
    int GetBoneIndex() const { return GetPartIndex(); }

    /// Its bone in follow mode only.
    int FollowedBone() const override { return drive_ ? -1 : GetPartIndex(); }
    int DrivenBone() const override { return drive_ ? GetPartIndex() : -1; }

protected:
    int FindPart(const Skeleton& skeleton, const std::string& part) const override;

private:
    bool drive_ = false;
};

}  // namespace eng

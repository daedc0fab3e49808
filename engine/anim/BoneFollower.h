#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"

namespace eng {

class SkeletonSprite;

/// A node that sits where a bone of a skeleton sprite is (its sprite is the nearest sprite among
/// its ancestors). Switched to drive the bone, it stops following and the bone (with its
/// children and their slots) follows the node instead, as an armour piece being flung off does.
/// A follower that is a direct child of its sprite has the bone's placement in the sprite's space
/// as its own position, which is what root motion samples.
class BoneFollower : public Node2D {
    ENG_CLASS(BoneFollower, Node2D)
public:
    BoneFollower();
    explicit BoneFollower(std::string name);
    ~BoneFollower() override;

    const std::string& GetBoneName() const { return bone_; }
    void SetBoneName(const std::string& bone);
    bool IsDrivingBone() const { return drive_; }
    void SetDriveBone(bool drive);
    SkeletonSprite* GetSprite() const { return sprite_.Get(); }
    int GetBoneIndex() const { return boneIndex_; }

    /// Moves the node onto its bone (follow mode only); the sprite calls it after posing.
    void FollowBone();

protected:
    void OnEnterTree() override;
    void OnExitTree() override;

private:
    friend class SkeletonSprite;
    void Resolve();

    std::string bone_;
    bool drive_ = false;
    Weak<SkeletonSprite> sprite_;
    int boneIndex_ = -1;
};

}  // namespace eng

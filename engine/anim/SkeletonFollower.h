#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"

namespace eng {

class Skeleton;
class SkeletonSprite;

/// The base of nodes that follow a named part (a bone, a slot) of a skeleton sprite: the nearest
/// sprite among their ancestors. It finds the sprite on entering the tree, leaves it on exit,
/// and looks the part up again whenever the name or the sprite's skeleton changes.
class SkeletonFollower : public Node2D {
    ENG_CLASS(SkeletonFollower, Node2D)
public:
    explicit SkeletonFollower(std::string name);
    ~SkeletonFollower() override;

    SkeletonSprite* GetSprite() const { return sprite_; }

    /// Moves the node onto its part now (the sprite places its followers itself after posing).
    void Follow();
    /// The bone whose placement this node takes, or -1 (no part, or a bone it drives instead).
    virtual int FollowedBone() const = 0;
    /// The bone this node drives instead of following it, or -1.
    virtual int DrivenBone() const { return -1; }
    /// Multiplies this node's colour into the per-slot colours the sprite draws with.
    virtual void TintSlots(std::vector<Color>&) const {}

protected:
    const std::string& GetPartName() const { return part_; }
    /// Sets the part's name, looks it up and moves onto it.
    void SetPartName(const std::string& part);
    /// The part's index in the followed skeleton, or -1 when it has none or no sprite is followed.
    int GetPartIndex() const { return index_; }
    /// The index of a part of this name in the skeleton, or -1.
    virtual int FindPart(const Skeleton& skeleton, const std::string& part) const = 0;
    /// Tells the sprite that FollowedBone or DrivenBone may have changed (it keeps both).
    void PartChanged();
    /// Puts the node where a bone's placement in the sprite's space is. A direct child of the sprite
    /// takes it as its own transform, which is what root motion samples.
    void PlaceOnBone(const Transform2D& boneWorld);

    void OnEnterTree() override;
    void OnExitTree() override;

private:
    friend class SkeletonSprite;
    void Resolve();

    std::string part_;
    // A plain pointer: the sprite is an ancestor, so it is set on entering the tree and cleared on
    // leaving it, and a sprite being freed clears it first. Followers are moved on every pose, and
    // a handle lookup each time was a cache miss per follower.
    SkeletonSprite* sprite_ = nullptr;
    int index_ = -1;
};

}  // namespace eng

/*
 * Ties a node to one part of the nearest skeleton sprite above it. Entering the tree registers
 * with that sprite, turns the part name into an index and takes the bone's placement; leaving or
 * destruction unregisters. Between those moments the sprite does the moving, from an entry that
 * PartChanged asks it to refresh.
 */
#include "engine/anim/SkeletonFollower.h"

#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(SkeletonFollower, "SkeletonFollower") {}

SkeletonFollower::SkeletonFollower(std::string name) : Node2D(std::move(name)) {}

SkeletonFollower::~SkeletonFollower() {
    if (sprite_) sprite_->RemoveFollower(this);
}

void SkeletonFollower::SetPartName(const std::string& part) {
    part_ = part;
    Resolve();
    Follow();
}

void SkeletonFollower::Resolve() {
    SkeletonSprite* s = sprite_;
    index_ = s && s->GetSkeleton() ? FindPart(*s->GetSkeleton(), part_) : -1;
    PartChanged();
}

void SkeletonFollower::PartChanged() {
    if (sprite_) sprite_->RefreshFollower(this);
}

void SkeletonFollower::Follow() {
    SkeletonSprite* s = sprite_;
    int bone = FollowedBone();
    if (!s || bone < 0) return;
    const auto& bones = s->GetSkeleton()->Bones();
    if (static_cast<size_t>(bone) < bones.size()) PlaceOnBone(bones[bone].world);
}

void SkeletonFollower::PlaceOnBone(const Transform2D& boneWorld) {
    SkeletonSprite* s = sprite_;
    if (!s) return;
    // A bone's world placement is in the sprite's space, which is already a direct child's parent
    // space; deeper nodes need it carried through the sprite's global transform.
    if (GetParent() == s)
        SetTransform(boneWorld);
    else
        SetGlobalTransform(s->GetGlobalTransform() * boneWorld);
}

void SkeletonFollower::OnEnterTree() {
    for (Node* n = GetParent(); n; n = n->GetParent())
        if (auto* s = dynamic_cast<SkeletonSprite*>(n)) {
            sprite_ = s;
            // Registering comes before Resolve, because RefreshFollower ignores nodes that are not
            // in the sprite's list.
            s->AddFollower(this);
            break;
        }
    Resolve();
    Follow();
}

void SkeletonFollower::OnExitTree() {
    if (sprite_) sprite_->RemoveFollower(this);
    sprite_ = nullptr;
    index_ = -1;
}

}  // namespace eng

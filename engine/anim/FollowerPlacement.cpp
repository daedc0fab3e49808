/*
 * Looks up a follower's sprite and places the follower from a bone's skeleton-space transform.
 */
#include "engine/anim/FollowerPlacement.h"

#include "engine/anim/SkeletonSprite.h"

namespace eng {

SkeletonSprite* FindFollowedSprite(const Node& follower) {
    for (Node* n = follower.GetParent(); n; n = n->GetParent())
        if (auto* s = dynamic_cast<SkeletonSprite*>(n)) return s;
    return nullptr;
}

// Nodes between sprite and follower have transforms of their own, so deeper followers are placed
// globally.
void PlaceOnBone(Node2D& follower, const SkeletonSprite& sprite, const Transform2D& boneWorld) {
    if (follower.GetParent() == &sprite)
        follower.SetTransform(boneWorld);
    else
        follower.SetGlobalTransform(sprite.GetGlobalTransform() * boneWorld);
}

}  // namespace eng

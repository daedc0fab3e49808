#pragma once
#include "engine/core/Math.h"

namespace eng {

class Node;
class Node2D;
class SkeletonSprite;

/// The skeleton sprite a follower belongs to: the nearest one among its ancestors.
SkeletonSprite* FindFollowedSprite(const Node& follower);
/// Puts a follower where a bone's world (skeleton-space) placement is. A direct child of the sprite
/// takes it as its own transform, which is what root motion samples.
void PlaceOnBone(Node2D& follower, const SkeletonSprite& sprite, const Transform2D& boneWorld);

}  // namespace eng

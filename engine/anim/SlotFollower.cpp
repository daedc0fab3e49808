/*
 * Ties a node to one slot of a skeleton sprite: FindPart turns the slot name into an index,
 * FollowedBone turns that index into a bone, and TintSlots applies visibility and colour to the
 * same slot.
 */
#include "engine/anim/SlotFollower.h"

#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(SlotFollower, "SlotFollower") {
    c.Prop("slot", &SlotFollower::GetSlotName, &SlotFollower::SetSlotName);
    ENG_PROP(slotColor);
}

SlotFollower::SlotFollower() : SkeletonFollower("SlotFollower") {}
SlotFollower::SlotFollower(std::string name) : SkeletonFollower(std::move(name)) {}

int SlotFollower::FindPart(const Skeleton& skeleton, const std::string& part) const {
    return skeleton.FindSlotIndex(part);
}

int SlotFollower::FollowedBone() const {
    SkeletonSprite* s = GetSprite();
    int slot = GetPartIndex();
    if (!s || slot < 0) return -1;
    const Skeleton& sk = *s->GetSkeleton();
    if (static_cast<size_t>(slot) >= sk.Slots().size()) return -1;
    return sk.Slots()[slot].bone;
}

void SlotFollower::TintSlots(std::vector<Color>& tints) const {
    int slot = GetPartIndex();
    if (slot < 0 || static_cast<size_t>(slot) >= tints.size()) return;
    // Hiding writes zero outright, while visible followers multiply, so two on one slot combine:
    // 0.5 and 0.5 leave 0.25.
    tints[slot] = IsVisible() ? tints[slot] * slotColor : Color(0, 0, 0, 0);
}

}  // namespace eng

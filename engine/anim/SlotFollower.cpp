#include "engine/anim/SlotFollower.h"

#include "engine/anim/FollowerPlacement.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(SlotFollower, "SlotFollower") {
    c.Prop("slot", &SlotFollower::GetSlotName, &SlotFollower::SetSlotName);
}

SlotFollower::SlotFollower() : Node2D("SlotFollower") {}
SlotFollower::SlotFollower(std::string name) : Node2D(std::move(name)) {}

SlotFollower::~SlotFollower() {
    if (SkeletonSprite* s = sprite_.Get()) s->RemoveFollower(this);
}

void SlotFollower::SetSlotName(const std::string& slot) {
    slot_ = slot;
    Resolve();
    FollowSlot();
}

void SlotFollower::Resolve() {
    SkeletonSprite* s = sprite_.Get();
    slotIndex_ = s && s->GetSkeleton() ? s->GetSkeleton()->FindSlotIndex(slot_) : -1;
}

void SlotFollower::FollowSlot() {
    SkeletonSprite* s = sprite_.Get();
    if (!s || slotIndex_ < 0) return;
    const Skeleton& sk = *s->GetSkeleton();
    if (static_cast<size_t>(slotIndex_) >= sk.Slots().size()) return;
    const Transform2D& world = sk.Bones()[sk.Slots()[slotIndex_].bone].world;
    PlaceOnBone(*this, *s, world);
}

void SlotFollower::OnEnterTree() {
    if (SkeletonSprite* s = FindFollowedSprite(*this)) {
        sprite_ = s;
        s->AddFollower(this);
    }
    Resolve();
    FollowSlot();
}

void SlotFollower::OnExitTree() {
    if (SkeletonSprite* s = sprite_.Get()) s->RemoveFollower(this);
    sprite_.Reset();
    slotIndex_ = -1;
}

}  // namespace eng

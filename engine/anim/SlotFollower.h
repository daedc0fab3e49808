#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonFollower.h"

namespace eng {

/// A node that sits where a slot of a skeleton sprite is (on the slot's bone). Hiding it hides
/// that slot's attachments; its slot colour multiplies theirs (fading one armour piece while the
/// rest of the character stays), and posing leaves it alone.
class SlotFollower : public SkeletonFollower {
    ENG_CLASS(SlotFollower, SkeletonFollower)
public:
    SlotFollower();
    explicit SlotFollower(std::string name);

    const std::string& GetSlotName() const { return GetPartName(); }
    void SetSlotName(const std::string& slot) { SetPartName(slot); }
    int GetSlotIndex() const { return GetPartIndex(); }

    /// The bone its slot is on.
    int FollowedBone() const override;
    void TintSlots(std::vector<Color>& tints) const override;

    // Scene property.
    Color slotColor{};

protected:
    int FindPart(const Skeleton& skeleton, const std::string& part) const override;
};

}  // namespace eng

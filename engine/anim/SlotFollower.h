#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"

namespace eng {

class SkeletonSprite;

/// A node that sits where a slot of a skeleton sprite is (on the slot's bone). Hiding it hides
/// that slot's attachments.
class SlotFollower : public Node2D {
    ENG_CLASS(SlotFollower, Node2D)
public:
    SlotFollower();
    explicit SlotFollower(std::string name);
    ~SlotFollower() override;

    const std::string& GetSlotName() const { return slot_; }
    void SetSlotName(const std::string& slot);
    SkeletonSprite* GetSprite() const { return sprite_.Get(); }
    int GetSlotIndex() const { return slotIndex_; }

    void FollowSlot();

protected:
    void OnEnterTree() override;
    void OnExitTree() override;

private:
    friend class SkeletonSprite;
    void Resolve();

    std::string slot_;
    Weak<SkeletonSprite> sprite_;
    int slotIndex_ = -1;
};

}  // namespace eng

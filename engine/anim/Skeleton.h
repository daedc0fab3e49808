#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace eng {

class Skin;

/// A bone's live pose. Its setup values and parent are those of the data's bone of the same index;
/// only what changes per skeleton is kept here, so the walk over every bone of every pose reads
/// fewer lines.
struct Bone {
    Vec2 position;
    double rotation = 0.0;
    Vec2 scale{1.0, 1.0};
    /// Placement in the skeleton's space (the sprite's local space); while the bone is driven, the
    /// placement given to SetDriven instead of the pose's, which its children follow.
    Transform2D world;
};

struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    std::string attachment;
    Color color;
};

/// The live pose of one skeleton: bones, slots and the current skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& GetData() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    /// Writable slots (counted as changed from the setup pose from then on).
    std::vector<Slot>& Slots() {
        slotsPosed_ = true;
        return slots_;
    }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    int FindBoneIndex(std::string_view name) const { return data_->FindBone(name); }
    int FindSlotIndex(std::string_view name) const { return data_->FindSlot(name); }

    void SetToSetupPose();
    /// The same as SetToSetupPose, but leaves the slots alone while nothing may have changed them
    /// since they were last reset (most animations key bones only): posing resets through this.
    void ResetPose();
    void UpdateWorldTransform();
    /// Drives the bone: the next UpdateWorldTransform places it at world (in the skeleton's space).
    void SetDriven(int bone, const Transform2D& world);
    /// Lets every driven bone follow the pose again.
    void ClearDriven();

    /// The skin whose attachments the slots show; null shows nothing.
    void SetSkin(std::shared_ptr<const Skin> skin) { skin_ = std::move(skin); }
    /// Sets the data's skin of that name; false (and no change) when there is none.
    bool SetSkinByName(std::string_view name);
    const std::shared_ptr<const Skin>& GetSkin() const { return skin_; }
    /// What the slot shows now, or null.
    const Attachment* GetAttachment(int slot) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    // Where driven bones are put, and whether each is driven, by bone; kept apart so the bones
    // themselves stay small (posing walks them all every frame, and hardly any is ever driven).
    std::vector<Transform2D> driveWorld_;
    std::vector<uint8_t> driven_;
    bool anyDriven_ = false;
    std::shared_ptr<const Skin> skin_;
    // Whether a slot may differ from the setup pose: set by writable access, cleared by a reset.
    bool slotsPosed_ = true;
};

}  // namespace eng

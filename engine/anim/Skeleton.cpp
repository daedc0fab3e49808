/*
 * Holds a live pose over shared setup data. A reset copies the setup values into bones and slots,
 * an animation may then change them, and UpdateWorldTransform turns the local values into
 * skeleton-space placements, so it has to run after the pose is final. Bones and slots have the
 * same indices as in the data.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skin.h"

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Null data becomes an empty skeleton, so the rest of the class can use data_ unchecked.
    if (!data_) data_ = std::make_shared<SkeletonData>();
    bones_.resize(data_->Bones().size());
    slots_.resize(data_->Slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &data_->Slots()[i];
        slots_[i].bone = slots_[i].data->bone;
    }
    skin_ = data_->GetDefaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlot(name);
    if (i < 0) return nullptr;
    // The caller may write through the pointer, so the next reset must restore the slots. A
    // pointer kept past that reset would write unnoticed; look the slot up again instead.
    slotsPosed_ = true;
    return &slots_[i];
}

void Skeleton::SetToSetupPose() {
    slotsPosed_ = true;
    ResetPose();
}

void Skeleton::ResetPose() {
    const std::vector<BoneData>& setup = data_->Bones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        b.position = setup[i].position;
        b.rotation = setup[i].rotation;
        b.scale = setup[i].scale;
    }
    if (!slotsPosed_) return;
    for (Slot& s : slots_) {
        s.attachment = s.data->attachment;
        s.color = s.data->color;
    }
    slotsPosed_ = false;
}

namespace {
// Transform2D::Make without the trigonometry at rotation +0 (cos and sin of it are exactly 1 and
// 0, so the result is the same to the bit; -0 keeps the general path for its signed zeros).
Transform2D LocalOf(const Bone& b) {
    if (b.rotation == 0.0 && !std::signbit(b.rotation)) {
        Transform2D t;
        // Products instead of plain zeros, so a negative scale gives the same signed zeros as the
        // general path.
        t.x = {b.scale.x, 0.0 * b.scale.x};
        t.y = {-0.0 * b.scale.y, b.scale.y};
        t.origin = b.position;
        return t;
    }
    return Transform2D::Make(b.position, b.rotation, b.scale);
}
}  // namespace

void Skeleton::UpdateWorldTransform() {
    // Parents come before children in the data, so one pass settles every bone.
    const std::vector<BoneData>& setup = data_->Bones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        // anyDriven_ is tested first because driven_ stays empty until the first SetDriven.
        if (anyDriven_ && driven_[i]) {
            b.world = driveWorld_[i];
            continue;
        }
        Transform2D local = LocalOf(b);
        int parent = setup[i].parent;
        // With no rotation or scaling, a parent at (10, 0) and a child at (5, 0) put the child at
        // (15, 0).
        b.world = parent >= 0 ? bones_[parent].world * local : local;
    }
}

void Skeleton::SetDriven(int bone, const Transform2D& world) {
    if (bone < 0 || static_cast<size_t>(bone) >= bones_.size()) return;
    if (driveWorld_.size() != bones_.size()) {
        driveWorld_.resize(bones_.size());
        driven_.resize(bones_.size());
    }
    driven_[bone] = 1;
    anyDriven_ = true;
    driveWorld_[bone] = world;
}

void Skeleton::ClearDriven() {
    if (!anyDriven_) return;
    // The old placements stay in driveWorld_; they are not read while the bone's flag is 0.
    std::fill(driven_.begin(), driven_.end(), uint8_t{0});
    anyDriven_ = false;
}

bool Skeleton::SetSkinByName(std::string_view name) {
    auto skin = data_->FindSkin(name);
    if (!skin) return false;
    skin_ = std::move(skin);
    return true;
}

const Attachment* Skeleton::GetAttachment(int slot) const {
    if (!skin_ || slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    if (s.attachment.empty()) return nullptr;
    return skin_->GetAttachment(slot, s.attachment);
}

}  // namespace eng

#include "engine/anim/SkeletonSprite.h"

#include <algorithm>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/Skin.h"
#include "engine/anim/SlotFollower.h"
#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/Texture.h"

namespace eng {

ENG_REGISTER(SkeletonSprite, "SkeletonSprite") {
    c.Prop("skeletonData", &SkeletonSprite::GetSkeletonData, &SkeletonSprite::SetSkeletonData);
    ENG_PROP(skin);
    ENG_PROP(animation);
    ENG_PROP(animationLoop);
    c.Prop("timeScale", &SkeletonSprite::GetTimeScale, &SkeletonSprite::SetTimeScale);
    ENG_METHOD(SetAnimation);
    ENG_METHOD(AddAnimation);
    ENG_METHOD(GetCurrent);
    ENG_METHOD(GetAnimationState);
    ENG_METHOD(SetSkinByName);
    ENG_SIGNAL(animationEvent);
    ENG_SIGNAL(animationCompleted);
}

SkeletonSprite::SkeletonSprite() : SkeletonSprite(std::string("SkeletonSprite")) {}

SkeletonSprite::SkeletonSprite(std::string name)
    : Node2D(std::move(name)),
      skeleton_(std::make_unique<Skeleton>(nullptr)),
      state_(std::make_unique<AnimationState>()) {
    state_->SetListener([this](AnimationState::ReportKind kind, const std::shared_ptr<TrackEntry>& entry,
                               const std::string& ev) { OnReport(kind, entry, ev); });
}

SkeletonSprite::~SkeletonSprite() {
    *alive_ = false;
    for (BoneFollower* f : boneFollowers_) f->sprite_.Reset();
    for (SlotFollower* f : slotFollowers_) f->sprite_.Reset();
}

void SkeletonSprite::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    data_ = std::move(data);
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_->SetData(data_);
    if (!skin.empty()) skeleton_->SetSkinByName(skin);
    for (BoneFollower* f : boneFollowers_) f->Resolve();
    for (SlotFollower* f : slotFollowers_) f->Resolve();
}

void SkeletonSprite::OnReady() {
    if (!skin.empty()) skeleton_->SetSkinByName(skin);
    if (!animation.empty()) state_->SetAnimation(0, animation, animationLoop);
    UpdatePose();
}

std::shared_ptr<TrackEntry> SkeletonSprite::SetAnimation(const std::string& name, bool loop) {
    return state_->SetAnimation(0, name, loop);
}

std::shared_ptr<TrackEntry> SkeletonSprite::AddAnimation(const std::string& name, bool loop, double delay) {
    return state_->AddAnimation(0, name, loop, delay);
}

std::shared_ptr<const Skin> SkeletonSprite::FindSkin(std::string_view name) const {
    return data_ ? data_->FindSkin(name) : nullptr;
}

void SkeletonSprite::SetSkin(std::shared_ptr<const Skin> s) {
    skeleton_->SetSkin(std::move(s));
}

bool SkeletonSprite::SetSkinByName(const std::string& name) {
    return skeleton_->SetSkinByName(name);
}

void SkeletonSprite::Process(double delta) {
    auto alive = alive_;
    state_->Update(delta);
    if (!*alive) return;  // a listener freed the sprite
    UpdatePose();
}

void SkeletonSprite::OnReport(AnimationState::ReportKind kind, const std::shared_ptr<TrackEntry>& entry,
                              const std::string& ev) {
    if (kind == AnimationState::ReportKind::Event)
        animationEvent.Emit(this, state_.get(), entry, ev);
    else
        animationCompleted.Emit(this, state_.get(), entry);
}

void SkeletonSprite::UpdatePose() {
    state_->Apply(*skeleton_);
    auto& bones = skeleton_->Bones();
    for (Bone& b : bones) b.driven = false;
    bool anyDriven = false;
    for (BoneFollower* f : boneFollowers_)
        if (f->drive_ && f->boneIndex_ >= 0 && static_cast<size_t>(f->boneIndex_) < bones.size())
            anyDriven = true;
    if (anyDriven) {
        Transform2D toLocal = GetGlobalTransform().AffineInverse();
        for (BoneFollower* f : boneFollowers_) {
            if (!f->drive_ || f->boneIndex_ < 0 || static_cast<size_t>(f->boneIndex_) >= bones.size())
                continue;
            Bone& b = bones[f->boneIndex_];
            b.driven = true;
            b.driveWorld = f->GetParent() == this ? f->GetTransform() : toLocal * f->GetGlobalTransform();
        }
    }
    skeleton_->UpdateWorldTransform();
    SyncFollowers();
}

void SkeletonSprite::SyncFollowers() {
    for (BoneFollower* f : boneFollowers_) f->FollowBone();
    for (SlotFollower* f : slotFollowers_) f->FollowSlot();
}

Transform2D SkeletonSprite::GetBoneLocalTransform(std::string_view bone) {
    int i = skeleton_->FindBoneIndex(bone);
    if (i < 0) return {};
    UpdatePose();
    return skeleton_->Bones()[i].world;
}

Transform2D SkeletonSprite::GetBoneGlobalTransform(std::string_view bone) {
    int i = skeleton_->FindBoneIndex(bone);
    if (i < 0) return {};
    UpdatePose();
    return GetGlobalTransform() * skeleton_->Bones()[i].world;
}

Transform2D SkeletonSprite::GetSlotGlobalTransform(std::string_view slot) {
    int i = skeleton_->FindSlotIndex(slot);
    if (i < 0) return {};
    UpdatePose();
    return GetGlobalTransform() * skeleton_->Bones()[skeleton_->Slots()[i].bone].world;
}

bool SkeletonSprite::SlotHidden(int slot) const {
    for (const SlotFollower* f : slotFollowers_)
        if (f->slotIndex_ == slot && !f->IsVisible()) return true;
    return false;
}

void SkeletonSprite::BuildDrawList(std::vector<SkeletonDrawItem>& out) {
    UpdatePose();
    CollectItems(GetGlobalTransform(), out);
}

void SkeletonSprite::CollectItems(const Transform2D& base, std::vector<SkeletonDrawItem>& out) {
    out.clear();
    const auto& slots = skeleton_->Slots();
    const auto& bones = skeleton_->Bones();
    for (size_t i = 0; i < slots.size(); ++i) {
        int slot = static_cast<int>(i);
        const Attachment* a = skeleton_->GetAttachment(slot);
        if (!a || SlotHidden(slot)) continue;
        Color c = slots[i].color * a->color;
        if (c.a <= 0.0) continue;
        SkeletonDrawItem item;
        item.attachment = a;
        item.transform =
            base * bones[slots[i].bone].world * Transform2D::Make(a->position, a->rotation, a->scale);
        item.color = c;
        item.slot = slot;
        out.push_back(item);
    }
}

void SkeletonSprite::Draw(Renderer& r) {
    // Bones driven by followers may have moved since the frame's step (tweens run after it).
    UpdatePose();
    const Transform2D base = r.GetTransform();
    CollectItems(base, drawScratch_);
    for (const SkeletonDrawItem& item : drawScratch_) {
        const Attachment& a = *item.attachment;
        r.SetTransform(item.transform);
        switch (a.kind) {
            case AttachmentKind::Rect:
                r.FillRect(Rect2(a.size * -0.5, a.size), item.color);
                break;
            case AttachmentKind::Circle:
                r.FillEllipse({}, {a.radius, a.radius}, item.color);
                break;
            case AttachmentKind::Picture: {
                TexturePtr tex = TextureCache::Load(a.picture);
                Vec2 size = a.size;
                if (tex && (size.x <= 0 || size.y <= 0))
                    size = {static_cast<double>(tex->Width()), static_cast<double>(tex->Height())};
                if (size.x <= 0 || size.y <= 0) size = {32, 32};
                Rect2 dst(size * -0.5, size);
                if (tex)
                    r.DrawTexture(*tex, dst, {}, item.color);
                else
                    r.FillRect(dst, Sprite2D::kPlaceholderColor * item.color);
                break;
            }
        }
    }
    r.SetTransform(base);
}

void SkeletonSprite::AddFollower(BoneFollower* f) {
    if (std::find(boneFollowers_.begin(), boneFollowers_.end(), f) == boneFollowers_.end())
        boneFollowers_.push_back(f);
}
void SkeletonSprite::RemoveFollower(BoneFollower* f) {
    std::erase(boneFollowers_, f);
}
void SkeletonSprite::AddFollower(SlotFollower* f) {
    if (std::find(slotFollowers_.begin(), slotFollowers_.end(), f) == slotFollowers_.end())
        slotFollowers_.push_back(f);
}
void SkeletonSprite::RemoveFollower(SlotFollower* f) {
    std::erase(slotFollowers_, f);
}

}  // namespace eng

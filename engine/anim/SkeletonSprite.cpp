/*
 * Poses a skeleton from an animation state, places the nodes that follow its bones and draws its
 * visible attachments. Process advances the state; UpdatePose then applies it, overrides the bones
 * that followers drive, computes world placements and writes them to the following nodes. Queries
 * and drawing go through UpdatePose too, which returns early while the state's pose version is
 * unchanged and no bone is driven. It works from cached follower entries, so a change in a
 * follower's bone has to reach RefreshFollower before the next pose.
 */
#include "engine/anim/SkeletonSprite.h"

#include <algorithm>

#include "engine/anim/SkeletonFollower.h"
#include "engine/anim/Skin.h"
#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/Texture.h"

namespace eng {

ENG_REGISTER(SkeletonSprite, "SkeletonSprite") {
    c.Prop("skeletonData", &SkeletonSprite::GetSkeletonData, &SkeletonSprite::SetSkeletonData);
    // Assigning this field changes nothing by itself: the name is read when the sprite becomes
    // ready and when skeleton data is set.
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

SkeletonSprite::SkeletonSprite(std::string name) : Node2D(std::move(name)), skeleton_(nullptr) {
    state_.SetListener([this](AnimationState::ReportKind kind, const std::shared_ptr<TrackEntry>& entry,
                              const std::string& ev) { OnReport(kind, entry, ev); });
}

SkeletonSprite::~SkeletonSprite() {
    // Followers hold plain pointers back to the sprite; clearing them keeps a later follower
    // destructor from calling RemoveFollower on a freed sprite.
    for (const FollowerEntry& e : followers_) e.node->sprite_ = nullptr;
}

void SkeletonSprite::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    data_ = std::move(data);
    skeleton_ = Skeleton(data_);
    state_.SetData(data_);
    // The assignment above replaced the skeleton the named skin was set on, so the skin is looked
    // up again in the new data.
    if (!skin.empty()) skeleton_.SetSkinByName(skin);
    // The version test alone could take the old pose as current, so a full pose is forced for the
    // new skeleton.
    poseDirty_ = true;
    // Resolving may refresh entries, never adds or removes them.
    for (size_t i = 0; i < followers_.size(); ++i) followers_[i].node->Resolve();
}

void SkeletonSprite::OnReady() {
    if (!skin.empty()) skeleton_.SetSkinByName(skin);
    if (!animation.empty()) state_.SetAnimation(0, animation, animationLoop);
    UpdatePose();
}

std::shared_ptr<TrackEntry> SkeletonSprite::SetAnimation(const std::string& name, bool loop) {
    return state_.SetAnimation(0, name, loop);
}

std::shared_ptr<TrackEntry> SkeletonSprite::AddAnimation(const std::string& name, bool loop, double delay) {
    return state_.AddAnimation(0, name, loop, delay);
}

std::shared_ptr<const Skin> SkeletonSprite::FindSkin(std::string_view name) const {
    return data_ ? data_->FindSkin(name) : nullptr;
}

void SkeletonSprite::SetSkin(std::shared_ptr<const Skin> s) {
    skeleton_.SetSkin(std::move(s));
}

bool SkeletonSprite::SetSkinByName(const std::string& name) {
    return skeleton_.SetSkinByName(name);
}

void SkeletonSprite::Process(double delta) {
    // What this frame's pose will read lies in blocks of its own: ask for them now, so their
    // misses overlap the state's update instead of following it.
    state_.Prefetch();
    __builtin_prefetch(followers_.data());
    __builtin_prefetch(skeleton_.Bones().data());
    // While this is set, OnReport does not pose on a completion, as the UpdatePose after the step
    // covers it.
    updating_ = true;
    // The state lives and dies with the sprite, so a state gone means a listener freed the sprite.
    if (!state_.Update(delta)) return;
    updating_ = false;
    UpdatePose();
}

void SkeletonSprite::OnReport(AnimationState::ReportKind kind, const std::shared_ptr<TrackEntry>& entry,
                              const std::string& ev) {
    // A completion from a seek (a follower copying its leader's time) comes between steps: pose
    // first, so followers already stand where the new loop starts when listeners sample them.
    if (!updating_ && kind == AnimationState::ReportKind::Complete) UpdatePose();
    if (kind == AnimationState::ReportKind::Event)
        animationEvent.Emit(this, &state_, entry, ev);
    else
        animationCompleted.Emit(this, &state_, entry);
}

void SkeletonSprite::UpdatePose() {
    auto& bones = skeleton_.Bones();
    const bool anyDriven = driving_ > 0;
    // With version 7 posed and the state still at 7, nothing is reapplied; a driven bone still
    // lets the rest run, so its follower's latest transform is picked up.
    if (!poseDirty_ && posedVersion_ == state_.GetPoseVersion()) {
        // The pose stands; only driven bones may have moved since (tweens run after the step).
        if (!anyDriven) return;
    } else {
        state_.Apply(skeleton_);
        posedVersion_ = state_.GetPoseVersion();
        poseDirty_ = false;
    }
    // Marks from the previous pass go first, so a bone whose driver has left returns to its
    // animated placement. The flag stays set after the last driver goes, which gives one more
    // clearing.
    if (drivenMarked_) {
        skeleton_.ClearDriven();
        drivenMarked_ = false;
    }
    if (anyDriven) {
        drivenMarked_ = true;
        // Takes a driver's global transform into the sprite's space; a direct child's own
        // transform is there already.
        Transform2D toLocal = GetGlobalTransform().AffineInverse();
        for (const FollowerEntry& e : followers_) {
            if (e.drive < 0) continue;
            SkeletonFollower* f = e.node;
            skeleton_.SetDriven(e.drive, e.direct ? f->GetTransform() : toLocal * f->GetGlobalTransform());
        }
    }
    // Has to follow the driven placements, so that they count in the world transforms, and precede
    // the loop that hands those transforms to followers.
    skeleton_.UpdateWorldTransform();
    for (const FollowerEntry& e : followers_) {
        // The followed index is stored unchecked by RefreshFollower, so its range is tested here;
        // a follower out of range keeps its place.
        if (e.follow < 0 || static_cast<size_t>(e.follow) >= bones.size()) continue;
        if (!e.direct) {
            e.node->PlaceOnBone(bones[e.follow].world);
        } else if (e.sameAs >= 0) {
            // What SetTransform would make of the same bone, already made for the earlier entry.
            const SkeletonFollower& first = *followers_[static_cast<size_t>(e.sameAs)].node;
            e.node->position = first.position;
            e.node->rotation = first.rotation;
            e.node->scale = first.scale;
        } else {
            e.node->SetTransform(bones[e.follow].world);
        }
    }
}

// Entries 0, 1 and 2, all direct and following bone 4, get sameAs -1, 0 and 0. A link points to an
// earlier entry that has no link itself, so UpdatePose has already placed it when the copy is
// made.
void SkeletonSprite::LinkSharedBones() {
    for (size_t i = 0; i < followers_.size(); ++i) {
        FollowerEntry& e = followers_[i];
        e.sameAs = -1;
        if (!e.direct || e.follow < 0) continue;
        for (size_t j = 0; j < i; ++j)
            if (followers_[j].direct && followers_[j].follow == e.follow && followers_[j].sameAs < 0) {
                e.sameAs = static_cast<int>(j);
                break;
            }
    }
}

Transform2D SkeletonSprite::GetBoneLocalTransform(std::string_view bone) {
    int i = skeleton_.FindBoneIndex(bone);
    if (i < 0) return {};
    UpdatePose();
    return skeleton_.Bones()[i].world;
}

Transform2D SkeletonSprite::GetBoneGlobalTransform(std::string_view bone) {
    int i = skeleton_.FindBoneIndex(bone);
    if (i < 0) return {};
    UpdatePose();
    return GetGlobalTransform() * skeleton_.Bones()[i].world;
}

Transform2D SkeletonSprite::GetSlotGlobalTransform(std::string_view slot) {
    int i = skeleton_.FindSlotIndex(slot);
    if (i < 0) return {};
    UpdatePose();
    const Skeleton& sk = skeleton_;
    // This is the placement of the slot's bone; the offset of the attachment shown there is not
    // included.
    return GetGlobalTransform() * sk.Bones()[sk.Slots()[i].bone].world;
}

void SkeletonSprite::BuildDrawList(std::vector<SkeletonDrawItem>& out) {
    UpdatePose();
    CollectItems(GetGlobalTransform(), out);
}

void SkeletonSprite::CollectItems(const Transform2D& base, std::vector<SkeletonDrawItem>& out) {
    out.clear();
    const Skeleton& sk = skeleton_;
    const auto& slots = sk.Slots();
    const auto& bones = sk.Bones();
    const bool tinted = !followers_.empty();
    if (tinted) {
        // Each tint starts from the default colour and every follower multiplies its own in, so
        // several followers can tint the same slot.
        slotTints_.assign(slots.size(), Color());
        for (const FollowerEntry& e : followers_) e.node->TintSlots(slotTints_);
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        int slot = static_cast<int>(i);
        const Attachment* a = skeleton_.GetAttachment(slot);
        if (!a) continue;
        Color c = slots[i].color * a->color;
        if (tinted) c = c * slotTints_[i];
        // Fully transparent results are left out of the list, whichever of the colours brought the
        // alpha to zero.
        if (c.a <= 0.0) continue;
        SkeletonDrawItem item;
        // The item only borrows the attachment, so a caller must not keep the list beyond the life
        // of the skin that supplies it.
        item.attachment = a;
        // Applied from right to left: attachment offset, then bone, then the sprite's placement in
        // the target space.
        item.transform =
            base * bones[slots[i].bone].world * Transform2D::Make(a->position, a->rotation, a->scale);
        item.color = c;
        item.slot = slot;
        out.push_back(item);
    }
}

void SkeletonSprite::Draw(Renderer& r) {
    // Poses only if something moved since the step (driven bones may have: tweens run after it).
    UpdatePose();
    // Drawing starts from the renderer's current transform, not the node's global one, and puts it
    // back after the loop.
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
                // One non-positive side drops the whole given size: {0, 20} with a 64 by 48
                // texture draws 64 by 48, its corner at (-32, -24).
                if (tex && (size.x <= 0 || size.y <= 0))
                    size = {static_cast<double>(tex->Width()), static_cast<double>(tex->Height())};
                // Reached without a usable size, for instance when no texture loaded, so the
                // placeholder box still has an area.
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

void SkeletonSprite::AddFollower(SkeletonFollower* f) {
    auto it = std::find_if(followers_.begin(), followers_.end(),
                           [f](const FollowerEntry& e) { return e.node == f; });
    if (it == followers_.end()) followers_.push_back(FollowerEntry{f, -1, -1, false, -1});
    RefreshFollower(f);
    // Only a driver alters the skeleton's pose; a node that merely follows can be placed from the
    // pose as it is.
    poseDirty_ = poseDirty_ || f->DrivenBone() >= 0;
}

void SkeletonSprite::RemoveFollower(SkeletonFollower* f) {
    poseDirty_ = poseDirty_ || f->DrivenBone() >= 0;
    std::erase_if(followers_, [f](const FollowerEntry& e) { return e.node == f; });
    driving_ = static_cast<int>(std::count_if(followers_.begin(), followers_.end(),
                                              [](const FollowerEntry& e) { return e.drive >= 0; }));
    // Erasing shifts later indices, so links are rebuilt. If entry 0 goes and entry 2 copied it,
    // that entry becomes number 1 and may now be the one others copy.
    LinkSharedBones();
}

void SkeletonSprite::RefreshFollower(SkeletonFollower* f) {
    auto it = std::find_if(followers_.begin(), followers_.end(),
                           [f](const FollowerEntry& e) { return e.node == f; });
    if (it == followers_.end()) return;
    int drive = f->DrivenBone();
    // An index outside the skeleton counts as not driving, which keeps it out of both driving_ and
    // the SetDriven calls.
    if (drive >= 0 && static_cast<size_t>(drive) >= skeleton_.Bones().size()) drive = -1;
    *it = FollowerEntry{f, f->FollowedBone(), drive, f->GetParent() == this, -1};
    driving_ = static_cast<int>(std::count_if(followers_.begin(), followers_.end(),
                                              [](const FollowerEntry& e) { return e.drive >= 0; }));
    LinkSharedBones();
}

}  // namespace eng

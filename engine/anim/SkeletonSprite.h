#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace eng {

class SkeletonFollower;
class Skin;

/// One attachment to draw, in canvas coordinates: the attachment's rectangle, circle or picture
/// (centred on the transform's origin, sized by the attachment) in the given colour.
struct SkeletonDrawItem {
    const Attachment* attachment = nullptr;
    Transform2D transform;
    Color color;  // slot, follower and attachment colours; the sprite's own modulation is not in it
    int slot = 0;
};

/// A node that shows and animates a skeleton (put it under a canvas group for a material that acts
/// on the character as a whole). It advances its animation state in its per-frame
/// step (so pause, disabled processing and the global time scale apply, times its own time scale),
/// poses the skeleton and moves its followers. The pose is kept until the animation state moves,
/// so drawing and queries after the step pose nothing again; only bones driven by followers are
/// placed anew each time.
///
/// Scene properties: "skeletonData" (record path), "skin" (a named skin of the data),
/// "animation" with "animationLoop" (played on track 0 when the sprite becomes ready) and
/// "timeScale". Signals, with the track entry they concern:
///   animationEvent(sprite, state, entry, event name), animationCompleted(sprite, state, entry).
class SkeletonSprite : public Node2D {
    ENG_CLASS(SkeletonSprite, Node2D)
public:
    SkeletonSprite();
    explicit SkeletonSprite(std::string name);
    ~SkeletonSprite() override;

    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return data_; }
    Skeleton* GetSkeleton() { return &skeleton_; }
    AnimationState* GetAnimationState() { return &state_; }

    double GetTimeScale() const { return state_.GetTimeScale(); }
    void SetTimeScale(double s) { state_.SetTimeScale(s); }

    // Shortcuts for track 0, the one the game uses.
    std::shared_ptr<TrackEntry> SetAnimation(const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(const std::string& name, bool loop, double delay);
    std::shared_ptr<TrackEntry> GetCurrent() const { return state_.GetCurrent(0); }

    // Skins.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    void SetSkin(std::shared_ptr<const Skin> skin);
    bool SetSkinByName(const std::string& name);

    /// Bone and slot placement in canvas coordinates (identity/zero when missing), from the
    /// current pose.
    Transform2D GetBoneGlobalTransform(std::string_view bone);
    Vec2 GetBoneGlobalPosition(std::string_view bone) { return GetBoneGlobalTransform(bone).origin; }
    /// A bone's placement in this sprite's own space.
    Transform2D GetBoneLocalTransform(std::string_view bone);
    Transform2D GetSlotGlobalTransform(std::string_view slot);

    /// Brings the pose up to date now (state, driven bones); done by queries and drawing.
    void UpdatePose();
    /// Makes the next UpdatePose pose from scratch.
    void InvalidatePose() { poseDirty_ = true; }
    /// The attachments of the visible slots, back to front, in canvas coordinates.
    void BuildDrawList(std::vector<SkeletonDrawItem>& out);
    /// Draws the same list: shapes filled in their colour, pictures tinted by it (a missing picture
    /// shows the renderer's placeholder box), all under the modulation the drawing walk set up.
    void Draw(Renderer& r) override;

    void Process(double delta) override;

    Signal<SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry>, std::string> animationEvent;
    Signal<SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry>> animationCompleted;

    // Scene properties.
    std::string skin;
    std::string animation;
    bool animationLoop = true;

    // Followers register themselves, and say when their part or mode changed.
    void AddFollower(SkeletonFollower* f);
    void RemoveFollower(SkeletonFollower* f);
    void RefreshFollower(SkeletonFollower* f);

protected:
    void OnReady() override;

private:
    void OnReport(AnimationState::ReportKind kind, const std::shared_ptr<TrackEntry>& entry,
                  const std::string& ev);
    /// The draw list relative to base (the sprite's placement in whatever space is wanted).
    void CollectItems(const Transform2D& base, std::vector<SkeletonDrawItem>& out);

    std::shared_ptr<SkeletonData> data_;
    // Held in the sprite itself rather than behind pointers of their own: a pose reads both every
    // frame, and each separate block was one more cold line per character.
    Skeleton skeleton_;
    AnimationState state_;
    // What posing needs of each follower, kept here: placing a follower is then only a write to
    // it (its own memory is rarely in the cache, and a read of it stalls the pose).
    struct FollowerEntry {
        SkeletonFollower* node;
        int follow;   // FollowedBone()
        int drive;    // DrivenBone(), -1 when out of the skeleton
        bool direct;  // a child of the sprite: takes the bone's placement as its own transform
        // An earlier direct entry following the same bone, or -1: this one copies what that one
        // was given instead of taking the same transform apart again (a bone's slot and bone
        // followers often share their bone).
        int sameAs;
    };
    /// Sets every entry's sameAs after the list or an entry changed.
    void LinkSharedBones();
    std::vector<FollowerEntry> followers_;
    int driving_ = 0;  // entries with a driven bone
    std::vector<SkeletonDrawItem> drawScratch_;
    std::vector<Color> slotTints_;
    uint64_t posedVersion_ = 0;
    bool poseDirty_ = true;
    bool drivenMarked_ = true;  // some bone of the skeleton may still be marked driven
    bool updating_ = false;
};

}  // namespace eng

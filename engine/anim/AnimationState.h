#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Object.h"

namespace eng {

class Skeleton;
class SkeletonData;

/// Plays animations on numbered tracks (higher tracks pose over lower ones) and reports what the
/// play heads pass.
///
/// Reports are queued while an update runs and handed to the listener at fixed points, so a
/// listener may set animations, queue more or free the owner from inside one:
///   - an event when the play head passes its time: after where it stood, up to where it gets (an
///     event at time 0 fires when play starts and at the start of every loop);
///   - a completion at the end of every loop of a looping entry, and once at the end of a
///     non-looping one.
/// While a completion is reported the completing entry is still the track's current one; a
/// queued entry takes over only after the reports of its predecessor were delivered, and then
/// plays on by the time left over. A listener that sets a new animation on the track (or clears
/// it) ends the track's update for this frame, and the reports still pending for the entries it
/// replaced are dropped: a cut-off animation completes no more and raises no more events.
class AnimationState : public Object {
    ENG_CLASS(AnimationState, Object)
public:
    enum class ReportKind { Event, Complete };
    using Listener = std::function<void(ReportKind, const std::shared_ptr<TrackEntry>&, const std::string&)>;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    ~AnimationState() override;

    void SetData(std::shared_ptr<const SkeletonData> data);
    void SetListener(Listener l) { listener_ = std::move(l); }

    /// Plays the animation from its start at once, dropping whatever the track played or had
    /// queued. Null, with nothing changed, when the skeleton has no animation of that name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    /// Queues the animation after the last one on the track. delay is the track time of that
    /// entry at which this one starts; 0 or less counts from the end of its current loop (or its
    /// end), so 0 means "right after it". On an empty track it plays at once.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop,
                                             double delay = 0.0);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    double GetTimeScale() const { return timeScale_; }
    void SetTimeScale(double s) { timeScale_ = s; }

    /// Advances every track by delta times the time scale (a negative product counts as 0).
    /// False when a listener destroyed the state meanwhile (nothing of it may be touched then).
    bool Update(double delta);
    /// Asks the memory for what the next update reads first (the tracks and the first entry, as
    /// of the last update).
    void Prefetch() const {
        __builtin_prefetch(tracks_.data());
        __builtin_prefetch(lastFirst_);
    }
    /// Poses the skeleton from the current entries, over its setup pose.
    void Apply(Skeleton& skeleton) const;
    /// Changes whenever what Apply would pose changes (a play head moved, an entry started or
    /// went), so a pose can be kept until it does.
    uint64_t GetPoseVersion() const { return poseVersion_; }

    /// Called by an entry whose play head was moved by hand; loopEnd reports its completion.
    void OnSeek(TrackEntry& entry, bool loopEnd);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    struct Report {
        ReportKind kind;
        std::shared_ptr<TrackEntry> entry;
        std::string event;
        bool dropped = false;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    Track& TrackAt(int track);
    /// Takes the track's current and queued entries off it, with their pending reports.
    void DropTrack(Track& t);
    void Drop(TrackEntry& e);
    /// Moves the entry's play head by d and queues what it passes.
    void Advance(const std::shared_ptr<TrackEntry>& entry, double d);
    void QueueEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeFrom);
    /// Hands queued reports over; false when the state was destroyed by a listener.
    bool Deliver();
    bool UpdateTrack(int index, double d);
    /// Lets the entries queued after entry take over as far as its play head reached.
    bool TakeQueued(int index, std::shared_ptr<TrackEntry> entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Report> reports_;
    Listener listener_;
    double timeScale_ = 1.0;
    uint64_t poseVersion_ = 0;
    // Track 0's entry after the last update: only a prefetch hint, never read through.
    const TrackEntry* lastFirst_ = nullptr;
    size_t delivered_ = 0;  // reports before this index were handed over
    bool delivering_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng

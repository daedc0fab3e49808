#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace eng {

class Animation;
class AnimationState;

/// One animation played (or waiting to play) on a track. Entries are shared, so holding one after
/// it finished, was replaced or its sprite was freed is safe: it simply no longer plays.
class TrackEntry : public Object {
    ENG_CLASS(TrackEntry, Object)
public:
    TrackEntry() = default;

    const std::string& GetAnimationName() const { return name_; }
    /// Seconds played since it started; a looping entry keeps counting across loops.
    double GetTrackTime() const { return trackTime_; }
    /// Moves the play head without raising the events in between. A looping entry wraps the time
    /// into its loop (a random start time of 57.3 s on a 2 s loop plays from 1.3 s). Moving a
    /// playing looping entry back by more than half its loop counts as crossing its loop start
    /// forwards (a follower copying its leader's time after the leader looped): that loop's
    /// completion is reported at once, as a natural loop end would be.
    void SetTrackTime(double time);
    /// Where the play head stands within the animation: wrapped into the loop, or held at the end.
    double GetAnimationTime() const;
    /// The animation's length in seconds.
    double GetAnimationEnd() const { return end_; }
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop);
    int GetTrackIndex() const { return track_; }
    /// For a queued entry: the track time of the entry before it at which this one starts.
    double GetDelay() const { return delay_; }
    /// A non-looping entry that reached its end, or a looping one that finished a loop.
    bool IsComplete() const { return completions_ > 0; }
    const std::shared_ptr<const Animation>& GetAnimation() const { return animation_; }

private:
    friend class AnimationState;
    std::shared_ptr<const Animation> animation_;
    AnimationState* state_ = nullptr;  // set while the entry plays or waits on a track
    std::string name_;
    double trackTime_ = 0.0;
    double end_ = 0.0;
    double delay_ = 0.0;
    int track_ = 0;
    int completions_ = 0;
    bool loop_ = false;
    bool moved_ = false;  // has advanced at least once (or was moved by a seek)
};

}  // namespace eng

#include "engine/anim/TrackEntry.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(TrackEntry, "TrackEntry") {
    ENG_METHOD(GetAnimationName);
    ENG_METHOD(GetTrackTime);
    ENG_METHOD(SetTrackTime);
    ENG_METHOD(GetAnimationTime);
    ENG_METHOD(GetAnimationEnd);
    ENG_METHOD(GetLoop);
    ENG_METHOD(GetTrackIndex);
}

void TrackEntry::SetTrackTime(double time) {
    if (!std::isfinite(time)) return;
    bool loopEnd = false;
    if (loop_ && end_ > 0.0) {
        double from = GetAnimationTime();
        time = std::fmod(time, end_);
        if (time < 0.0) time += end_;
        loopEnd = moved_ && from - time > end_ * 0.5;
    } else if (time < 0.0) {
        time = 0.0;
    }
    trackTime_ = time;
    moved_ = moved_ || time > 0.0;  // events at the new place are not raised by the move
    // A non-looping entry moved before its end will complete again when it gets there; moved to
    // or past it, it completes on its next update.
    if (!loop_) completions_ = 0;
    if (state_) state_->OnSeek(*this, loopEnd);
}

void TrackEntry::SetLoop(bool loop) {
    loop_ = loop;
    if (state_) state_->OnSeek(*this, false);
}

double TrackEntry::GetAnimationTime() const {
    if (end_ <= 0.0) return 0.0;
    if (loop_) return std::fmod(trackTime_, end_);
    return trackTime_ < end_ ? trackTime_ : end_;
}

}  // namespace eng

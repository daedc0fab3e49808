#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(AnimationState, "AnimationState") {
    ENG_METHOD(SetAnimation);
    ENG_METHOD(AddAnimation, Value(0.0));
    ENG_METHOD(GetCurrent);
    ENG_METHOD(ClearTrack);
    ENG_METHOD(GetTimeScale);
    ENG_METHOD(SetTimeScale);
}

namespace {
// A single update never reports more loops than this, however large the step.
constexpr int kMaxLoopsPerUpdate = 1000;
}  // namespace

AnimationState::~AnimationState() {
    *alive_ = false;
    for (Track& t : tracks_) DropTrack(t);
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    ClearTracks();
    // Room for a frame's usual reports (a loop end, an event or two), taken now rather than at
    // the first loop end in the middle of a battle.
    if (data_ && reports_.capacity() == 0) reports_.reserve(4);
}

void AnimationState::Drop(TrackEntry& e) {
    e.state_ = nullptr;
    for (size_t i = delivered_; i < reports_.size(); ++i)
        if (reports_[i].entry.get() == &e) reports_[i].dropped = true;
}

void AnimationState::DropTrack(Track& t) {
    if (t.current) Drop(*t.current);
    for (auto& q : t.queue) Drop(*q);
    t.current.reset();
    t.queue.clear();
    ++poseVersion_;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& name, bool loop) {
    if (!data_ || track < 0) return nullptr;
    auto anim = data_->FindAnimation(name);
    if (!anim) return nullptr;
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = std::move(anim);
    e->name_ = name;
    e->end_ = e->animation_->duration;
    e->loop_ = loop;
    e->track_ = track;
    e->state_ = this;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    DropTrack(t);
    t.current = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         double delay) {
    auto e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    if (!t.current) {
        t.current = e;
        ++poseVersion_;
        return e;
    }
    if (delay <= 0.0) {
        // Counted on the entry before it: the end of its current loop, or its end.
        const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
        double end = last.end_;
        double complete = end;
        if (last.loop_ && end > 0.0)
            complete = end * (std::floor(last.trackTime_ / end) + 1.0);
        else if (!last.loop_)
            complete = std::max(end, last.trackTime_);
        delay = std::max(0.0, complete + delay);
    }
    e->delay_ = delay;
    t.queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    DropTrack(tracks_[track]);
}

void AnimationState::ClearTracks() {
    for (Track& t : tracks_) DropTrack(t);
    tracks_.clear();
}

void AnimationState::OnSeek(TrackEntry& entry, bool loopEnd) {
    ++poseVersion_;
    if (!loopEnd) return;
    if (entry.track_ < 0 || static_cast<size_t>(entry.track_) >= tracks_.size()) return;
    const std::shared_ptr<TrackEntry>& current = tracks_[entry.track_].current;
    if (current.get() != &entry) return;  // a queued entry has not played a loop yet
    ++entry.completions_;
    reports_.push_back(Report{ReportKind::Complete, current, {}});
    Deliver();
}

void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to,
                                 bool includeFrom) {
    for (const EventKey& ev : entry->animation_->events) {
        if (ev.time < from || (ev.time == from && !includeFrom)) continue;
        if (ev.time > to) break;
        reports_.push_back(Report{ReportKind::Event, entry, ev.name});
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double d) {
    if (!(d > 0.0)) return;  // a frozen play head passes nothing
    ++poseVersion_;
    double end = entry->end_;
    double t0 = entry->trackTime_;
    double t1 = t0 + d;
    entry->trackTime_ = t1;
    // The play head passes the events after where it stood, up to and including where it gets;
    // an entry that has not moved yet also passes those at its very start.
    bool fresh = !entry->moved_;
    entry->moved_ = true;
    if (!entry->loop_) {
        if (entry->completions_ > 0) return;
        if (t1 < end) {
            QueueEvents(entry, t0, t1, fresh);
            return;
        }
        QueueEvents(entry, t0, end, fresh);
        ++entry->completions_;
        reports_.push_back(Report{ReportKind::Complete, entry, {}});
        return;
    }
    if (end <= 0.0) {
        // A looping entry of no length completes on every update that moves it.
        QueueEvents(entry, 0.0, 0.0, true);
        ++entry->completions_;
        reports_.push_back(Report{ReportKind::Complete, entry, {}});
        return;
    }
    double local = t0 - std::floor(t0 / end) * end;
    double remaining = d;
    for (int loops = 0; loops < kMaxLoopsPerUpdate; ++loops) {
        if (local + remaining < end) {
            QueueEvents(entry, local, local + remaining, fresh);
            return;
        }
        QueueEvents(entry, local, end, fresh);
        ++entry->completions_;
        reports_.push_back(Report{ReportKind::Complete, entry, {}});
        remaining -= end - local;
        local = 0.0;
        fresh = true;  // the next loop starts at its own beginning, reached even with no time left
    }
}

bool AnimationState::Deliver() {
    if (delivering_) return true;  // the outer delivery carries on with what was added
    if (reports_.empty()) return true;
    delivering_ = true;
    auto alive = alive_;
    for (delivered_ = 0; delivered_ < reports_.size();) {
        Report r = reports_[delivered_++];
        if (r.dropped) continue;
        if (listener_) listener_(r.kind, r.entry, r.event);
        if (!*alive) return false;
    }
    reports_.clear();
    delivered_ = 0;
    delivering_ = false;
    return true;
}

bool AnimationState::UpdateTrack(int index, double d) {
    if (!tracks_[index].current) return true;
    if (tracks_[index].queue.empty() && reports_.empty()) {
        // The usual frame: nothing waits on the track and, unless the play head passes an event
        // or a loop end, nobody is told anything, so no listener can change the track and the
        // entry needs no holding copy (its shared count sits on a line rarely in the cache).
        Advance(tracks_[index].current, d);
        if (reports_.empty()) return true;
        std::shared_ptr<TrackEntry> entry = tracks_[index].current;
        if (!Deliver()) return false;
        return TakeQueued(index, std::move(entry));
    }
    std::shared_ptr<TrackEntry> entry = tracks_[index].current;
    Advance(entry, d);
    if (!Deliver()) return false;
    return TakeQueued(index, std::move(entry));
}

bool AnimationState::TakeQueued(int index, std::shared_ptr<TrackEntry> entry) {
    // Queued entries take over once the one before them reached their start, carrying the rest.
    while (static_cast<size_t>(index) < tracks_.size() && tracks_[index].current == entry &&
           !tracks_[index].queue.empty()) {
        std::shared_ptr<TrackEntry> next = tracks_[index].queue.front();
        if (entry->trackTime_ < next->delay_) break;
        double rest = entry->trackTime_ - next->delay_;
        tracks_[index].queue.pop_front();
        tracks_[index].current = next;
        entry->state_ = nullptr;
        ++poseVersion_;
        entry = next;
        Advance(entry, rest);
        if (!Deliver()) return false;
    }
    return true;
}

bool AnimationState::Update(double delta) {
    double d = delta * timeScale_;
    if (!(d > 0.0)) d = 0.0;
    // UpdateTrack returns false once a listener destroyed this state; only listeners can.
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (!UpdateTrack(static_cast<int>(i), d)) return false;
    lastFirst_ = tracks_.empty() ? nullptr : tracks_[0].current.get();
    return true;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.ResetPose();
    for (const Track& t : tracks_)
        if (t.current && t.current->animation_)
            t.current->animation_->Apply(skeleton, t.current->GetAnimationTime());
}

}  // namespace eng

/*
 * Drives values over time as a queue of steps, each holding one or more tweeners that run side by
 * side. Building calls append tweeners to one flat list; Advance starts the current step, feeds it
 * the frame's time and moves on once its tweeners have all reported done. Each tweener keeps its
 * own elapsed time and hands back what it did not use, which lets the following step begin within
 * the same frame. Eased progress passes through ApplyEasing and InterpolateValue before it reaches
 * a property or a setter.
 */
#include "engine/scene/Tween.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace eng {

namespace {

double InCurve(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear:
            return t;
        case Trans::Sine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Trans::Quad:
            return t * t;
        case Trans::Cubic:
            return t * t * t;
        case Trans::Quart:
            return t * t * t * t;
        case Trans::Quint:
            return t * t * t * t * t;
        case Trans::Expo:
            // Without the guard the curve would start at 2^-10, about 0.001, instead of 0.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Trans::Circ:
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Trans::Back: {
            const double s = 1.70158;
            // Dips below zero before rising: t = 0.5 gives about -0.088, so eased values can leave
            // the from-to range.
            return t * t * ((s + 1.0) * t - s);
        }
        case Trans::Elastic: {
            // The formula gives about -0.0005 at t = 0, so the ends are returned exactly.
            if (t <= 0.0 || t >= 1.0) return t;
            const double p = 0.3;
            return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.0 - p / 4.0) * (2.0 * kPi) / p);
        }
        case Trans::Bounce: {
            double u = 1.0 - t;  // bounce is defined as an out-curve; mirror it
            double out;
            // 7.5625 is 2.75 squared, so neighbouring arcs meet at exactly 1; changing one
            // constant alone would make the curve jump.
            if (u < 1 / 2.75)
                out = 7.5625 * u * u;
            else if (u < 2 / 2.75) {
                u -= 1.5 / 2.75;
                out = 7.5625 * u * u + 0.75;
            } else if (u < 2.5 / 2.75) {
                u -= 2.25 / 2.75;
                out = 7.5625 * u * u + 0.9375;
            } else {
                u -= 2.625 / 2.75;
                out = 7.5625 * u * u + 0.984375;
            }
            return 1.0 - out;
        }
    }
    return t;
}

}  // namespace

// Derives the other eases from the in-curve by mirroring and halving it. Quad at t = 0.25 gives
// 0.0625 for In, 0.4375 for Out, 0.125 for InOut and 0.375 for OutIn.
double ApplyEasing(Trans trans, Ease ease, double t) {
    t = Clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::In:
            return InCurve(trans, t);
        case Ease::Out:
            return 1.0 - InCurve(trans, 1.0 - t);
        case Ease::InOut:
            return t < 0.5 ? InCurve(trans, t * 2.0) * 0.5 : 1.0 - InCurve(trans, (1.0 - t) * 2.0) * 0.5;
        case Ease::OutIn:
            return t < 0.5 ? (1.0 - InCurve(trans, 1.0 - t * 2.0)) * 0.5
                           : 0.5 + InCurve(trans, t * 2.0 - 1.0) * 0.5;
    }
    return t;
}

Value InterpolateValue(const Value& from, const Value& to, double w) {
    if (from.IsNumber() && to.IsNumber()) {
        double v = Lerp(from.AsReal(), to.AsReal(), w);
        // Two integers stay an integer, rounded to nearest: 0 to 3 at w = 0.5 gives 2. A mixed
        // pair yields a real.
        if (from.IsInt() && to.IsInt()) return Value(static_cast<int64_t>(std::llround(v)));
        return Value(v);
    }
    if (from.IsVec2() && to.IsVec2()) return Value(from.AsVec2().Lerp(to.AsVec2(), w));
    if (from.IsColor() && to.IsColor()) return Value(from.AsColor().Lerp(to.AsColor(), w));
    return w >= 1.0 ? to : from;
}

namespace {
Value AddValues(const Value& a, const Value& b) {
    if (a.IsNumber() && b.IsNumber()) {
        if (a.IsInt() && b.IsInt()) return Value(a.AsInt() + b.AsInt());
        return Value(a.AsReal() + b.AsReal());
    }
    if (a.IsVec2() && b.IsVec2()) return Value(a.AsVec2() + b.AsVec2());
    // Types that cannot be added make a relative target act as an absolute one.
    return b;
}
}  // namespace

PropertyTweener::PropertyTweener(Object* target, std::string property, Value to, double duration)
    : target_(target ? target->GetId() : ObjectId{}),
      property_(std::move(property)),
      to_(std::move(to)),
      duration_(duration) {}

// Runs when the step becomes current, not when it is built, so the starting value includes what
// earlier steps did to the property.
void PropertyTweener::Start() {
    Object* o = ObjectRegistry::Resolve(target_);
    if (!o) return;
    if (!o->HasProperty(property_)) {
        o->Get(property_);  // one diagnostic line; the step then ends at once
        // Clearing the id sends Step down its path for a missing target.
        target_ = ObjectId{};
        return;
    }
    Value current = o->Get(property_);
    wholeNumbers_ = current.IsInt();
    if (!hasFrom_) from_ = current;
    // Must follow the choice of from_: a given start of 10 with a relative 5 ends at 15, whatever
    // the property holds.
    if (relative_) to_ = AddValues(from_, to_);
}

bool PropertyTweener::Step(double& dt) {
    Object* o = ObjectRegistry::Resolve(target_);
    if (!o) {
        dt = 0.0;
        return true;  // the target is gone: the step is over for it
    }
    elapsed_ += dt;
    double t = elapsed_ - delay_;
    if (t < -kTimeEpsilon) {
        dt = 0.0;
        return false;
    }
    // The end applies to_ itself, not an eased value, so no rounding error remains. This branch
    // also keeps a zero duration from reaching the division below.
    if (duration_ <= 0.0 || t >= duration_ - kTimeEpsilon) {
        Apply(*o, to_);
        // With delay 0.2, duration 0.5 and elapsed 0.75, 0.05 is left for the next step.
        dt = std::max(0.0, elapsed_ - delay_ - std::max(0.0, duration_));
        return true;
    }
    Apply(*o, InterpolateValue(from_, to_, ApplyEasing(trans_, ease_, t / duration_)));
    dt = 0.0;
    return false;
}

void PropertyTweener::Apply(Object& o, Value v) const {
    // Infinities and NaN skip the rounding, as llround has no valid integer result for them.
    if (wholeNumbers_ && v.IsReal() && std::isfinite(v.AsReal()))
        v = Value(static_cast<int64_t>(std::llround(v.AsReal())));
    o.Set(property_, v);
}

// Same timing as PropertyTweener::Step, but both ends are fixed at construction and there is no
// target whose loss could end it early.
bool MethodTweener::Step(double& dt) {
    elapsed_ += dt;
    double t = elapsed_ - delay_;
    if (t < -kTimeEpsilon) {
        dt = 0.0;
        return false;
    }
    if (duration_ <= 0.0 || t >= duration_ - kTimeEpsilon) {
        fn_(to_);
        dt = std::max(0.0, t - std::max(0.0, duration_));
        return true;
    }
    fn_(InterpolateValue(from_, to_, ApplyEasing(trans_, ease_, t / duration_)));
    dt = 0.0;
    return false;
}

bool CallbackTweener::Step(double& dt) {
    elapsed_ += dt;
    if (elapsed_ < delay_ - kTimeEpsilon) {
        dt = 0.0;
        return false;
    }
    dt = std::max(0.0, elapsed_ - delay_);
    if (fn_) fn_();
    return true;
}

bool IntervalTweener::Step(double& dt) {
    elapsed_ += dt;
    if (elapsed_ < duration_ - kTimeEpsilon) {
        dt = 0.0;
        return false;
    }
    dt = std::max(0.0, elapsed_ - duration_);
    return true;
}

std::shared_ptr<Tween> Tween::Make() {
    return std::allocate_shared<Tween>(BlockAllocator<Tween>{});
}

Tween& Tween::BindNode(Node* node) {
    // Kept apart from the weak handle so that Advance can tell a tween that was never bound from
    // one whose node is gone.
    bound_ = node != nullptr;
    boundNode_ = node;
    return *this;
}

Tweener& Tween::Add(std::unique_ptr<Tweener> t) {
    // Defaults are copied now, so a later SetTrans or SetEase on the tween affects only tweeners
    // added after it, and calls on the returned tweener override them.
    t->trans_ = defaultTrans_;
    t->ease_ = defaultEase_;
    // Parallel() and Chain() each hold for one tweener. Adding A, then Parallel() and B, then C
    // gives stepStart_ {0, 2}: A and B together, C after them.
    bool parallel = (allParallel_ && !chainNext_) || nextParallel_;
    if (stepStart_.empty() || !parallel) stepStart_.push_back(tweeners_.size());
    nextParallel_ = false;
    chainNext_ = false;
    tweeners_.push_back(std::move(t));
    return *tweeners_.back();
}

// The returned reference survives growth of the list, since the tweener is allocated on its own,
// but Advance destroys the tweener once it finishes.
PropertyTweener& Tween::TweenProperty(Object* target, std::string property, Value to, double duration) {
    return static_cast<PropertyTweener&>(
        Add(std::make_unique<PropertyTweener>(target, std::move(property), std::move(to), duration)));
}

MethodTweener& Tween::TweenMethod(std::function<void(const Value&)> fn, Value from, Value to,
                                  double duration) {
    return static_cast<MethodTweener&>(
        Add(std::make_unique<MethodTweener>(std::move(fn), std::move(from), std::move(to), duration)));
}

CallbackTweener& Tween::TweenCallback(std::function<void()> fn) {
    return static_cast<CallbackTweener&>(Add(std::make_unique<CallbackTweener>(std::move(fn))));
}

IntervalTweener& Tween::TweenInterval(double seconds) {
    return static_cast<IntervalTweener&>(Add(std::make_unique<IntervalTweener>(seconds)));
}

// A paused tween returns true without consuming time, so the caller must keep it; false means it
// can be dropped.
bool Tween::Advance(double scaledDelta, double rawDelta, bool treePaused) {
    if (killed_ || finished_) return false;
    if (bound_) {
        Node* n = boundNode_.Get();
        if (!n) {
            killed_ = true;  // dies with its node
            return false;
        }
        if (pauseMode_ == PauseMode::Bound && !n->CanProcess()) return true;
    }
    if (pauseMode_ == PauseMode::Stop && treePaused) return true;
    if (!bound_ && pauseMode_ == PauseMode::Bound && treePaused) return true;
    if (paused_) return true;
    if (stepStart_.empty()) {
        finished_ = true;
        finished.Emit();
        return false;
    }
    double dt = (ignoreTimeScale_ ? rawDelta : scaledDelta) * speedScale_;
    // A callback may release the last outside reference; this one keeps the members valid until
    // return. It requires the tween to be owned by a shared_ptr, as Make provides.
    auto keep = shared_from_this();
    // Steps are looked up by index on every use: a callback may append steps while this runs.
    // A step that ends mid-frame hands the time it did not use to the next one, so chained steps keep
    // their total length whatever the frame rate.
    while (current_ < stepStart_.size()) {
        if (!started_) {
            started_ = true;
            for (size_t i = stepStart_[current_]; i < StepEnd(current_); ++i) {
                tweeners_[i]->started_ = true;
                tweeners_[i]->Start();
            }
        }
        double leftover = dt;
        bool allDone = true;
        for (size_t i = stepStart_[current_]; i < StepEnd(current_); ++i) {
            Tweener* t = tweeners_[i].get();
            // Finished in an earlier frame while others in its step were still running.
            if (!t) continue;
            double d = dt;
            bool done = t->Step(d);
            // A callback killed the tween: stop before touching further tweeners, and do not emit
            // finished.
            if (killed_) return false;
            if (done) {
                // The slowest tweener decides: with 0.08 and 0.03 unused, the next step gets 0.03.
                leftover = std::min(leftover, d);
                tweeners_[i].reset();
            } else {
                allDone = false;
            }
        }
        if (!allDone) return true;
        ++current_;
        started_ = false;
        dt = leftover;
    }
    // Set before emitting, so handlers already see IsValid() return false.
    finished_ = true;
    finished.Emit();
    return false;
}

}  // namespace eng

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Handle.h"
#include "engine/core/LiveCount.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace eng {

class Node;
class Object;

enum class Trans { Linear, Sine, Quint, Quart, Quad, Expo, Elastic, Cubic, Circ, Bounce, Back };
enum class Ease { In, Out, InOut, OutIn };
ENG_ENUM(Trans, Linear, Sine, Quint, Quart, Quad, Expo, Elastic, Cubic, Circ, Bounce, Back)
ENG_ENUM(Ease, In, Out, InOut, OutIn)

/// Eased progress of t in [0, 1].
double ApplyEasing(Trans trans, Ease ease, double t);
/// Interpolates reals, vectors and colours; other values jump at the end.
Value InterpolateValue(const Value& from, const Value& to, double w);

/// A step of a tween. Steps come from the block pool: a flash on every hit makes and drops them
/// by the hundred a frame.
class Tweener : public BlockAllocated {
public:
    virtual ~Tweener() = default;
    /// Advances by dt; returns true when finished and reduces dt by the time it used.
    virtual bool Step(double& dt) = 0;
    virtual void Start() {}
    Tweener& SetTrans(Trans t) {
        trans_ = t;
        return *this;
    }
    Tweener& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tweener& SetDelay(double d) {
        delay_ = d;
        return *this;
    }

protected:
    friend class Tween;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    double delay_ = 0.0;
    double elapsed_ = 0.0;
    bool started_ = false;
};

/// Animates a reflected property from its value when the step starts (or a given value) to a target.
class PropertyTweener : public Tweener {
public:
    PropertyTweener(Object* target, std::string property, Value to, double duration);
    PropertyTweener& From(Value from) {
        from_ = std::move(from);
        hasFrom_ = true;
        return *this;
    }
    PropertyTweener& FromCurrent() {
        hasFrom_ = false;
        return *this;
    }
    PropertyTweener& AsRelative() {
        relative_ = true;
        return *this;
    }
    bool Step(double& dt) override;
    void Start() override;

private:
    ObjectId target_;
    std::string property_;
    Value from_, to_;
    double duration_;
    bool hasFrom_ = false;
    bool relative_ = false;
    bool wholeNumbers_ = false;  // the property holds an integer: tweened reals are rounded for it
    void Apply(Object& o, Value v) const;
};

/// Calls a setter with values from `from` to `to`.
class MethodTweener : public Tweener {
public:
    MethodTweener(std::function<void(const Value&)> fn, Value from, Value to, double duration)
        : fn_(std::move(fn)), from_(std::move(from)), to_(std::move(to)), duration_(duration) {}
    bool Step(double& dt) override;

private:
    std::function<void(const Value&)> fn_;
    Value from_, to_;
    double duration_;
};

class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}
    bool Step(double& dt) override;

private:
    std::function<void()> fn_;
};

class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(double t) : duration_(t) {}
    bool Step(double& dt) override;

private:
    double duration_;
};

/// Sequence of steps; each step runs its tweeners in parallel. Made by the tree, optionally bound to a
/// node: it then pauses when the node cannot process and is killed when the node is freed.
/// A tween, its steps and their list live in the block pool: the memory of a tween nobody holds any
/// more serves the next one, while a held tween (even killed or finished) stays itself.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class PauseMode { Bound, Stop, Process };

    /// A new tween in pooled memory; the tree's CreateTween uses it.
    static std::shared_ptr<Tween> Make();

    PropertyTweener& TweenProperty(Object* target, std::string property, Value to, double duration);
    MethodTweener& TweenMethod(std::function<void(const Value&)> fn, Value from, Value to, double duration);
    CallbackTweener& TweenCallback(std::function<void()> fn);
    IntervalTweener& TweenInterval(double seconds);

    /// The next tweener joins the current step instead of starting a new one.
    Tween& Parallel() {
        nextParallel_ = true;
        return *this;
    }
    /// All further tweeners run in parallel (true) or in sequence (false).
    Tween& SetParallel(bool on = true) {
        allParallel_ = on;
        return *this;
    }
    Tween& Chain() {
        nextParallel_ = false;
        chainNext_ = true;
        return *this;
    }
    Tween& SetTrans(Trans t) {
        defaultTrans_ = t;
        return *this;
    }
    Tween& SetEase(Ease e) {
        defaultEase_ = e;
        return *this;
    }
    Tween& SetPauseMode(PauseMode m) {
        pauseMode_ = m;
        return *this;
    }
    Tween& SetIgnoreTimeScale(bool on = true) {
        ignoreTimeScale_ = on;
        return *this;
    }
    Tween& SetSpeedScale(double s) {
        speedScale_ = s;
        return *this;
    }
    Tween& BindNode(Node* node);

    void Kill() { killed_ = true; }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsRunning() const { return !killed_ && !finished_ && !paused_; }
    bool IsValid() const { return !killed_ && !finished_; }
    bool IsFinished() const { return finished_; }

    Signal<> finished;

    /// Advances the tween; returns false once it is dead (finished or killed).
    bool Advance(double scaledDelta, double rawDelta, bool treePaused);

private:
    Tweener& Add(std::unique_ptr<Tweener> t);
    /// End of step k's tweeners in tweeners_ (read anew on every use: a callback may add to the last).
    size_t StepEnd(size_t k) const {
        return k + 1 < stepStart_.size() ? stepStart_[k + 1] : tweeners_.size();
    }
    // The steps in one flat list, each step a run of it starting at its entry of stepStart_; a
    // finished tweener's entry is reset.
    std::vector<std::unique_ptr<Tweener>, BlockAllocator<std::unique_ptr<Tweener>>> tweeners_;
    std::vector<size_t, BlockAllocator<size_t>> stepStart_;
    size_t current_ = 0;
    bool nextParallel_ = false;
    bool allParallel_ = false;
    bool chainNext_ = false;
    Trans defaultTrans_ = Trans::Linear;
    Ease defaultEase_ = Ease::InOut;
    PauseMode pauseMode_ = PauseMode::Bound;
    bool bound_ = false;
    Weak<Node> boundNode_;
    bool ignoreTimeScale_ = false;
    double speedScale_ = 1.0;
    bool killed_ = false;
    bool finished_ = false;
    bool paused_ = false;
    bool started_ = false;
    [[no_unique_address]] LiveCounted<live::Tweens> liveCount_;
};

}  // namespace eng

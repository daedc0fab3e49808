/*
 * Drives tweens through a real SceneTree by stepping it by hand, so each result depends on the
 * frame lengths passed in and not on a clock. A test creates a tween from a node or from the tree,
 * queues steps on it, advances the tree and then reads the properties or logs the steps wrote. The
 * tree keeps a tween running even when the test drops its handle, and several tests rely on that.
 * The easing tests need no tree and check the curve function directly. Live counts are compared
 * with a baseline taken at the start of the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LiveCount.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "tests/engine/core/LogCapture.h"

using namespace eng;

namespace {

// Frame counts below convert through this: 15 frames are 0.25 s, 30 are 0.5 s and 60 are 1 s.
constexpr double kFrame = 1.0 / 60.0;

// The tree owns the sprite, so the raw pointer dangles once a test frees the node; such tests must
// not read it afterwards.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { sprite = tree.GetRoot()->Make<Node2D>("Sprite"); }
    void Frames(int n, double frame = kFrame) {
        for (int i = 0; i < n; ++i) tree.Step(frame);
    }
    SceneTree tree;
    Node2D* sprite = nullptr;
};

}  // namespace

TEST_F(TweenTest, StepsRunInSequenceAndHandOnLeftoverTime) {
    auto tw = sprite->CreateTween();
    tw->TweenProperty(sprite, "rotation", 1.0, 0.1);
    tw->TweenProperty(sprite, "position", Vec2(100, 0), 0.1);
    // Position is therefore halfway through its own 0.1 s, giving x = 50.
    tree.Step(0.15);  // the first step ends 0.05 in; the second gets those 0.05
    EXPECT_DOUBLE_EQ(sprite->rotation, 1.0);
    EXPECT_NEAR(sprite->position.x, 50.0, 1e-9);
    tree.Step(0.05);
    EXPECT_NEAR(sprite->position.x, 100.0, 1e-9);
    // The test still holds the handle, yet a tween that has run out is no longer valid. Kill has
    // the same effect on IsValid.
    EXPECT_FALSE(tw->IsValid());
}

// Five steps of 0.1 s must take 0.5 s plus less than one frame. At 0.07 s a frame, carrying
// leftovers ends after 8 frames (0.56 s); dropping them would cost two frames a step, 10 frames
// (0.70 s), and miss the limit.
TEST_F(TweenTest, ChainedStepsKeepTheirTotalLengthAtAnyFrameRate) {
    for (double frame : {1.0 / 60.0, 1.0 / 144.0, 0.07}) {
        SceneTree t;
        auto* n = t.GetRoot()->Make<Node2D>();
        auto tw = n->CreateTween();
        for (int i = 1; i <= 5; ++i) tw->TweenProperty(n, "rotation", double(i), 0.1);
        bool done = false;
        tw->finished.Connect([&] { done = true; });
        double elapsed = 0.0;
        // The 2.0 s limit ends the loop if finished is not emitted; the length check below then
        // fails instead of the test hanging.
        while (!done && elapsed < 2.0) {
            t.Step(frame);
            elapsed += frame;
        }
        EXPECT_LT(elapsed - 0.5, frame + 1e-9) << frame;
        EXPECT_DOUBLE_EQ(n->rotation, 5.0);
    }
}

TEST_F(TweenTest, ParallelAndChain) {
    auto* other = tree.GetRoot()->Make<Node2D>("Other");
    auto tw = sprite->CreateTween();
    tw->TweenProperty(sprite, "rotation", 1.0, 0.5);
    // Parallel() joins the next step to the one before it and affects that one step, so the
    // following TweenProperty waits for both.
    tw->Parallel().TweenProperty(other, "rotation", 2.0, 0.25);
    tw->TweenProperty(sprite, "position", Vec2(10, 10), 0.5);  // sequential again
    Frames(15);
    EXPECT_NEAR(sprite->rotation, 0.5, 1e-9);
    EXPECT_NEAR(other->rotation, 2.0, 1e-9);
    // The shorter step is done at 0.25 s, but the group lasts as long as its longest member, so
    // position has not been touched.
    EXPECT_EQ(sprite->position, Vec2());
    Frames(15);
    EXPECT_NEAR(sprite->rotation, 1.0, 1e-9);
    Frames(30);
    EXPECT_NEAR(sprite->position.x, 10.0, 1e-9);

    auto all = sprite->CreateTween();
    // Here joining is the default for later steps, and Chain() is what makes a step wait for those
    // before it.
    all->SetParallel();
    all->TweenProperty(sprite, "rotation", 0.0, 0.5);
    all->TweenProperty(other, "rotation", 0.0, 0.5);
    all->Chain().TweenProperty(sprite, "position", Vec2(), 0.5);
    Frames(30);
    EXPECT_NEAR(sprite->rotation, 0.0, 1e-9);
    EXPECT_NEAR(other->rotation, 0.0, 1e-9);
    // At 0.5 s the parallel pair has just ended, so the chained step has moved position by no more
    // than rounding.
    EXPECT_NEAR(sprite->position.x, 10.0, 1e-9);
}

TEST_F(TweenTest, IntervalsCallbacksAndFinishedInOrder) {
    std::vector<std::string> log;
    auto tw = sprite->CreateTween();
    // The frame number is read inside the callback. The first Step still reports frame 0, so 0.5 s
    // later, in the 30th Step, it reads 29.
    tw->TweenCallback([&] { log.push_back("first@" + std::to_string(tree.GetFrame())); });
    tw->TweenInterval(0.5);
    tw->TweenCallback([&] { log.push_back("second@" + std::to_string(tree.GetFrame())); });
    tw->finished.Connect([&] { log.push_back("finished"); });
    // A new tween counts as running before the tree has stepped it.
    EXPECT_TRUE(tw->IsRunning());
    Frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0", "second@29", "finished"}));
    EXPECT_TRUE(tw->IsFinished());
    EXPECT_FALSE(tw->IsRunning());
}

TEST_F(TweenTest, FromRelativeDelayAndMethodTweener) {
    sprite->position = {5, 5};
    auto tw = sprite->CreateTween();
    // The target is an offset from the value at the start: 5 + 10 = 15 for x, with 10 at the
    // halfway point.
    tw->TweenProperty(sprite, "position", Vec2(10, 0), 0.5).AsRelative();
    // The 0.25 s delay and 0.25 s run together fill the same 0.5 s as the other two steps.
    tw->Parallel().TweenProperty(sprite, "rotation", 3.0, 0.25).From(1.0).SetDelay(0.25);
    std::vector<double> got;
    tw->Parallel().TweenMethod([&](const Value& v) { got.push_back(v.AsReal()); }, 0.0, 4.0, 0.5);
    // 14 frames are about 0.233 s, just short of the delay. The From value must not be written
    // early, so rotation is still 0.
    Frames(14);
    EXPECT_NEAR(sprite->rotation, 0.0, 1e-9);  // the delayed one has not started
    Frames(1);
    EXPECT_NEAR(sprite->position.x, 10.0, 1e-9);
    EXPECT_NEAR(sprite->rotation, 1.0, 1e-9);  // starts from the given value
    Frames(15);
    EXPECT_NEAR(sprite->position.x, 15.0, 1e-9);
    EXPECT_NEAR(sprite->position.y, 5.0, 1e-9);
    EXPECT_NEAR(sprite->rotation, 3.0, 1e-9);
    // Fatal on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(got.empty());
    EXPECT_DOUBLE_EQ(got.back(), 4.0);
}

TEST_F(TweenTest, KillStopsWithoutFinishing) {
    auto tw = sprite->CreateTween();
    tw->TweenProperty(sprite, "rotation", 1.0, 1.0);
    bool finished = false;
    tw->finished.Connect([&] { finished = true; });
    Frames(30);
    tw->Kill();
    double at = sprite->rotation;
    Frames(60);
    // Exact comparison is right here: after Kill nothing may write the property, and it keeps the
    // value it had reached.
    EXPECT_EQ(sprite->rotation, at);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(tw->IsValid());
}

TEST_F(TweenTest, KillFromItsOwnCallbackAndAppendingWhileRunningAreSafe) {
    auto tw = sprite->CreateTween();
    // The callback is stored in the tween itself, so capturing a shared_ptr would form a cycle and
    // keep the tween alive.
    std::weak_ptr<Tween> weak = tw;
    int calls = 0;
    tw->TweenCallback([&] {
        ++calls;
        // Appending reallocates the step list under the running step.
        for (int i = 0; i < 20; ++i) weak.lock()->TweenCallback([&] { ++calls; });
    });
    Frames(2);
    // One call of the outer callback plus the 20 it appended.
    EXPECT_EQ(calls, 21);

    auto killer = sprite->CreateTween();
    killer->TweenCallback([k = std::weak_ptr<Tween>(killer)] { k.lock()->Kill(); });
    // With zero length this step would set 9.0 in the same frame if the kill waited until the
    // frame's end.
    killer->TweenProperty(sprite, "rotation", 9.0, 0.0);
    Frames(1);
    EXPECT_NE(sprite->rotation, 9.0);
}

TEST_F(TweenTest, BoundNodeFreedStopsTheTweenAndAFreedTargetEndsItsStep) {
    auto tw = sprite->CreateTween();
    tw->TweenProperty(sprite, "rotation", 1.0, 1.0);
    bool finished = false;
    tw->finished.Connect([&] { finished = true; });
    Frames(10);
    sprite->QueueFree();
    // 60 frames exceed the 50 the tween had left, so it would have finished by now had the node's
    // end not stopped it.
    Frames(60);
    EXPECT_FALSE(tw->IsValid());
    EXPECT_FALSE(finished);

    auto* holder = tree.GetRoot()->Make<Node>("Holder");
    auto* target = tree.GetRoot()->Make<Node2D>("Target");
    // Bound to holder but animating target, which separates losing the bound node from losing a
    // step's target.
    auto tw2 = holder->CreateTween();
    tw2->TweenProperty(target, "rotation", 1.0, 1.0);
    tw2->TweenCallback([&] { finished = true; });
    Frames(5);
    target->QueueFree();
    // Only 7 frames of a 60-frame step have passed, so the callback can run only if the step was
    // cut short.
    Frames(2);
    EXPECT_TRUE(finished);  // the step of a freed target is over; the tween goes on
}

TEST_F(TweenTest, FollowsTimeScaleUnlessToldNotTo) {
    auto* other = tree.GetRoot()->Make<Node2D>("Other");
    tree.SetTimeScale(2.0);
    sprite->CreateTween()->TweenProperty(sprite, "rotation", 1.0, 1.0);
    // 15 frames are 0.25 s of real time. The scaled tween sees 0.5 s and this one 0.25 s.
    other->CreateTween()->SetIgnoreTimeScale().TweenProperty(other, "rotation", 1.0, 1.0);
    Frames(15);
    EXPECT_NEAR(sprite->rotation, 0.5, 1e-9);
    EXPECT_NEAR(other->rotation, 0.25, 1e-9);
}

TEST_F(TweenTest, PausesWithItsNodeUnlessSetToProcess) {
    auto* always = tree.GetRoot()->Make<Node2D>("Always");
    always->SetProcessMode(ProcessMode::Always);
    auto* free = tree.GetRoot()->Make<Node2D>("Free");
    sprite->CreateTween()->TweenProperty(sprite, "rotation", 1.0, 1.0);
    always->CreateTween()->TweenProperty(always, "rotation", 1.0, 1.0);
    // Its node would pause, but the tween's own pause mode overrides that; the tween above runs
    // because of its node's process mode.
    free->CreateTween()->SetPauseMode(Tween::PauseMode::Process).TweenProperty(free, "rotation", 1.0, 1.0);
    // A tween made from the tree has no node to follow and stops with the tree's pause.
    auto unbound = tree.CreateTween();
    unbound->TweenProperty(sprite, "position", Vec2(1, 0), 1.0);
    tree.SetPaused(true);
    Frames(30);
    EXPECT_EQ(sprite->rotation, 0.0);
    EXPECT_EQ(sprite->position.x, 0.0);
    EXPECT_NEAR(always->rotation, 0.5, 1e-9);
    EXPECT_NEAR(free->rotation, 0.5, 1e-9);
}

TEST_F(TweenTest, UnknownPropertyPrintsOneLineAndTheStepEnds) {
    test::LogCapture log;
    auto tw = sprite->CreateTween();
    tw->TweenProperty(sprite, "wobble", 1.0, 0.5);
    Frames(60);
    // The step covers about 30 frames, so a message repeated on each frame would show up in this
    // count.
    EXPECT_EQ(log.Lines(), 1u);
    EXPECT_TRUE(log.Has("wobble"));
    EXPECT_TRUE(tw->IsFinished());
}

TEST_F(TweenTest, ColoursAndIntegersInterpolate) {
    // 10 * 0.26 = 2.6 is rounded to 3; truncation would give 2.
    EXPECT_EQ(InterpolateValue(Value(0), Value(10), 0.26).AsInt(), 3);
    Color c = InterpolateValue(Value(Color(0, 0, 0, 0)), Value(Color(1, 1, 1, 1)), 0.5).AsColor();
    EXPECT_DOUBLE_EQ(c.g, 0.5);
    // Strings cannot be blended, so the start value stays until the weight reaches 1.
    EXPECT_EQ(InterpolateValue(Value("a"), Value("b"), 0.5).AsString(), "a");
    EXPECT_EQ(InterpolateValue(Value("a"), Value("b"), 1.0).AsString(), "b");
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Trans all[] = {Trans::Linear,  Trans::Sine,  Trans::Quint, Trans::Quart,  Trans::Quad, Trans::Expo,
                         Trans::Elastic, Trans::Cubic, Trans::Circ,  Trans::Bounce, Trans::Back};
    for (Trans t : all) {
        for (Ease e : {Ease::In, Ease::Out, Ease::InOut, Ease::OutIn}) {
            // The loose tolerance leaves room for the exponential curve: 2^(10(x - 1)) is about
            // 0.00098 at x = 0.
            EXPECT_NEAR(ApplyEasing(t, e, 0.0), 0.0, 1e-3) << int(t) << "/" << int(e);
            EXPECT_NEAR(ApplyEasing(t, e, 1.0), 1.0, 1e-3) << int(t) << "/" << int(e);
            // In-out and out-in curves pass through the middle.
            if (e == Ease::InOut || e == Ease::OutIn) {
                EXPECT_NEAR(ApplyEasing(t, e, 0.5), 0.5, 1e-3);
            }
            // Out is In mirrored.
            for (double x : {0.2, 0.7})
                EXPECT_NEAR(ApplyEasing(t, Ease::Out, x), 1.0 - ApplyEasing(t, Ease::In, 1.0 - x), 1e-12);
        }
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Trans t;
        Ease e;
        double x, y;
    };
    // Worked by hand: the circle gives 1 - sqrt(1 - 0.36) = 0.2 at 0.6, and quadratic in-out at
    // 0.25 is half of 0.5 squared, 0.125.
    const std::vector<Case> cases = {
        {Trans::Linear, Ease::In, 0.3, 0.3},
        {Trans::Quad, Ease::In, 0.5, 0.25},
        {Trans::Quad, Ease::Out, 0.5, 0.75},
        {Trans::Cubic, Ease::In, 0.5, 0.125},
        {Trans::Quart, Ease::In, 0.5, 0.0625},
        {Trans::Quint, Ease::In, 0.5, 0.03125},
        {Trans::Sine, Ease::In, 0.5, 1.0 - std::cos(kPi / 4.0)},
        {Trans::Expo, Ease::In, 0.5, std::pow(2.0, -5.0)},
        {Trans::Circ, Ease::In, 0.6, 0.2},
        {Trans::Quad, Ease::InOut, 0.25, 0.125},
        {Trans::Bounce, Ease::Out, 1.0 / 2.75, 1.0},  // the first landing
        {Trans::Linear, Ease::In, -1.0, 0.0},         // clamped
        {Trans::Linear, Ease::In, 2.0, 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ApplyEasing(c.t, c.e, c.x), c.y, 1e-9) << int(c.t) << " " << c.x;
    EXPECT_LT(ApplyEasing(Trans::Back, Ease::In, 0.2), 0.0);      // backs off first
    EXPECT_GT(ApplyEasing(Trans::Elastic, Ease::Out, 0.2), 1.0);  // overshoots
}

TEST_F(TweenTest, AnIntegerPropertyTweenedTowardsARealIsRounded) {
    auto* item = tree.GetRoot()->Make<CanvasItem>("Item");
    test::LogCapture log;
    item->CreateTween()->TweenProperty(item, "zIndex", 10.0, 1.0);
    Frames(20);
    EXPECT_EQ(item->zIndex, 3);  // 3.33 rounded
    Frames(40);
    EXPECT_EQ(item->zIndex, 10);
    // Giving a real target to an integer property must not be logged as a type problem.
    EXPECT_EQ(log.Lines(), 0u);
}

// The hit flash's pattern: the running tween is killed and a new one made, hit after hit. The memory
// of a tween nobody holds serves the next; a held one, even killed, stays itself.
TEST_F(TweenTest, ATweenNobodyHoldsIsRecycledAsANewOneAndAHeldOneStaysItself) {
    const long tweensBefore = GetLiveCounts().tweens;
    int oldFinished = 0;
    std::shared_ptr<Tween> held = sprite->CreateTween();
    held->TweenProperty(sprite, "rotation", 5.0, 1.0);
    held->finished.Connect([&] { ++oldFinished; });
    // Observes the tween without holding it, so that its memory can be given up.
    std::weak_ptr<Tween> dropped;
    {
        auto gone = sprite->CreateTween();
        gone->TweenInterval(0.01);
        gone->TweenProperty(sprite, "position", Vec2(50, 0), 1.0);
        gone->finished.Connect([&] { ++oldFinished; });
        gone->Kill();
        dropped = gone;
    }
    held->Kill();
    Frames(1);  // the tree lets go of both
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(held->IsValid());
    // The one extra is the held tween; the dropped one no longer counts.
    EXPECT_EQ(GetLiveCounts().tweens, tweensBefore + 1);

    for (int i = 1; i <= 8; ++i) {
        auto tw = sprite->CreateTween();
        EXPECT_NE(tw, held);
        EXPECT_TRUE(tw->IsRunning());
        // 0.05 s is 3 frames, so the 4 below are enough to finish each round.
        tw->TweenProperty(sprite, "scale", Vec2(i, i), 0.05);
        bool done = false;
        tw->finished.Connect([&] { done = true; });
        Frames(4);
        EXPECT_TRUE(done) << i;
        EXPECT_EQ(sprite->scale, Vec2(i, i));
    }
    held->Play();  // an old handle still reaches only its own, dead tween
    held->Kill();
    // Two seconds is longer than either killed tween would have needed, so any leftover step would
    // show in the values below.
    Frames(120);
    EXPECT_EQ(sprite->rotation, 0.0);
    EXPECT_EQ(sprite->position, Vec2(0, 0));
    // A recycled tween that kept its old connections would have raised this when a round finished.
    EXPECT_EQ(oldFinished, 0);
    held.reset();
    EXPECT_EQ(GetLiveCounts().tweens, tweensBefore);
}

// A flash restarted on every frame, its node freed in the middle of a run: nothing outlives the node.
TEST_F(TweenTest, RestartedEveryFrameThenItsNodeFreedLeavesNothingRunning) {
    const long tweensBefore = GetLiveCounts().tweens;
    int calls = 0;
    std::shared_ptr<Tween> flash;
    for (int i = 0; i < 30; ++i) {
        if (flash) flash->Kill();
        flash = sprite->CreateTween();
        // Shorter than a frame (about 0.0167 s), so the leftover reaches the method step in the
        // same Step.
        flash->TweenInterval(0.01);
        flash->TweenMethod([&calls](const Value&) { ++calls; }, 0.5, 0.0, 0.25);
        tree.Step(kFrame);
    }
    EXPECT_EQ(calls, 30);  // each flash runs its method step once before the next kills it
    // RemoveChild hands over ownership and reset() destroys the node at once, while the last flash
    // still has most of its 0.25 s to run.
    tree.GetRoot()->RemoveChild(sprite).reset();
    Frames(60);
    EXPECT_EQ(calls, 30);
    EXPECT_FALSE(flash->IsValid());
    flash.reset();
    EXPECT_EQ(GetLiveCounts().tweens, tweensBefore);
}

#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/scene/SceneTree.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace eng;

namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    SceneTree tree;
    SkeletonSprite* sprite = nullptr;

    void Make(const char* data) {
        sprite = tree.GetRoot()->Make<SkeletonSprite>("Body");
        sprite->SetSkeletonData(animtest::Load(data));
        sprite->animationEvent.Connect(
            [this](SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry> e, std::string name) {
                log.push_back(name + "@" + e->GetAnimationName());
            });
        sprite->animationCompleted.Connect(
            [this](SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry> e) {
                log.push_back("done " + e->GetAnimationName());
            });
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) tree.Step(dt);
    }
};

TEST_F(AnimationStateTest, EventsAndCompletionsOfEveryLoopInOrder) {
    Make("Walker");
    ASSERT_TRUE(sprite->SetAnimation("Walk", true));
    Frames(20, 0.125);  // 2.5 s of a 1 s loop with steps at 0 and 0.5
    EXPECT_EQ(log, (std::vector<std::string>{"Step@Walk", "Step@Walk", "done Walk", "Step@Walk", "Step@Walk",
                                             "done Walk", "Step@Walk", "Step@Walk"}));
    // One long step crosses two loop ends: both are reported, each in its place among the events.
    log.clear();
    tree.Step(1.75);
    EXPECT_EQ(log,
              (std::vector<std::string>{"done Walk", "Step@Walk", "Step@Walk", "done Walk", "Step@Walk"}));
}

TEST_F(AnimationStateTest, QueuedEntryStartsAfterTheCompletionOfTheOneBefore) {
    Make("Plant");
    auto fire = sprite->SetAnimation("HeadFire", false);
    auto idle = sprite->AddAnimation("HeadIdle", true, 0.0);
    ASSERT_TRUE(fire && idle);
    EXPECT_DOUBLE_EQ(idle->GetDelay(), 0.8);
    std::shared_ptr<TrackEntry> currentAtCompletion;
    sprite->animationCompleted.Connect(
        [&](SkeletonSprite* s, AnimationState* st, std::shared_ptr<TrackEntry> e) {
            EXPECT_EQ(s, sprite);
            EXPECT_EQ(st, sprite->GetAnimationState());
            if (e == fire) currentAtCompletion = st->GetCurrent(0);
        });
    Frames(4, 0.125);
    EXPECT_EQ(log, std::vector<std::string>{"Fire@HeadFire"});  // reached at exactly 0.5
    Frames(3, 0.125);  // 0.875 s: HeadFire ends at 0.8 and HeadIdle plays on by what is left
    EXPECT_EQ(log, (std::vector<std::string>{"Fire@HeadFire", "done HeadFire"}));
    EXPECT_EQ(currentAtCompletion, fire);
    EXPECT_EQ(sprite->GetCurrent(), idle);
    EXPECT_NEAR(idle->GetTrackTime(), 0.075, 1e-9);
    EXPECT_TRUE(fire->IsComplete());
}

TEST_F(AnimationStateTest, LoopsQueuedBehindALoopEachCompleteOnce) {
    // A dance: one looping entry and three more behind it, each taking over at a loop end.
    Make("Walker");
    std::vector<std::shared_ptr<TrackEntry>> entries{sprite->SetAnimation("Walk", true)};
    for (int i = 0; i < 3; ++i) entries.push_back(sprite->AddAnimation("Walk", true, 0.0));
    std::vector<std::shared_ptr<TrackEntry>> completed;
    sprite->animationCompleted.Connect(
        [&](SkeletonSprite*, AnimationState* st, std::shared_ptr<TrackEntry> e) {
            EXPECT_EQ(st->GetCurrent(0), e);
            completed.push_back(e);
        });
    Frames(45, 0.1);
    ASSERT_EQ(completed.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(completed[i], entries[i]);
    EXPECT_EQ(sprite->GetCurrent(), entries[3]);  // the last one keeps looping
    EXPECT_NEAR(entries[3]->GetAnimationTime(), 0.5, 1e-6);
}

TEST_F(AnimationStateTest, DelayedQueueHoldsTheEndedEntryUntilItsStart) {
    Make("Walker");
    auto point = sprite->SetAnimation("Point", false);
    auto end = sprite->AddAnimation("PointEnd", false, 2.0);
    Frames(16, 0.1);  // Point (1.5 s) completes; PointEnd waits for 2.0 s of Point's track time
    EXPECT_EQ(log, std::vector<std::string>{"done Point"});
    EXPECT_EQ(sprite->GetCurrent(), point);
    EXPECT_DOUBLE_EQ(point->GetAnimationTime(), 1.5);
    Frames(5, 0.1);
    EXPECT_EQ(sprite->GetCurrent(), end);
    Frames(10, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"done Point", "done PointEnd"}));
}

TEST_F(AnimationStateTest, SeekAndTimeScales) {
    Make("Walker");
    auto walk = sprite->SetAnimation("Walk", true);
    walk->SetTrackTime(57.3);  // a random start time wraps into the loop, raising nothing
    EXPECT_NEAR(walk->GetTrackTime(), 0.3, 1e-9);
    EXPECT_NEAR(walk->GetAnimationTime(), 0.3, 1e-9);
    EXPECT_NEAR(sprite->GetBoneLocalTransform("foot").origin.x, 20 - 40 * 0.3, 1e-9);
    EXPECT_TRUE(log.empty());

    sprite->SetTimeScale(2.0);
    tree.SetTimeScale(1.5);
    tree.Step(0.1);  // 0.3 s of animation
    EXPECT_NEAR(walk->GetAnimationTime(), 0.6, 1e-9);
    EXPECT_EQ(log, std::vector<std::string>{"Step@Walk"});

    sprite->SetTimeScale(0.0);  // frozen: nothing moves, nothing is raised
    Frames(10);
    EXPECT_NEAR(walk->GetAnimationTime(), 0.6, 1e-9);
    EXPECT_EQ(log.size(), 1u);

    sprite->SetTimeScale(1.0);
    tree.SetTimeScale(1.0);
    sprite->SetProcessMode(ProcessMode::Disabled);  // processes with its node
    Frames(3);
    EXPECT_NEAR(walk->GetAnimationTime(), 0.6, 1e-9);

    // A non-looping entry seeks without wrapping, and completes once it gets to its end.
    sprite->SetProcessMode(ProcessMode::Inherit);
    auto fire = sprite->SetAnimation("Point", false);
    fire->SetTrackTime(1.45);
    log.clear();
    Frames(2);
    fire->SetTrackTime(0.4);  // seeking back lets it complete again
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"done Point", "done Point"}));
}

TEST_F(AnimationStateTest, MissingAnimationsAndStaleEntries) {
    Make("Plant");
    auto idle = sprite->SetAnimation("HeadIdle", true);
    EXPECT_EQ(sprite->SetAnimation("NoSuchAnimation", false), nullptr);
    EXPECT_EQ(sprite->AddAnimation("NoSuchAnimation", false, 0), nullptr);
    EXPECT_EQ(sprite->GetCurrent(), idle);

    auto fire = sprite->SetAnimation("HeadFire", false);
    idle->SetTrackTime(0.5);  // replaced: harmless
    Frames(2);
    EXPECT_EQ(sprite->GetCurrent(), fire);
    EXPECT_NEAR(fire->GetTrackTime(), 0.2, 1e-9);

    tree.GetRoot()->RemoveChild(sprite).reset();
    sprite = nullptr;
    fire->SetTrackTime(0.1);  // its sprite is gone; the entry still answers
    EXPECT_EQ(fire->GetAnimationName(), "HeadFire");
    EXPECT_DOUBLE_EQ(fire->GetAnimationEnd(), 0.8);
    Frames(1);
}

TEST_F(AnimationStateTest, ChangingOrFreeingTheSpriteFromItsCallbacks) {
    Make("Plant");
    sprite->SetAnimation("HeadFire", false);
    sprite->AddAnimation("HeadFire", false, 0.0);
    // A completion that starts another animation: the queue goes, the new one plays from 0 next frame.
    sprite->animationCompleted.Connect(
        [](SkeletonSprite* s, AnimationState*, std::shared_ptr<TrackEntry> e) {
            if (e->GetAnimationName() == "HeadFire") s->SetAnimation("HeadIdle", true);
        });
    Frames(9);
    ASSERT_EQ(sprite->GetCurrent()->GetAnimationName(), "HeadIdle");
    EXPECT_NEAR(sprite->GetCurrent()->GetTrackTime(), 0.0, 1e-9);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire@HeadFire", "done HeadFire"}));

    // Swapping the whole skeleton from a completion drops every track; the new one plays on.
    auto* swapper = tree.GetRoot()->Make<SkeletonSprite>("Swapper");
    swapper->SetSkeletonData(animtest::Load("Plant"));
    swapper->SetAnimation("HeadFire", false);
    swapper->animationCompleted.Connect([](SkeletonSprite* s, AnimationState*, std::shared_ptr<TrackEntry>) {
        s->SetSkeletonData(animtest::Load("Walker"));
        s->SetAnimation("Walk", true);
    });
    Frames(10);
    ASSERT_TRUE(swapper->GetCurrent());
    EXPECT_EQ(swapper->GetCurrent()->GetAnimationName(), "Walk");
    EXPECT_GT(swapper->GetCurrent()->GetTrackTime(), 0.0);

    // Freeing the sprite at once from an event, with more reports of the same step still queued.
    auto* other = tree.GetRoot()->Make<SkeletonSprite>("Other");
    other->SetSkeletonData(animtest::Load("Walker"));
    other->SetAnimation("Walk", true);
    int reports = 0;
    other->animationEvent.Connect(
        [&](SkeletonSprite* s, AnimationState*, std::shared_ptr<TrackEntry>, std::string) {
            ++reports;
            tree.GetRoot()->RemoveChild(s).reset();
        });
    other->animationCompleted.Connect(
        [&](SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry>) { ++reports; });
    tree.Step(3.0);
    EXPECT_EQ(reports, 1);
    Frames(2);
}

// A listener that cuts the track away while reporting: nothing more of the cut entry arrives.
TEST(AnimationStateCut, ReplacedEntryReportsNoMore) {
    enum class Cut { SetWalk, Clear };
    struct Case {
        const char* what;
        const char* animation;
        bool loop;
        double timeScale, dt;
        int frames;
        std::string cutOn;
        Cut cut;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // A vault at x3: the event sits in the last 4%, so it and the end fall in one update.
        {"event cuts before the end",
         "Jump",
         false,
         3.0,
         1.0 / 48,
         17,
         "Jump@Jump",
         Cut::SetWalk,
         {"Jump@Jump", "Step@Walk"}},
        {"event clears the track", "Jump", false, 3.0, 1.0 / 48, 17, "Jump@Jump", Cut::Clear, {"Jump@Jump"}},
        // A swing whose strike is at time 0: the completion's cut drops the next loop's strike.
        {"completion cuts a loop",
         "Attack",
         true,
         1.0,
         0.125,
         9,
         "done Attack",
         Cut::SetWalk,
         {"Attack@Attack", "done Attack", "Step@Walk"}},
    };
    for (const Case& k : cases) {
        SceneTree tree;
        auto* sprite = tree.GetRoot()->Make<SkeletonSprite>("Body");
        sprite->SetSkeletonData(animtest::Load("Walker"));
        sprite->SetTimeScale(k.timeScale);
        std::vector<std::string> log;
        auto heard = [&](SkeletonSprite* s, const std::string& what) {
            log.push_back(what);
            if (what != k.cutOn) return;
            if (k.cut == Cut::SetWalk)
                s->SetAnimation("Walk", true);
            else
                s->GetAnimationState()->ClearTrack(0);
        };
        sprite->animationEvent.Connect(
            [&](SkeletonSprite* s, AnimationState*, std::shared_ptr<TrackEntry> e, std::string name) {
                heard(s, name + "@" + e->GetAnimationName());
            });
        sprite->animationCompleted.Connect(
            [&](SkeletonSprite* s, AnimationState*, std::shared_ptr<TrackEntry> e) {
                heard(s, "done " + e->GetAnimationName());
            });
        ASSERT_TRUE(sprite->SetAnimation(k.animation, k.loop));
        for (int i = 0; i < k.frames; ++i) tree.Step(k.dt);
        EXPECT_EQ(log, k.expected) << k.what;
    }
}

// A backup dancer copies its leader's time every frame. When the leader has looped and the copy
// takes the dancer back to the loop start, that counts as the dancer's loop end: its cycles are
// counted and a foot sampler (moving the body by how far the foot slid back, forgetting its sample
// at each loop end) never lurches backwards.
class TimeCopier : public Node {
public:
    using Node::Node;
    SkeletonSprite* from = nullptr;
    SkeletonSprite* to = nullptr;
    void Process(double) override { to->GetCurrent()->SetTrackTime(from->GetCurrent()->GetAnimationTime()); }
};

class FootSampler : public Node {
public:
    using Node::Node;
    BoneFollower* foot = nullptr;
    bool sampled = false;
    double last = 0.0, moved = 0.0, worstStep = 0.0;
    void Process(double) override {
        double now = foot->position.x;
        if (sampled) {
            moved += last - now;
            worstStep = std::min(worstStep, last - now);
        }
        last = now;
        sampled = true;
    }
};

TEST(AnimationStateCopy, FollowerCopyingTimeAcrossTheLoopStartCountsEveryCycle) {
    struct Case {
        double followerScale;
        bool copyBeforeFollowerSteps;
    };
    const Case cases[] = {{0.5, true}, {0.5, false}, {1.0, true}, {1.0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << k.followerScale << " copy first " << k.copyBeforeFollowerSteps);
        SceneTree tree;
        auto data = animtest::Load("Walker");
        auto* leader = tree.GetRoot()->Make<SkeletonSprite>("Leader");
        leader->SetSkeletonData(data);
        auto* copier = k.copyBeforeFollowerSteps ? tree.GetRoot()->Make<TimeCopier>("Copier") : nullptr;
        auto* dancer = tree.GetRoot()->Make<SkeletonSprite>("Dancer");
        dancer->SetSkeletonData(data);
        if (!copier) copier = tree.GetRoot()->Make<TimeCopier>("Copier");
        copier->from = leader;
        copier->to = dancer;
        auto* sampler = tree.GetRoot()->Make<FootSampler>("Sampler");
        sampler->foot = dancer->Make<BoneFollower>("GroundRigBoneNode");
        sampler->foot->SetBoneName("foot");
        dancer->SetTimeScale(k.followerScale);
        int leaderLoops = 0, dancerLoops = 0;
        leader->animationCompleted.Connect(
            [&](SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry>) { ++leaderLoops; });
        dancer->animationCompleted.Connect(
            [&](SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry> e) {
                EXPECT_EQ(dancer->GetCurrent(), e);
                ++dancerLoops;
                sampler->sampled = false;  // the foot's jump back to its first pose moves nothing
            });
        leader->SetAnimation("Walk", true);
        dancer->SetAnimation("Walk", true);
        for (int i = 0; i < 81; ++i) tree.Step(0.0625);  // a little over five loops of the leader
        EXPECT_EQ(leaderLoops, 5);
        EXPECT_EQ(dancerLoops, 5);
        EXPECT_GE(sampler->worstStep, -1e-9);
        EXPECT_GT(sampler->moved, 5 * 40 * 0.85);  // 40 px a loop, less the frames spent resampling
    }
}

}  // namespace

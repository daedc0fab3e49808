/*
 * Plays battle effects on a simulated field and checks when they start, change and end, then
 * samples colour gradients on their own. The fire and candy effects come out of the object pool as
 * children of the field, so their parent shows whether they are still in use. The award ray and
 * the shaking sprite are put on the field directly. Time passes through frame and second steps,
 * with waits placed just before and just after a change.
 */
#include <gtest/gtest.h>

#include "../../Script/Character/BattleFieldFixture.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/Gradient.h"
#include "game/Prefab/Particles/AwardRay/AwardRay.h"
#include "game/Prefab/Particles/Candy/CandyThrowParticles.h"
#include "game/Prefab/Particles/Fire/ParticlesFire.h"
#include "game/Script/Sprite/SpriteEffect.h"

namespace gametest {
namespace {

class EffectsTest : public BattleField {
protected:
    // A failed load is reported but does not stop here, so callers assert on the cast result
    // before using it.
    eng::Node* Pop(const std::string& path) {
        auto scene = eng::ResourceLoader::LoadScene(path);
        EXPECT_TRUE(scene) << log;
        return tree->GetServiceAs<game::ObjectManager>("ObjectManager")->PoolPop(scene, field);
    }
};

TEST_F(EffectsTest, FireGoesBackToThePoolAfterDieDownNotAfterLoop) {
    for (const char* path :
         {"Prefab/Particles/Fire/ParticlesFire", "Prefab/Particles/Fire/ParticlesFireBig"}) {
        auto* fire = dynamic_cast<game::ParticlesFire*>(Pop(path));
        ASSERT_TRUE(fire) << log;
        fire->Init();
        double speed = fire->GetFireSprite()->GetAnimationState()->GetTimeScale();
        EXPECT_GE(speed, 0.8);
        EXPECT_LE(speed, 1.2);
        EXPECT_EQ(fire->GetFireSprite()->GetCurrent()->GetAnimationName(), "Loop");
        // Playback speed varies between 0.8 and 1.2, so the wait is scaled by it: at 0.8 the
        // one-second loop takes 1.25 s and the wait is 1.30 s.
        Seconds(1.0 / speed + 0.05);
        EXPECT_EQ(fire->GetParent(), field) << path;  // "Loop" is over, "DieDown" plays
        EXPECT_EQ(fire->GetFireSprite()->GetCurrent()->GetAnimationName(), "DieDown");
        Seconds(0.4 / speed + 0.05);
        EXPECT_NE(fire->GetParent(), field) << path;
    }
}

TEST_F(EffectsTest, CandyRestartsOnInitAndReturnsWhenDone) {
    auto* candy = dynamic_cast<game::CandyThrowParticles*>(Pop("Prefab/Particles/Candy/CandyThrowParticles"));
    ASSERT_TRUE(candy) << log;
    Frames(1);
    EXPECT_EQ(candy->AliveCount(), 0u);  // waits for Init
    candy->Init();
    EXPECT_GT(candy->AliveCount(), 0u);
    Seconds(1.0);
    EXPECT_NE(candy->GetParent(), field);
}

TEST_F(EffectsTest, TheAwardGlowStartsFiveSecondsAfterTheRays) {
    auto scene = eng::ResourceLoader::LoadScene("Prefab/Particles/AwardRay/AwardRay");
    ASSERT_TRUE(scene) << log;
    auto* ray = field->AddChild(scene->InstantiateAs<game::AwardRay>());
    auto* glow = dynamic_cast<eng::Particles2D*>(ray->GetNodeOrNull("AwardRayGlow"));
    auto* four = dynamic_cast<eng::Particles2D*>(ray->GetNodeOrNull("AwardRayFour"));
    ASSERT_TRUE(glow && four);
    Frames(1);
    ray->Emit();
    EXPECT_TRUE(four->IsEmitting());
    EXPECT_FALSE(glow->IsEmitting());
    // 4.9 s and then 0.2 s more bracket the five-second delay.
    Seconds(4.9);
    EXPECT_FALSE(glow->IsEmitting());
    Seconds(0.2);
    EXPECT_TRUE(glow->IsEmitting());
}

TEST_F(EffectsTest, SpriteEffectShakesAboutTwentyTimesASecondAndTakesGradientColours) {
    auto* sprite = field->Make<game::SpriteEffect>();
    sprite->shake = true;
    int changes = 0;
    eng::Vec2 last = sprite->offset;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Sixty frames are one second, so a new offset every third frame gives about 20 changes.
        if (sprite->offset != last) ++changes;
        last = sprite->offset;
        EXPECT_LE(std::abs(sprite->offset.x), 2.0);
        EXPECT_LE(std::abs(sprite->offset.y), 2.0);
    }
    EXPECT_NEAR(changes, 20, 2);

    auto gradient = std::make_shared<eng::Gradient>();
    gradient->offsets = {0.0, 1.0};
    // Both stops are the same red, so a random sample has green 0 wherever it falls. White has
    // green 1, which makes green the channel that shows the change.
    gradient->colors = {eng::Color(1, 0, 0, 1), eng::Color(1, 0, 0, 1)};
    sprite->modulateRandom = true;
    sprite->modulateRamdomInterval = 0.5;
    sprite->modulateRamdomGradient = gradient;
    Seconds(0.4);
    EXPECT_DOUBLE_EQ(sprite->modulate.g, 1.0);
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(sprite->modulate.g, 0.0);
}

TEST(GradientTest, SamplesBlendBetweenStopsAndHoldAtTheEnds) {
    eng::Gradient g;
    g.offsets = {0.2, 0.6};
    g.colors = {eng::Color(0, 0, 0, 1), eng::Color(1, 0.5, 0, 0)};
    struct Case {
        double t;
        eng::Color want;
    };
    // 0.4 lies halfway between the stops 0.2 and 0.6, hence half of each colour; 0.0 and 1.0 lie
    // outside and take the nearest stop.
    for (Case c : {Case{0.0, {0, 0, 0, 1}}, Case{0.4, {0.5, 0.25, 0, 0.5}}, Case{0.6, {1, 0.5, 0, 0}},
                   Case{1.0, {1, 0.5, 0, 0}}}) {
        eng::Color got = g.Sample(c.t);
        EXPECT_NEAR(got.r, c.want.r, 1e-9) << c.t;
        EXPECT_NEAR(got.g, c.want.g, 1e-9) << c.t;
        EXPECT_NEAR(got.a, c.want.a, 1e-9) << c.t;
    }
    eng::Gradient empty;
    empty.offsets.clear();
    empty.colors.clear();
    EXPECT_DOUBLE_EQ(empty.Sample(0.5).r, 1.0);
}

}  // namespace
}  // namespace gametest

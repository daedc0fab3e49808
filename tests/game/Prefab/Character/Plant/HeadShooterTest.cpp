#include <cmath>
#include <string>
#include <vector>

#include "engine/statechart/StateChart.h"
#include "game/Prefab/Character/Plant/BlazingSunShooter/BlazingSunShooter.h"
#include "game/Prefab/Character/Plant/SplitPea/SplitPea.h"
#include "game/Prefab/Character/Plant/SunflowerPeaShooterSingle/SunflowerPeaShooterSingle.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Script/Component/FireConponent.h"
#include "tests/game/Prefab/Character/Plant/HeadShooterFixture.h"

namespace gametest {
namespace {

using game::CAMP;
using game::HeadShooter;

class HeadShooterTest : public ShooterField {
protected:
    /// A plant ready on the field, its interval set (when it has its own) and its speed fixed.
    HeadShooter* Ready(const std::string& name, double interval, double speed) {
        HeadShooter* plant = Shooter(name);
        if (!plant) return nullptr;
        plant->animeScaleInit = speed;
        // After its level component's first refresh, which writes the level's interval.
        Frames(1);
        if (interval > 0.0)
            if (auto* tuned = dynamic_cast<game::TunedHeadShooter*>(plant)) tuned->fireInterval = interval;
        Frames(1);
        return plant;
    }
    static eng::Vec2 Muzzle(HeadShooter* plant, const char* component = "FireConponent") {
        auto* fire = dynamic_cast<game::FireConponent*>(plant->GetNodeOrNull(std::string("%") + component));
        return fire && fire->firePosMarker.Get() ? fire->firePosMarker->GetGlobalPosition() : eng::Vec2{};
    }
    std::vector<ShotSeen> Front() const { return Side(true); }
    std::vector<ShotSeen> Back() const { return Side(false); }
    std::vector<ShotSeen> Side(bool front) const {
        std::vector<ShotSeen> out;
        for (const auto& s : shots)
            if ((s.velocity.x > 0) == front) out.push_back(s);
        return out;
    }
};

// The shots of one ready signal, in seconds after it (shots of a fan share a time).
struct TimingCase {
    const char* name;
    double interval;  // 0: the scene's own
    double speed;
    std::vector<double> front;
    std::vector<double> back;
    bool randomShots;  // speed 400 to 600 and up to 15 px up or down
    double headScale;  // the head's time scale in Fire
    int perShot = 1;   // shots of one volley (fans)
};

TEST_F(HeadShooterTest, VolleyTimingByClassIntervalAndSpeed) {
    // Event shots come when "HeadFire", played at twice the speed, reaches its "Fire" at 0.5 s:
    // 0.25 s at normal speed from its start, 0.05 s when the play starts at 0.4 s. The back head's
    // "Fire" is at 0.1 s of "HeadBackFire".
    const std::vector<TimingCase> cases = {
        {"PeaShooterSingle", 0.2, 1.0, {0.05}, {}, false, 2.0},
        {"PeaShooterSingle", 0.2, 0.5, {0.1}, {}, false, 2.0},
        {"PeaShooterSingle", 0.49, 1.0, {0.1225}, {}, false, 2.0},
        {"PeaShooterSingle", 0.5, 1.0, {0.25}, {}, false, 2.0},
        {"PeaShooterSingle", 1.4, 0.5, {0.5}, {}, false, 2.0},
        {"IceConeShooter", 0.2, 1.0, {0.05}, {}, false, 2.0},
        {"IceCrystalShooter", 0.6, 1.0, {0.25}, {}, false, 2.0},
        {"SnowPea", 0.2, 1.0, {0.04}, {}, false, 2.0},
        {"SnowPea", 0.5, 1.0, {0.25}, {}, false, 2.0},
        {"PeaShooter", 0.5, 1.0, {0.1, 0.35}, {}, false, 2.0},
        // Seeked to 0.4 s, then replayed from 0.4 s once 0.4 s have passed: two event peas.
        {"PeaShooter", 0.51, 1.0, {0.05, 0.45}, {}, false, 2.0},
        {"GatlingPea", 0.2, 1.0, {0.08, 0.12, 0.16, 0.2, 0.24, 0.28, 0.32}, {}, true, 7.5},
        {"GatlingPea", 0.3, 1.0, {0.12, 0.18, 0.24, 0.3}, {}, true, 5.0},
        {"GatlingPea", 0.31, 1.0, {0.062, 0.093, 0.124, 0.155}, {}, false, 1.5 / 0.31},
        {"GatlingPea", 0.6, 1.0, {0.12, 0.18, 0.24, 0.3}, {}, false, 5.0},
        {"SplitPea", 0.2, 1.0, {0.04}, {0.04, 0.08}, false, 2.0},
        {"SplitPea", 0.6, 1.0, {0.25}, {0.12, 0.24}, false, 2.0},
        // The back head's second puff starts at 0.3T and fires 0.05 s into it.
        {"SplitPea", 0.8, 1.0, {0.25}, {0.05, 0.29}, false, 2.0},
        {"SplitPea", 1.4, 1.0, {0.25}, {0.05, 0.47}, false, 2.0},
        {"CactusShooter", 0.0, 1.0, {0.28, 0.98}, {}, false, 2.0},
        {"CrazyGatling", 0.2, 1.0, {0.04, 0.08, 0.12, 0.16}, {}, false, 7.5, 9},
        {"CrazyGatling", 0.3, 1.0, {0.06, 0.09, 0.12, 0.15}, {}, false, 5.0, 7},
        {"BlazingSunShooter", 0.0, 1.0, {0.28}, {}, false, 2.0},
        {"SunflowerPeaShooterSingle", 0.0, 1.0, {0.28}, {}, false, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.interval) + " x" +
                     std::to_string(c.speed));
        Fresh();
        HeadShooter* plant = Ready(c.name, c.interval, c.speed);
        ASSERT_TRUE(plant);
        ClearWatch();
        plant->FireReady();
        Watch(0.03);
        EXPECT_EQ(plant->GetStateChart()->GetCurrentState(), "Fire");
        EXPECT_NEAR(plant->GetHeadSprite()->GetTimeScale(), c.headScale * c.speed, 1e-9);
        Watch(1.05);

        auto front = Front();
        ASSERT_EQ(front.size(), c.front.size() * static_cast<size_t>(c.perShot));
        for (size_t i = 0; i < front.size(); ++i) {
            const ShotSeen& s = front[i];
            // Each wait ends in the step after its time: one step late per wait at most.
            EXPECT_NEAR(s.time, c.front[i / static_cast<size_t>(c.perShot)], 0.001 * (i / c.perShot + 3))
                << i;
            EXPECT_EQ(s.camp, CAMP::PLANT);
            double speed = std::hypot(s.velocity.x, s.velocity.y);
            double offset = s.start.y - Muzzle(plant).y;
            if (c.randomShots) {
                EXPECT_GE(speed, 400.0);
                EXPECT_LE(speed, 600.0);
                EXPECT_LE(std::abs(offset), 15.0);
            } else {
                EXPECT_NEAR(speed, 500.0, 1e-9);
                EXPECT_NEAR(offset, 0.0, 1e-9);
            }
        }
        if (c.perShot > 1) {
            // A fan spreads 5 degrees a shot, symmetric about the lane.
            double widest = 5.0 * (c.perShot / 2) * M_PI / 180.0;
            EXPECT_NEAR(front.front().velocity.y, -500.0 * std::sin(widest), 1e-6);
            EXPECT_NEAR(front[static_cast<size_t>(c.perShot) - 1].velocity.y, 500.0 * std::sin(widest), 1e-6);
        }
        auto back = Back();
        ASSERT_EQ(back.size(), c.back.size());
        for (size_t i = 0; i < back.size(); ++i) {
            EXPECT_NEAR(back[i].time, c.back[i], 0.001 * (i + 3)) << i;
            EXPECT_NEAR(back[i].velocity.x, -500.0, 1e-9);
            EXPECT_NEAR(back[i].start.x, Muzzle(plant, "FireConponentBack").x, 1e-6);
        }
        // One fire sound per volley call: per shot, per fan.
        EXPECT_EQ(fireSounds, static_cast<int>(c.front.size() + c.back.size()));
        if (c.randomShots) {
            bool varied = false;
            for (const auto& s : front)
                varied = varied || std::abs(s.velocity.x - front[0].velocity.x) > 1e-9;
            EXPECT_TRUE(varied);
        }
    }
}

TEST_F(HeadShooterTest, FastFireSkipsTheWindUpAndSlowFirePlaysItWhole) {
    struct Case {
        const char* name;
        double interval;
        double trackTime;  // "HeadFire" right after the ready signal
    } cases[] = {{"PeaShooterSingle", 0.2, 0.4},
                 {"PeaShooterSingle", 0.5, 0.0},
                 {"GatlingPea", 1.5, 0.4},
                 {"PeaShooter", 1.4, 0.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.interval));
        Fresh();
        HeadShooter* plant = Ready(c.name, c.interval, 1.0);
        ASSERT_TRUE(plant);
        plant->FireReady();
        auto entry = plant->GetHeadSprite()->GetCurrent();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->GetAnimationName(), "HeadFire");
        EXPECT_DOUBLE_EQ(entry->GetTrackTime(), c.trackTime);
    }
}

TEST_F(HeadShooterTest, FireEndsWithTheHeadAnimationAndIdleFollowsTheBody) {
    HeadShooter* plant = Ready("PeaShooterSingle", 1.4, 1.0);
    ASSERT_TRUE(plant);
    Seconds(0.3);
    auto body = plant->GetBodySprite()->GetCurrent();
    auto head = plant->GetHeadSprite()->GetCurrent();
    EXPECT_EQ(head->GetAnimationName(), "HeadIdle");
    EXPECT_NEAR(head->GetAnimationTime(), body->GetAnimationTime(), 1.0 / 60.0 + 1e-9);
    plant->FireReady();
    // "HeadFire" (1.4 s) at twice the speed.
    Seconds(0.65);
    EXPECT_EQ(plant->GetStateChart()->GetCurrentState(), "Fire");
    Seconds(0.1);
    EXPECT_EQ(plant->GetStateChart()->GetCurrentState(), "Idle");
    EXPECT_EQ(plant->GetHeadSprite()->GetCurrent()->GetAnimationName(), "HeadIdle");
}

TEST_F(HeadShooterTest, PeaShooterAboveHalfASecondPlaysHeadFireTwicePerFire) {
    HeadShooter* plant = Ready("PeaShooter", 0.51, 1.0);
    ASSERT_TRUE(plant);
    plant->FireReady();
    auto first = plant->GetHeadSprite()->GetCurrent();
    Watch(0.41);
    auto second = plant->GetHeadSprite()->GetCurrent();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetAnimationName(), "HeadFire");
    EXPECT_EQ(plant->GetStateChart()->GetCurrentState(), "Fire");
}

TEST_F(HeadShooterTest, ALevelChangeOfTheIntervalSwitchesModesAtTheNextReadySignal) {
    HeadShooter* plant = Ready("PeaShooterSingle", 0.2, 1.0);
    ASSERT_TRUE(plant);
    plant->FireReady();
    Watch(1.0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].time, 0.05, 0.003);
    EXPECT_EQ(plant->GetStateChart()->GetCurrentState(), "Idle");

    // The level component writes the field by name.
    plant->Set("fireInterval", eng::Value(0.6));
    Watch(0.01);
    EXPECT_DOUBLE_EQ(plant->GetFireConponent()->fireInterval, 0.6);
    ClearWatch();
    plant->FireReady();
    Watch(0.6);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].time, 0.25, 0.003);
}

TEST_F(HeadShooterTest, ThePeaShooterLevelsItsIntervalThroughItsLevelComponent) {
    HeadShooter* plant = Ready("PeaShooterSingle", 0.0, 1.0);
    ASSERT_TRUE(plant);
    EXPECT_DOUBLE_EQ(plant->Interval(), 1.4);
    plant->LevelSet(3);
    Frames(2);
    EXPECT_DOUBLE_EQ(plant->Get("fireInterval").AsReal(), 1.0);
    EXPECT_DOUBLE_EQ(plant->Interval(), 1.0);
}

TEST_F(HeadShooterTest, APlantGoneOrStillDuringItsWaitsFiresNothingMore) {
    // Destroyed during the 0.25T wait: nothing, and no fault.
    HeadShooter* plant = Ready("PeaShooterSingle", 0.2, 1.0);
    ASSERT_TRUE(plant);
    plant->FireReady();
    Watch(0.02);
    plant->Destroy();
    Watch(0.2);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(fireSounds, 0);

    // Destroyed in the very frame its wait ends: the shot is lost too.
    Fresh();
    plant = Ready("PeaShooterSingle", 0.2, 1.0);
    plant->FireReady();
    Watch(0.049);
    plant->Destroy();
    Watch(0.01);
    EXPECT_TRUE(shots.empty());

    // Frozen when the ready signal comes: its waits never end, even after the thaw.
    Fresh();
    plant = Ready("GatlingPea", 0.2, 1.0);
    plant->Icetrap(0.5);
    Watch(0.02);
    ASSERT_EQ(plant->animeScale, 0.0);
    plant->FireReady();
    Watch(1.5);
    EXPECT_TRUE(shots.empty());

    // Frozen in the middle of a burst: the wait under way ends, the rest of the burst is lost.
    Fresh();
    plant = Ready("GatlingPea", 0.2, 1.0);
    plant->FireReady();
    Watch(0.13);
    ASSERT_EQ(shots.size(), 2u);
    plant->Icetrap(5.0);
    Watch(1.0);
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_TRUE(log.empty()) << log;
}

TEST_F(HeadShooterTest, AFlippedOrCharmedPlantFiresBackwardsInItsCurrentCamp) {
    struct Case {
        bool charm;
        CAMP camp;
    } cases[] = {{false, CAMP::PLANT}, {true, CAMP::ZOMBIE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charm);
        Fresh();
        HeadShooter* plant = Ready("SplitPea", 0.2, 1.0);
        ASSERT_TRUE(plant);
        if (c.charm)
            plant->Charm();
        else
            plant->scale.x = -1.0;  // as a packet flips it
        plant->FireReady();
        Watch(0.2);
        ASSERT_EQ(shots.size(), 3u);
        for (const auto& s : shots) EXPECT_EQ(s.camp, c.camp);
        EXPECT_EQ(Front().size(), 2u);  // the back head now faces right
        EXPECT_EQ(Back().size(), 1u);
        EXPECT_NEAR(Back()[0].velocity.x, -500.0, 1e-9);
    }
}

TEST_F(HeadShooterTest, BlazingSunShooterMakesOneBigSunEveryTwentyFiveSecondsOfItsOwnTime) {
    auto* plant = dynamic_cast<game::BlazingSunShooter*>(Ready("BlazingSunShooter", 0.0, 1.0));
    ASSERT_TRUE(plant);
    Seconds(24.9);
    EXPECT_TRUE(SunWorths().empty());
    Seconds(0.2);
    EXPECT_EQ(SunWorths(), std::vector<int>{1000});

    Fresh();
    plant = dynamic_cast<game::BlazingSunShooter*>(Ready("BlazingSunShooter", 0.0, 1.0));
    plant->Icetrap(60.0);
    Seconds(30.0);
    EXPECT_TRUE(SunWorths().empty());
}

TEST_F(HeadShooterTest, SunflowerPeaShooterFlashesAndDropsItsSunASecondLater) {
    auto* plant =
        dynamic_cast<game::SunflowerPeaShooterSingle*>(Ready("SunflowerPeaShooterSingle", 0.0, 1.0));
    ASSERT_TRUE(plant);
    Seconds(24.9);
    EXPECT_FALSE(plant->brightTween);
    Seconds(0.2);
    EXPECT_TRUE(plant->brightTween);
    EXPECT_TRUE(SunWorths().empty());
    Seconds(1.0);
    EXPECT_EQ(SunWorths(), std::vector<int>{250});

    // Gone within that second: no sun.
    Fresh();
    plant = dynamic_cast<game::SunflowerPeaShooterSingle*>(Ready("SunflowerPeaShooterSingle", 0.0, 1.0));
    Seconds(25.1);
    plant->Destroy();
    Seconds(1.5);
    EXPECT_TRUE(SunWorths().empty());
}

// Every member, planted from its packet's scene, fires at a plain zombie in its own lane only.
TEST_F(HeadShooterTest, EveryMemberFromItsPacketHitsOnlyItsOwnLane) {
    const char* packets[] = {"PeaShooterSingle",
                             "IceConeShooter",
                             "IceCrystalShooter",
                             "SnowPea",
                             "PeaShooter",
                             "GatlingPea",
                             "SplitPea",
                             "CactusShooter",
                             "CrazyGatling",
                             "BlazingSunShooter",
                             "SunflowerPeaShooterSingle"};
    for (const char* name : packets) {
        SCOPED_TRACE(name);
        Fresh();
        auto packet =
            eng::ResourceLoader::Load<game::PacketConfig>(std::string("Resource/Packet/Data/") + name);
        ASSERT_TRUE(packet) << log;
        auto scene = packet->characterScene;
        ASSERT_TRUE(scene);
        auto made = scene->InstantiateAs<HeadShooter>();
        ASSERT_TRUE(made) << log;
        made->position = {296.0, Foot(1)};
        made->gridPos = {0, 1};
        field->AddChild(std::move(made));
        game::ZombieNormal* target = Normal(kNormal, 800.0, 1);
        // Well in range of a fan, but in the next lane.
        game::ZombieNormal* other = Normal(kNormal, 420.0, 2);
        ASSERT_TRUE(target && other);
        double targetHp = target->instance->hp, otherHp = other->instance->hp;
        Seconds(4.0);
        EXPECT_LT(target->instance->hp, targetHp);
        EXPECT_EQ(other->instance->hp, otherHp);
    }
}

TEST_F(HeadShooterTest, APeaShooterKillsAPlainZombieIsBittenAndFrozenStops) {
    HeadShooter* plant = Ready("PeaShooterSingle", 0.0, 1.0);
    ASSERT_TRUE(plant);
    eng::Weak<game::ZombieNormal> target = Normal(kNormal, 900.0, 1);
    for (int i = 0; i < 60 * 60 && target.Get(); ++i) Frames(1);
    EXPECT_FALSE(target.Get());
    EXPECT_FALSE(plant->IsDestroyed());

    // Its body is on the layer mouths bite.
    Fresh();
    plant = Ready("PeaShooterSingle", 0.0, 1.0);
    double hp = plant->instance->hp;
    NameEatFirst(plant);
    Normal(kNormal, plant->position.x + 20.0, 1);
    Seconds(3.0);
    EXPECT_LT(plant->instance->hp, hp);

    Fresh();
    plant = Ready("PeaShooterSingle", 0.0, 1.0);
    Normal(kNormal, 900.0, 1);
    Seconds(3.0);
    plant->Icetrap(10.0);
    Seconds(1.0);  // shots already on their way land
    ClearWatch();
    Watch(8.0, 1.0 / 60.0);
    EXPECT_TRUE(shots.empty());
}

}  // namespace
}  // namespace gametest

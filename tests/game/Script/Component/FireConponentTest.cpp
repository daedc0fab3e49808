/*
 * Checks when a shooter's fire component decides to fire, and what a shot looks like once it is
 * made. The timing tests step the field frame by frame and watch the shooter's fireReadyCount,
 * while the creation tests call ProjectileCreate or ProjectileCreatePos directly and inspect the
 * returned shot. Tests that loop over cases call Fresh() first, so no characters or shots carry
 * over from one case to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Resource/Projectile/ProjectileRandomizer.h"
#include "game/Resource/Projectile/ProjectileSingle.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

using game::BattleProjectile;
using CAMP = game::BattleCharacter::CAMP;

class FireTest : public ComponentField {
protected:
    /// Frames at which the shooter's fireReady came, over n frames.
    std::vector<int> FireFrames(TestShooter* s, int n) {
        std::vector<int> at;
        // Starts from the present count, so shots made before the call are not reported. Frames
        // are numbered from 1, the first step after the call, and two signals in one frame would
        // give one entry.
        int seen = s->fireReadyCount;
        for (int i = 1; i <= n; ++i) {
            Frames(1);
            if (s->fireReadyCount != seen) at.push_back(i);
            seen = s->fireReadyCount;
        }
        return at;
    }
    static std::shared_ptr<game::ProjectileSingle> Single(std::shared_ptr<game::ProjectileSingleConfig> c) {
        auto single = std::make_shared<game::ProjectileSingle>();
        single->projectile = std::move(c);
        return single;
    }
};

TEST_F(FireTest, FiresOnItsIntervalInTheOwnersAnimationTime) {
    // At 60 frames a second, 1.5 s is 90 frames, plus one gives 91. At half animation speed the
    // same count takes 3 s, so 180 + 1 = 181.
    struct Case {
        double animeScale;
        int period;  // frames between fireReady
    };
    // 1.5 s counted, plus the check frame.
    for (Case c : {Case{1.0, 91}, Case{0.5, 181}}) {
        SCOPED_TRACE(c.animeScale);
        Fresh();
        TestShooter* s = Shooter({336, Foot(1)}, 1);
        s->animeScaleInit = c.animeScale;
        game::BattleZombie* target = BodyZombie({900, Foot(1)}, 1);
        // Enough hit points to outlast the shots, so the target stays in the area for the whole
        // run.
        target->instance->hp = 1e9;
        // Room for three shots but not a fourth: 91 * 3 + 5 = 278 frames, while a fourth would
        // come near frame 364.
        std::vector<int> at = FireFrames(s, c.period * 3 + 5);
        ASSERT_EQ(at.size(), 3u);
        EXPECT_NEAR(at[0], c.period, 1);
        EXPECT_NEAR(at[1] - at[0], c.period, 1);
        EXPECT_NEAR(at[2] - at[1], c.period, 1);
    }
}

TEST_F(FireTest, ALongEmptyAreaFiresTheFrameATargetEntersThenWaitsAFullInterval) {
    TestShooter* s = Shooter({336, Foot(1)}, 1);
    Seconds(5.0);
    EXPECT_EQ(s->fireReadyCount, 0);
    BodyZombie({900, Foot(1)}, 1)->instance->hp = 1e9;
    std::vector<int> at = FireFrames(s, 100);
    ASSERT_EQ(at.size(), 2u);
    // The interval ran out during the five empty seconds, so the first shot comes at once. The
    // next follows near frame 92, and a third would fall near 183, beyond the 100 frames watched.
    EXPECT_EQ(at[0], 1);
    EXPECT_NEAR(at[1] - at[0], 91, 1);
}

TEST_F(FireTest, ATargetInAnotherLaneIsNotInTheCheckArea) {
    TestShooter* s = Shooter({336, Foot(1)}, 1);
    BodyZombie({900, Foot(2)}, 2);
    Seconds(3.0);
    EXPECT_EQ(s->fireReadyCount, 0);
}

TEST_F(FireTest, GroundCheckSeesTheWholeFieldLeftOfItsEnd) {
    TestShooter* s = Shooter({336, Foot(1)}, 1);
    s->Fire()->checkGround = true;
    s->Fire()->checkArea = nullptr;
    // The zombie stands in lane 3 and the shooter in lane 1, so this also shows that the ground
    // check ignores lanes. The end is exclusive: 1050 is not seen, 1049 is.
    game::BattleZombie* z = Zombie({1050, Foot(3)}, {-1, 3});
    Seconds(3.0);
    EXPECT_EQ(s->fireReadyCount, 0);
    z->position.x = 1049;
    Frames(1);
    // One frame is enough because the interval had already passed while the field counted as
    // empty.
    EXPECT_EQ(s->fireReadyCount, 1);
}

TEST_F(FireTest, NoAreaAndNoGroundCheckNeverFiresButTheOwnerCanStillShoot) {
    TestShooter* s = Shooter({336, Foot(1)}, 1);
    s->Fire()->checkArea = nullptr;
    BodyZombie({900, Foot(1)}, 1);
    Seconds(5.0);
    EXPECT_EQ(s->fireReadyCount, 0);
    // With neither check set the timer does not even start counting, yet a direct call still makes
    // a shot.
    EXPECT_EQ(s->Fire()->timer, 0.0);
    EXPECT_NE(s->Fire()->ProjectileCreate({500, 0}, CAMP::PLANT), nullptr);
}

TEST_F(FireTest, ProjectileCreateSetsTheShotUpFromTheMuzzle) {
    struct Case {
        const char* name;
        eng::Vec2 offset;
        int laneOffset;
        bool everyLine;
        double z, zCell;
        bool missile;
        bool targetInArea;
    };
    const Case cases[] = {
        {"plain", {0, 0}, 0, false, 0, 0, false, false},
        {"offset and lane above", {4, -6}, -1, false, 0, 0, false, false},
        {"every line", {0, 0}, 1, true, 0, 0, false, false},
        {"raised owner", {0, 0}, 0, false, 30, 10, false, false},
        {"lob at a target", {0, 0}, 0, false, 0, 0, true, true},
        {"lob without a target", {0, 0}, 0, false, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        TestShooter* s = Shooter({336, Foot(2)}, 2);
        game::FireConponent* fire = s->Fire();
        fire->fireEveryLine = c.everyLine;
        auto config = Config();
        config->missile = c.missile;
        config->projectileTexture = "Assets/Texture/Character/Icetrap/Icetrap.png";  // places the shadow
        fire->projectileConfig = Single(config);
        game::BattleZombie* target = c.targetInArea ? BodyZombie({800, Foot(2)}, 2) : nullptr;
        // Nearer than the target but in another lane, so a lob that picked it would fail the
        // missileTarget check, and so would one that fell back on it when no target is in the
        // area.
        BodyZombie({700, Foot(3)}, 3);  // off the check area
        Frames(1);
        s->z = c.z;
        s->zCell = c.zCell;
        auto* group = s->spriteGroup.Get();
        // Lifts the sprite group by the owner's height, since y grows downwards: in the raised
        // case it sits 30 + 10 = 40 px above the owner's position. The muzzle is read after this
        // because it may move with the group.
        group->SetGlobalPosition({group->GetGlobalPosition().x, s->position.y - c.z - c.zCell});
        eng::Vec2 muzzle = fire->firePosMarker->GetGlobalPosition();
        // Positive when the muzzle is above the sprite group's origin.
        double rise = group->GetGlobalPosition().y - muzzle.y;

        BattleProjectile* shot = fire->ProjectileCreate({500, 0}, CAMP::PLANT, c.offset, c.laneOffset);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->GetParent(), field);
        EXPECT_EQ(shot->GetGlobalPosition(), muzzle + c.offset);
        EXPECT_EQ(shot->rememberPos, muzzle + c.offset);
        // The lane offset shifts the owner's lane 2: -1 gives lane 1 and 1 gives lane 3.
        EXPECT_EQ(shot->gridPos.y, 2 + c.laneOffset);
        EXPECT_EQ(shot->fireEveryLine, c.everyLine);
        EXPECT_EQ(shot->fireCharacter.Get(), s);
        EXPECT_EQ(shot->config, config);
        // The shot's height counts from the ground, so the owner's own height is added to the
        // rise. For the raised owner that is rise + 40, and the shadow's y below is rise - 40 + 10
        // = rise - 30.
        EXPECT_DOUBLE_EQ(shot->z, rise + c.z + c.zCell);
        EXPECT_DOUBLE_EQ(shot->GetShadowSprite()->position.y, rise - c.z - c.zCell + 10.0);
        EXPECT_EQ(shot->missileTarget.Get(), target);
    }
}

TEST_F(FireTest, NothingToFireOrNoMuzzleMakesNoShot) {
    TestShooter* s = Shooter({336, Foot(1)}, 1);
    game::FireConponent* fire = s->Fire();
    auto pool = Pools()->GetPool(kScene);
    auto pea = fire->projectileConfig;
    // The number of nodes parked in the pool; a refused shot must leave it unchanged, neither
    // taking a node out nor adding one.
    int sleeping = static_cast<int>(Pools()->GetSleepNode()->Children().size());

    // A randomizer with no entries has nothing to pick, and both ways of creating a shot must then
    // return null, as with no config at all.
    fire->projectileConfig = std::make_shared<game::ProjectileRandomizer>();
    EXPECT_EQ(fire->ProjectileCreate({500, 0}, CAMP::PLANT), nullptr);
    EXPECT_EQ(fire->ProjectileCreatePos({400, 200}, {500, 0}, CAMP::PLANT), nullptr);
    fire->projectileConfig = nullptr;
    EXPECT_EQ(fire->ProjectileCreate({500, 0}, CAMP::PLANT), nullptr);
    EXPECT_EQ(CountOnField<BattleProjectile>(), 0);
    EXPECT_EQ(static_cast<int>(Pools()->GetSleepNode()->Children().size()), sleeping);

    // The working config goes back in, so the missing muzzle is the sole reason for the next
    // refusal.
    fire->projectileConfig = pea;
    fire->firePosMarker = nullptr;
    EXPECT_EQ(fire->ProjectileCreate({500, 0}, CAMP::PLANT), nullptr);
    EXPECT_EQ(CountOnField<BattleProjectile>(), 0);
    // A shot at a given position needs no muzzle and keeps the shot's previous height.
    BattleProjectile* shot = fire->ProjectileCreatePos({400, 200}, {500, 0}, CAMP::PLANT, {9, 9}, 1);
    ASSERT_NE(shot, nullptr);
    // The {9, 9} offset is not added to the given position, but the lane offset still counts: lane
    // 1 + 1 = 2.
    EXPECT_EQ(shot->GetGlobalPosition(), eng::Vec2(400, 200));
    EXPECT_EQ(shot->gridPos.y, 2);
    EXPECT_EQ(shot->z, 0.0);
}

}  // namespace
}  // namespace gametest

/*
 * Drives battle characters through a field fixture: a plant or zombie is spawned, its fields are
 * set or its methods called, and the result is read back at once or after simulated time has
 * passed. State is read straight from the character's timers, shader parameters and scale, and
 * from the fixture's battle, control, audio, field and log objects. Battle modifiers are written
 * before the spawn they should affect. Where a node may be freed, the tests hold a weak handle,
 * because removal takes effect when a later frame runs. Tables cover the rule-like behaviour, with
 * a fresh character for each row.
 */
#include "game/Script/Character/BattleCharacter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/Prefab/Character/BreakPart/BreakPartDrop.h"
#include "game/Script/Particles/OneShotParticles.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

using game::BattleCharacter;
using PROCESS = game::BattleCharacter::PROCESS;
using CAMP = game::BattleCharacter::CAMP;

// An empty handle counts as not running, so a false result does not prove that the timer still
// exists. Tests that care about existence check the handle itself.
bool Running(const eng::Weak<eng::Timer>& t) {
    return t.Get() && !t.Get()->IsStopped();
}

// Looks at direct children and matches the name as a prefix, so a name with something appended
// still counts. The type test keeps other nodes that share the prefix out of the count.
size_t EffectsUnder(const eng::Node* node, const std::string& name) {
    size_t n = 0;
    for (auto& child : node->Children())
        if (dynamic_cast<game::OneShotParticles*>(child.get()) && child->GetName().rfind(name, 0) == 0) ++n;
    return n;
}

class CharacterTest : public BattleField {};

// No frame is run here, so everything checked must already be in place when the spawn returns.
TEST_F(CharacterTest, ReadyStepsGiveGroupsOwnMaterialTimersAndIceOverlay) {
    game::BattlePlant* plant = Plant();
    game::BattleZombie* zombie = Zombie();
    ASSERT_TRUE(plant && zombie);
    EXPECT_TRUE(plant->IsInGroup("Plant") && plant->IsInGroup("Character") && !plant->IsInGroup("Zombie"));
    EXPECT_TRUE(zombie->IsInGroup("Zombie") && zombie->IsInGroup("Character") && !zombie->IsInGroup("Plant"));
    // Each character works on its own copy of the material.
    plant->spriteGroup->SetShaderParameter("cover", true);
    // The plant's parameter was set just before, so a material shared between the two would read
    // true here.
    EXPECT_EQ(zombie->spriteGroup->GetShaderParameter("cover"), eng::Value(false));
    EXPECT_EQ(plant->spriteGroup->GetShaderParameter("surfacePos"), eng::Value(1.0));
    // The timers exist from the start but stand stopped, which lets the other tests read them
    // before any status was given.
    for (auto* t : {&plant->butterTimer, &plant->speedDownTimer, &plant->frazeTimer, &plant->stopTimer,
                    &plant->backTimer})
        EXPECT_TRUE(t->Get() && t->Get()->IsStopped());
    ASSERT_TRUE(plant->spriteIcetrap.Get());
    EXPECT_FALSE(plant->spriteIcetrap->IsVisible());
    EXPECT_DOUBLE_EQ(plant->shadowSaveScale.x, 1.5);
    EXPECT_DOUBLE_EQ(plant->shadowSavePos.y, 4.0);
    EXPECT_DOUBLE_EQ(plant->instance->hpMax, 300.0);
    // An empty log shows that spawning both characters reported nothing; the log is streamed so
    // that a failure shows the message.
    EXPECT_TRUE(log.empty()) << log;
}

// Scenes and behaviours reach the fields by name.
TEST_F(CharacterTest, ASceneWithACampOrModeOutOfRangeFailsNamingFileAndField) {
    for (auto [name, field] : {std::pair{"BadCamp", ".camp': must be 0 (PLANT), 1 (ZOMBIE) or 2 (ALL)"},
                               std::pair{"BadProcessMode", ".processMode': must be 0 (DEFAULT)"}}) {
        // Clearing keeps the message of the previous scene from satisfying the checks of this one.
        log.clear();
        auto scene = eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/" + name);
        ASSERT_TRUE(scene);
        // Loading succeeds and the bad value is refused at instantiation, so the scene resource is
        // valid while no node comes out of it.
        EXPECT_FALSE(scene->Instantiate()) << name;
        EXPECT_NE(log.find(std::string(name) + ".scene: "), std::string::npos) << log;
        EXPECT_NE(log.find(field), std::string::npos) << log;
    }
}

TEST_F(CharacterTest, FieldsAreReachableByName) {
    game::BattleZombie* zombie = Zombie();
    // These strings must match the registered property names exactly. Renaming a field without its
    // registration, or the reverse, fails here with the name in the message.
    for (const char* name : {"z",
                             "sunRecycle",
                             "levelComponent",
                             "characterName",
                             "spriteGroup",
                             "spriteShadow",
                             "spriteButter",
                             "spriteIcetrap",
                             "camp",
                             "config",
                             "ashScene",
                             "gridPos",
                             "hitAudio",
                             "breakPartList",
                             "dieGameOver",
                             "processMode",
                             "zCell",
                             "shadowSavePos",
                             "shadowSaveScale",
                             "charm",
                             "mimling",
                             "bodyScaleInit",
                             "bodyScaleGet",
                             "animeScaleInit",
                             "animeScale",
                             "spriteScale",
                             "cover",
                             "instance",
                             "currentEatCharacter",
                             "spriteScaleRemember",
                             "physique",
                             "nearDeathHp"})
        EXPECT_TRUE(zombie->HasProperty(name)) << name;
    game::BattlePlant* plant = Plant();
    // The name physique is looked up on both kinds of character; the remaining names here are
    // checked on the plant alone.
    for (const char* name : {"physique", "height", "bodyType", "ladderNode", "spikeHurt", "dieDestroyCarray",
                             "ladder", "dieDestroyCarrayTarget"})
        EXPECT_TRUE(plant->HasProperty(name)) << name;
}

TEST_F(CharacterTest, HitPointsFollowTheBattleModifiersOfTheSide) {
    battle->plantHpScale = 2.0;
    battle->plantHpAdd = 50.0;
    battle->zombieHpScale = 3.0;
    battle->zombieHpAdd = 10.0;
    // The addition comes before the scale: (300 + 50) * 2 = 700, whereas scaling first would give
    // 650.
    EXPECT_DOUBLE_EQ(Plant()->instance->hpMax, 700.0);
    game::BattleZombie* zombie = Zombie();
    // The same order holds for the zombie: (270 + 10) * 3 = 840.
    EXPECT_DOUBLE_EQ(zombie->instance->hpMax, 840.0);
    // Armour takes the scale alone: 370 * 3 = 1110.
    EXPECT_DOUBLE_EQ(zombie->instance->armorList.at(0)->hpMax, 1110.0);  // the addition skips armour
}

// Freeze: a new freeze replaces the time left, even a longer one.
TEST_F(CharacterTest, FreezeIsReplacedAndSlowOnlyLengthens) {
    // Counted from the first calls, the second freeze moves the end from 10 s to 7 s, while the
    // shorter slow is ignored and still ends at 10 s. The checks fall at 6.9, 7.1 and 10.1 s, so
    // swapping the two rules would fail at 7.1 s.
    game::BattleZombie* zombie = Zombie();
    zombie->Icetrap(10.0);
    zombie->SpeedDown(10.0);
    Seconds(1.0);
    zombie->Icetrap(6.0);
    zombie->SpeedDown(6.0);
    Seconds(5.9);
    EXPECT_TRUE(Running(zombie->frazeTimer));
    Seconds(0.2);
    EXPECT_FALSE(Running(zombie->frazeTimer));
    EXPECT_EQ(EffectsUnder(zombie, "Icetrap"), 1u);  // the ice breaks once, at the freeze's end
    EXPECT_TRUE(Running(zombie->speedDownTimer));
    Seconds(3.0);
    EXPECT_FALSE(Running(zombie->speedDownTimer));
}

TEST_F(CharacterTest, SlowFollowsOnlyTheFreezeThatAskedForIt) {
    game::BattleZombie* zombie = Zombie();
    // The second argument is the length of the slow that starts when the freeze runs out. At 2.05
    // s nearly the whole 3 s must still be left, which shows that the slow did not start together
    // with the freeze.
    zombie->Icetrap(2.0, 3.0);
    Seconds(2.05);
    EXPECT_FALSE(Running(zombie->frazeTimer));
    ASSERT_TRUE(Running(zombie->speedDownTimer));
    EXPECT_NEAR(zombie->speedDownTimer->GetTimeLeft(), 3.0, 0.06);
    Seconds(3.1);
    // This freeze asks for no slow. A length remembered from the earlier call would start one when
    // it ends.
    zombie->Icetrap(1.0);
    Seconds(1.1);
    EXPECT_FALSE(Running(zombie->speedDownTimer));
}

TEST_F(CharacterTest, FireHitEndsFreezeAndSlowWithoutIceBreakOrFollowingSlow) {
    game::BattleZombie* zombie = Zombie();
    zombie->Icetrap(2.0, 3.0);
    zombie->SpeedDown(1.0);
    Seconds(1.0);
    game::HurtShot fire;
    fire.fire = true;
    // The shot is passed by address and its fire flag is what ends the statuses; the 10 points of
    // damage play no part, as the plain shot below does the same damage.
    zombie->Hurt(10.0, &fire);
    EXPECT_FALSE(Running(zombie->frazeTimer));
    EXPECT_FALSE(Running(zombie->speedDownTimer));
    // The wait passes the 2 s mark at which the burnt-off freeze would have ended, so a break or a
    // slow still pending from it would have shown itself by the later checks.
    Seconds(3.0);
    zombie->Icetrap(1.0);
    Seconds(1.1);
    EXPECT_FALSE(Running(zombie->speedDownTimer));
    EXPECT_EQ(EffectsUnder(zombie, "Icetrap"), 1u);  // only the later freeze broke
    // A shot of another type leaves the statuses alone.
    zombie->Icetrap(2.0);
    game::HurtShot plain;
    zombie->Hurt(10.0, &plain);
    EXPECT_TRUE(Running(zombie->frazeTimer));
}

// Mirroring is the sign of scale.x. Each call flips it at once, and the time-out flips it back as
// many times as calls were made.
TEST_F(CharacterTest, BackUndoesEveryCallAtItsTimeOut) {
    game::BattleZombie* zombie = Zombie();
    zombie->spriteScale = -1.0;
    zombie->Back(8.0);
    EXPECT_DOUBLE_EQ(zombie->scale.x, -1.0);
    zombie->spriteScale = 1.0;  // a behaviour turning round meanwhile
    Seconds(8.05);
    EXPECT_DOUBLE_EQ(zombie->scale.x, 1.0);
    // spriteScale was -1 before the call and is -1 again after it, although 1.0 was written in
    // between.
    EXPECT_DOUBLE_EQ(zombie->spriteScale, -1.0);
    Seconds(2.0);
    zombie->Back(8.0);
    Seconds(8.05);
    EXPECT_DOUBLE_EQ(zombie->scale.x, 1.0);

    // A second call while the first runs mirrors back at once; both undo at the one time-out.
    zombie->Back(8.0);
    Seconds(2.0);
    zombie->Back(8.0);
    EXPECT_DOUBLE_EQ(zombie->scale.x, 1.0);
    Seconds(8.05);
    // Two flips going in and two coming out leave 1. A single undo for the pair would leave the
    // zombie mirrored at -1.
    EXPECT_DOUBLE_EQ(zombie->scale.x, 1.0);
}

// A length of zero is neither ignored nor handled inside the call: the status takes hold, then
// ends through the normal time-out one frame later, with its after-effects.
TEST_F(CharacterTest, StatusOfNoLengthEndsOnTheNextFrameWithItsTimeOut) {
    game::BattleZombie* zombie = Zombie();
    zombie->Icetrap(10.0);
    Frames(1);
    zombie->Back(0.0);
    zombie->Icetrap(0.0, 2.0);  // replaces the long freeze
    EXPECT_DOUBLE_EQ(zombie->scale.x, -1.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(zombie->scale.x, 1.0);
    EXPECT_FALSE(Running(zombie->frazeTimer));
    // The 2 s slow belongs to the freeze of zero length, so its start proves that the time-out
    // really ran and was not skipped.
    EXPECT_TRUE(Running(zombie->speedDownTimer));
}

// The two invincible modes and a missing canControl each refuse freeze, butter and slow together,
// while canFraze, canButter and canSpeedDown each refuse just their own status.
TEST_F(CharacterTest, StatusesRefusedByModeOrPermission) {
    struct Case {
        const char* what;
        PROCESS mode;
        bool canControl, canFraze, canButter, canSpeedDown;
        bool frozen, buttered, slowed;
    };
    const Case cases[] = {
        {"default", PROCESS::DEFAULT, true, true, true, true, true, true, true},
        {"invincible", PROCESS::INVINCIBLE, true, true, true, true, false, false, false},
        {"invincible to shots", PROCESS::INVINCIBLE_BULLET, true, true, true, true, false, false, false},
        {"no control", PROCESS::DEFAULT, false, true, true, true, false, false, false},
        {"no freeze", PROCESS::DEFAULT, true, false, true, true, false, true, true},
        {"no butter", PROCESS::DEFAULT, true, true, false, true, true, false, true},
        {"no slow", PROCESS::DEFAULT, true, true, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        game::BattleZombie* zombie = Zombie();
        zombie->processMode = c.mode;
        zombie->instance->canControl = c.canControl;
        zombie->instance->canFraze = c.canFraze;
        zombie->instance->canButter = c.canButter;
        zombie->instance->canSpeedDown = c.canSpeedDown;
        // The statuses are given one after another to the same zombie, so the default row also
        // shows that none of them blocks another.
        zombie->Icetrap(5.0);
        zombie->Butter(5.0);
        zombie->SpeedDown(5.0);
        zombie->Stop(5.0);
        EXPECT_EQ(Running(zombie->frazeTimer), c.frozen) << c.what;
        EXPECT_EQ(Running(zombie->butterTimer), c.buttered) << c.what;
        EXPECT_EQ(Running(zombie->speedDownTimer), c.slowed) << c.what;
        EXPECT_TRUE(Running(zombie->stopTimer)) << c.what;  // stop has no condition
        zombie->QueueFree();
    }
}

TEST_F(CharacterTest, SpeedFactors) {
    struct Case {
        const char* what;
        bool zombie;
        double animeScaleInit, plantAnime, zombieAnime;
        bool slow, freeze, butter, stop;
        double animeScale;
        bool cold;
    };
    const Case cases[] = {
        {"plain", true, 1, 1, 1, false, false, false, false, 1.0, false},
        {"slowed", true, 1, 1, 1, true, false, false, false, 0.5, true},
        {"slowed and buttered", true, 1, 1, 1, true, false, true, false, 0.0, true},
        {"frozen", true, 1, 1, 1, false, true, false, false, 0.0, true},
        {"stopped", true, 1, 1, 1, false, false, false, true, 0.0, false},
        {"fast zombies slowed", true, 1, 1, 2, true, false, false, false, 1.0, true},
        {"green cone", true, 2, 1, 1, false, false, false, false, 2.0, false},
        {"fast plants", false, 1, 1.5, 3, false, false, false, false, 1.5, false},
        {"plant slowed", false, 1, 1, 1, true, false, false, false, 0.5, true},
        {"capped", true, 600, 1, 2, false, false, false, false, 1000.0, false},
    };
    for (const Case& c : cases) {
        battle->plantAnimeScale = c.plantAnime;
        battle->zombieAnimeScale = c.zombieAnime;
        // One branch is cast to the base class because the conditional operator finds no common
        // type for pointers to two sibling classes.
        BattleCharacter* ch = c.zombie ? static_cast<BattleCharacter*>(Zombie()) : Plant();
        ch->animeScaleInit = c.animeScaleInit;
        if (c.slow) ch->SpeedDown(5.0);
        if (c.freeze) ch->Icetrap(5.0);
        if (c.butter) ch->Butter(5.0);
        if (c.stop) ch->Stop(5.0);
        Frames(1);
        EXPECT_DOUBLE_EQ(ch->animeScale, c.animeScale) << c.what;
        EXPECT_EQ(ch->spriteGroup->GetShaderParameter("cold"), eng::Value(c.cold)) << c.what;
        // The parameter above is a boolean, while the material used for drawing holds a number, so
        // both are checked to show that the value arrives there.
        EXPECT_DOUBLE_EQ(ch->spriteGroup->material.Read().cold, c.cold ? 1.0 : 0.0) << c.what;  // drawn
        EXPECT_EQ(ch->spriteIcetrap->IsVisible(), c.freeze) << c.what;
        ch->QueueFree();
    }
}

TEST_F(CharacterTest, ButterOverlayShowsExactlyWhileButtered) {
    game::BattleZombie* zombie = Zombie();
    eng::CanvasItem* butter = zombie->spriteButter.Get();
    ASSERT_TRUE(butter);
    zombie->Butter(0.5);
    Frames(1);
    EXPECT_TRUE(butter->IsVisible());
    Seconds(0.6);
    EXPECT_FALSE(butter->IsVisible());
}

// Both invincible modes refuse damage, flash and sound alike, even for a hit without a shot
// object. The return value is still 0, so refused damage is not handed back as overflow.
TEST_F(CharacterTest, HurtByProcessingMode) {
    struct Case {
        PROCESS mode;
        double hp;
        double flash;
    };
    const Case cases[] = {
        {PROCESS::DEFAULT, 250.0, 0.5},
        {PROCESS::INVINCIBLE, 300.0, 0.0},
        {PROCESS::INVINCIBLE_BULLET, 300.0, 0.0},
    };
    auto sound = eng::AudioStream::Load(BattleCharacter::kLimbsPopSound);
    for (const Case& c : cases) {
        game::BattlePlant* plant = Plant();
        plant->hitAudio = sound;
        plant->processMode = c.mode;
        // The sound list keeps its entries from one row to the next, so the test compares the
        // growth and not the total.
        size_t before = audio->audioMemberDictionary["Sfx"].size();
        EXPECT_DOUBLE_EQ(plant->Hurt(50.0), 0.0);
        EXPECT_DOUBLE_EQ(plant->instance->hp, c.hp);
        EXPECT_EQ(plant->spriteGroup->GetShaderParameter("brightStrength").AsReal(), c.flash);
        EXPECT_EQ(audio->audioMemberDictionary["Sfx"].size() - before, c.mode == PROCESS::DEFAULT ? 1u : 0u);
        plant->QueueFree();
    }
}

TEST_F(CharacterTest, SplashHitsAreSilentAndOverflowIsReturned) {
    game::BattlePlant* plant = Plant();
    plant->hitAudio = eng::AudioStream::Load(BattleCharacter::kLimbsPopSound);
    size_t before = audio->audioMemberDictionary["Sfx"].size();
    // The third argument marks the splash hit. This one is not lethal: it leaves 200 of the 300
    // hit points and reports no overflow.
    EXPECT_DOUBLE_EQ(plant->Hurt(100.0, nullptr, true), 0.0);
    EXPECT_EQ(audio->audioMemberDictionary["Sfx"].size(), before);
    // With 200 hit points left, a hit of 250 uses up 200 and returns the other 50.
    EXPECT_DOUBLE_EQ(plant->Hurt(250.0, nullptr, true), 50.0);
}

TEST_F(CharacterTest, HitFlashFadesAndRestartsOnEveryHit) {
    game::BattlePlant* plant = Plant();
    plant->Hurt(1.0);
    Seconds(0.15);
    double mid = plant->spriteGroup->GetShaderParameter("brightStrength").AsReal();
    EXPECT_GT(mid, 0.0);
    EXPECT_LT(mid, 0.5);
    // The second hit comes in the middle of the fade, and the strength must jump back to its full
    // 0.5 instead of carrying on from the faded value.
    plant->Hurt(1.0);
    EXPECT_DOUBLE_EQ(plant->spriteGroup->GetShaderParameter("brightStrength").AsReal(), 0.5);
    Seconds(0.3);
    EXPECT_DOUBLE_EQ(plant->spriteGroup->GetShaderParameter("brightStrength").AsReal(), 0.0);
    // A delayed flash holds its strength for the delay.
    plant->Bright(0.5, 1.0, 1.0);
    // Without the delay, a fade of one second would be almost finished at 0.9 s, so the full
    // strength here proves the hold.
    Seconds(0.9);
    EXPECT_DOUBLE_EQ(plant->spriteGroup->GetShaderParameter("brightStrength").AsReal(), 0.5);
}

TEST_F(CharacterTest, CharmMirrorsAndSwapsCampUnlessRefused) {
    game::BattleZombie* zombie = Zombie();
    zombie->Charm();
    EXPECT_TRUE(zombie->charm);
    EXPECT_EQ(zombie->camp, CAMP::PLANT);
    EXPECT_DOUBLE_EQ(zombie->scale.x, -1.0);
    zombie->Charm();  // no test for an earlier charm: it swaps back and stays marked
    EXPECT_EQ(zombie->camp, CAMP::ZOMBIE);
    EXPECT_TRUE(zombie->charm);
    game::BattleZombie* stubborn = Zombie();
    // The permission belongs to the instance and is read when Charm is called, so it can be
    // changed after the spawn.
    stubborn->instance->canCharm = false;
    stubborn->Charm();
    EXPECT_FALSE(stubborn->charm);
    EXPECT_EQ(stubborn->camp, CAMP::ZOMBIE);
    // The charm shader parameter is read after a frame, unlike the fields above, which change
    // inside the call.
    Frames(1);
    EXPECT_EQ(zombie->spriteGroup->GetShaderParameter("charm"), eng::Value(true));
    // Two charms have put the zombie back in the zombie camp, so a fellow zombie is no target for
    // it even though it is still marked as charmed.
    EXPECT_TRUE(zombie->CheckCampTarge(stubborn) == false);
    EXPECT_TRUE(Plant()->CheckCampTarge(stubborn));
}

TEST_F(CharacterTest, CoverFollowsThePermission) {
    game::BattlePlant* plant = Plant();
    plant->CoverSet(true);
    EXPECT_TRUE(plant->cover);
    EXPECT_EQ(plant->spriteGroup->GetShaderParameter("cover"), eng::Value(true));
    plant->instance->canCover = false;
    // Without the permission the call leaves the old value standing, even when it asks to uncover.
    // The field therefore stays true and is not reset to false.
    plant->CoverSet(false);
    EXPECT_TRUE(plant->cover);
}

// An amount is cut into pieces of the given size with the rest as the last piece: 60 by 25 gives
// 25, 25 and 10. The size -1 lets the code choose, while 0 and other negative sizes give nothing.
// Amounts or sizes that are not finite numbers must also give nothing, since taking away such
// pieces would never use up the amount.
TEST_F(CharacterTest, SunPieces) {
    struct Case {
        const char* what;
        double num, once;
        bool recycle;
        std::vector<int> worths;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"25", 25, -1, false, {25}},
        {"60 by 25", 60, 25, false, {25, 25, 10}},
        {"75", 75, -1, false, {75}},
        {"2500", 2500, -1, false, {1000, 1000, 500}},
        {"10", 10, -1, false, {10}},
        {"0", 0, -1, false, {}},
        {"recycle 125", 125, -1, true, {50, 50, 25}},
        {"pieces of 0", 30, 0, false, {}},
        {"negative pieces", 30, -5, false, {}},
        {"NaN", nan, -1, false, {}},
        {"infinite", inf, -1, false, {}},
        {"NaN pieces", 30, nan, false, {}},
    };
    for (const Case& c : cases) {
        // Suns of the previous row must be gone before the next count, and QueueFree needs the
        // frame below to take effect.
        for (auto* sun : Suns()) sun->QueueFree();
        Frames(1);
        game::BattlePlant* plant = Plant();
        if (c.recycle) {
            // The cast to int is limited to the recycle row, because converting NaN or infinity to
            // an integer is undefined.
            plant->sunRecycle = static_cast<int>(c.num);
            plant->Recycle(1.0, false);
        } else {
            plant->CreateSun(c.num, c.once);
        }
        EXPECT_EQ(SunWorths(), c.worths) << c.what;
        plant->QueueFree();
    }
}

TEST_F(CharacterTest, SunPiecesAppearApartAroundTheSpriteGroup) {
    game::BattlePlant* plant = Plant({400, 245});
    // The offset is added to the sprite group's place, so the pieces scatter around (400, 225), by
    // at most 25 across and 15 down or up.
    plant->CreateSun(60, 25, {0, -20});
    auto suns = Suns();
    ASSERT_EQ(suns.size(), 3u);
    for (size_t i = 0; i < suns.size(); ++i) {
        // The pieces start with staggered values of aliveTime: 0, 0.2 and 0.4 for the three of
        // them.
        EXPECT_NEAR(suns[i]->aliveTime, 0.2 * static_cast<double>(i), 1e-9);
        eng::Vec2 p = suns[i]->GetGlobalPosition();
        EXPECT_LE(std::abs(p.x - 400.0), 25.0);
        EXPECT_LE(std::abs(p.y - 225.0), 15.0);
    }
}

TEST_F(CharacterTest, RecycleSpillsAShareAndDestroys) {
    game::BattlePlant* plant = Plant();
    plant->sunRecycle = 100;
    eng::Weak<game::BattlePlant> weak(plant);
    plant->Recycle(0.5);
    // Half of 100 gives 50, which comes out as one piece.
    EXPECT_EQ(SunWorths(), std::vector<int>{50});
    Frames(1);
    EXPECT_FALSE(weak.Get());
}

TEST_F(CharacterTest, SquashFlattensFreezesAndRemovesAfterASecondOnce) {
    // The reward is set so that the check for no suns at the end means something; with nothing to
    // drop it would pass in any case.
    battle->zombieDropSun = 50.0;
    game::BattleZombie* zombie = Zombie();
    eng::Weak<game::BattleZombie> weak(zombie);
    double groupY = zombie->spriteGroup->position.y;
    zombie->FlaterDestroy();
    EXPECT_DOUBLE_EQ(zombie->spriteGroup->scale.y, 0.2);
    EXPECT_DOUBLE_EQ(zombie->spriteGroup->position.y, groupY + 10.0);
    EXPECT_TRUE(zombie->instance->die && zombie->instance->nearDie);
    // The node's own processing is switched off, yet the removal still comes after a second, so
    // the wait must not depend on the node being processed.
    EXPECT_EQ(zombie->GetProcessMode(), eng::ProcessMode::Disabled);
    // A repeat while it waits is ignored: it does not flatten again nor cut the wait.
    zombie->FlaterDestroy();
    zombie->AshDestroy();
    EXPECT_DOUBLE_EQ(zombie->spriteGroup->position.y, groupY + 10.0);
    Seconds(0.9);
    ASSERT_TRUE(weak.Get());
    // During the wait the character is marked as dead but not yet destroyed; code that needs to
    // know about this stage has IsDestroying.
    EXPECT_FALSE(zombie->IsDestroyed());
    Seconds(0.15);
    EXPECT_FALSE(weak.Get());
    EXPECT_TRUE(Suns().empty());  // squashed before near death: no reward
}

TEST_F(CharacterTest, SquashNeedsTheDefaultMode) {
    game::BattleZombie* zombie = Zombie();
    // This mode refuses the squash as a whole, so neither the die flag nor the waiting stage may
    // be set.
    zombie->processMode = PROCESS::INVINCIBLE_BULLET;
    zombie->FlaterDestroy();
    EXPECT_FALSE(zombie->instance->die);
    EXPECT_FALSE(zombie->IsDestroying());
}

TEST_F(CharacterTest, AshPaths) {
    // With ash remains: the remains take the character's place and it goes at once.
    game::BattleZombie* zombie = Zombie({700, 245});
    zombie->ashScene = eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/TestAsh");
    // The mirrored scale is set to show that the remains take over the direction the character
    // faces.
    zombie->scale = {-1.0, 1.0};
    zombie->processMode = PROCESS::INVINCIBLE;  // fire does not look at the mode
    eng::Weak<game::BattleZombie> weak(zombie);
    zombie->AshDestroy();
    EXPECT_TRUE(zombie->IsDestroyed());
    // The remains are looked up directly under the field, not under the zombie, as they have to
    // outlive it.
    auto* ash = dynamic_cast<game::OneShotParticles*>(field->FindChild("TestAsh", false));
    ASSERT_TRUE(ash);
    EXPECT_DOUBLE_EQ(ash->scale.x, -1.0);
    EXPECT_DOUBLE_EQ(ash->GetGlobalPosition().x, 700.0);
    Frames(1);
    EXPECT_FALSE(weak.Get());

    // Without: the ash look for a second, switched off.
    game::BattleZombie* burnt = Zombie();
    eng::Weak<game::BattleZombie> weakBurnt(burnt);
    burnt->AshDestroy();
    EXPECT_EQ(burnt->spriteGroup->GetShaderParameter("ash"), eng::Value(true));
    EXPECT_EQ(burnt->GetProcessMode(), eng::ProcessMode::Disabled);
    // A squash during the ash wait is ignored too, so the removal is still timed from the
    // AshDestroy call.
    burnt->FlaterDestroy();
    Seconds(0.9);
    EXPECT_TRUE(weakBurnt.Get());
    Seconds(0.15);
    EXPECT_FALSE(weakBurnt.Get());

    // Without the permission: simply removed, no ash.
    game::BattleZombie* plain = Zombie();
    plain->instance->canAsh = false;
    eng::Weak<game::BattleZombie> weakPlain(plain);
    plain->AshDestroy();
    EXPECT_EQ(plain->spriteGroup->GetShaderParameter("ash"), eng::Value(false));
    // This path does not set the die flag, and there is no wait of a second: the zombie is gone
    // after one frame.
    EXPECT_FALSE(plain->instance->die);
    Frames(1);
    EXPECT_FALSE(weakPlain.Get());
}

// The limits themselves still count as on the field: x = 1600 and y = 800 stay, while 1601 for a
// charmed zombie and 801 for a plant are removed. A zombie that is not charmed may stand past
// 1600, and nothing is removed before the battle starts.
TEST_F(CharacterTest, OffFieldRemoval) {
    struct Case {
        const char* what;
        bool plant, charmed, battleStart;
        eng::Vec2 pos;
        bool removed;
    };
    const Case cases[] = {
        {"charmed zombie past 1600", false, true, true, {1601, 245}, true},
        {"zombie past 1600", false, false, true, {1601, 245}, false},
        {"plant left of 0", true, false, true, {-1, 245}, true},
        {"plant above -200", true, false, true, {400, -201}, true},
        {"plant below 800", true, false, true, {400, 801}, true},
        {"plant on the field", true, false, true, {1600, 800}, false},
        {"before the battle", true, false, false, {-1, 245}, false},
    };
    for (const Case& c : cases) {
        battle->battleStart = c.battleStart;
        BattleCharacter* ch = c.plant ? static_cast<BattleCharacter*>(Plant(c.pos, {-1, -1})) : Zombie(c.pos);
        if (c.charmed) ch->Charm();
        eng::Weak<BattleCharacter> weak(ch);
        Frames(2);
        EXPECT_EQ(!weak.Get(), c.removed) << c.what;
        // The raw pointer may be used here just because the weak handle is still filled; for a
        // removed character it would dangle.
        if (weak.Get()) ch->QueueFree();
        Frames(1);
    }
}

// Both characters report a lost game when destroyed, which makes battleFail a counter of
// destructions. Repeating the destruction, or letting the hit points run out afterwards, must not
// raise it above 2.
TEST_F(CharacterTest, DestroyRunsItsEffectsOnce) {
    game::BattlePlant* carrier = Plant({400, 244}, {1, 1});
    carrier->dieGameOver = true;
    game::BattlePlant* plant = Plant();
    plant->dieGameOver = true;
    plant->dieDestroyCarray = true;
    plant->dieDestroyCarrayTarget = carrier;
    eng::Weak<game::BattlePlant> weakCarrier(carrier);
    plant->Destroy();
    plant->Destroy();
    plant->Hurt(10000.0);               // its hit points running out in the same frame
    EXPECT_EQ(control->battleFail, 2);  // the plant once and its carrier once
    EXPECT_TRUE(carrier->IsDestroyed());
    Frames(1);
    EXPECT_FALSE(weakCarrier.Get());
}

TEST_F(CharacterTest, PlantIsDestroyedWhenItsHitPointsRunOut) {
    game::BattlePlant* plant = Plant();
    eng::Weak<game::BattlePlant> weak(plant);
    plant->Hurt(299.0);
    EXPECT_FALSE(plant->IsDestroyed());
    // This hit brings the hit points to exactly 0, so reaching zero is enough and no overflow is
    // needed.
    plant->Hurt(1.0);
    EXPECT_TRUE(plant->IsDestroyed());
    EXPECT_TRUE(weak.Get());  // still in place until the end of the frame
    Frames(1);
    EXPECT_FALSE(weak.Get());
}

TEST_F(CharacterTest, BreakPartsDropFromTheSpriteGroup) {
    // The body scale is set before the spawn, and the dropped part must come out at the same size
    // as the body it fell from.
    battle->zombieBodyScale = 1.5;
    game::BattleZombie* zombie = Zombie({700, 245});
    Frames(1);
    auto* marker = dynamic_cast<eng::Node2D*>(zombie->FindChild("ArmMarker"));
    size_t sounds = audio->audioMemberDictionary["Sfx"].size();
    zombie->BreakPartCreate("Arm", marker, {30, -300});
    EXPECT_EQ(audio->audioMemberDictionary["Sfx"].size(), sounds + 1);  // the limbs pop
    auto* drop = dynamic_cast<game::BreakPartDrop*>(field->FindChild("BreakPartDrop", false));
    ASSERT_TRUE(drop) << log;
    EXPECT_EQ(drop->config->name, "Arm");
    EXPECT_DOUBLE_EQ(drop->scale.x, 1.5);
    EXPECT_DOUBLE_EQ(drop->GetGlobalPosition().x, zombie->spriteGroup->GetGlobalPosition().x);
    // The part lands at the height of the sprite group's origin.
    EXPECT_DOUBLE_EQ(drop->groundY, zombie->spriteGroup->GetGlobalPosition().y);
    // The start velocity is passed on as given; the body scale of 1.5 does not stretch it.
    EXPECT_DOUBLE_EQ(drop->initVelocity.y, -300.0);
    eng::Weak<game::BreakPartDrop> weakDrop(drop);

    // An unknown part does nothing.
    size_t children = field->GetChildCount();
    zombie->BreakPartCreate("Head", marker);
    EXPECT_EQ(field->GetChildCount(), children);
    EXPECT_EQ(audio->audioMemberDictionary["Sfx"].size(), sounds + 1);

    // A later entry of the same name wins.
    game::BattlePlant* plant = Plant();
    // A null marker is accepted here; the check that follows looks at the stored part entry, not
    // at a drop.
    plant->BreakPartCreate("Leaf", nullptr);
    EXPECT_FALSE(plant->breakPartDictionary.at("Leaf")->texture.empty());

    // The part goes back to its pool once it has landed, lain and faded.
    Seconds(2.0);
    // The drop is still alive but no longer under the field, with its over flag set. Code that
    // keeps a pointer to a drop cannot take a valid handle as a sign that the part is still
    // falling.
    ASSERT_TRUE(weakDrop.Get());
    EXPECT_NE(weakDrop->GetParent(), field);
    EXPECT_TRUE(weakDrop->over);
}

TEST_F(CharacterTest, GroundHeightEasesTowardTheCellAndRaisesTheDrawing) {
    control->Cell(1, 1)->z = 40.0;
    game::BattlePlant* plant = Plant({400, 245}, {1, 1});
    plant->z = 5.0;
    Seconds(1.0);
    // The height closes the gap exponentially: after 1 s it is 40 * (1 - 1/e), about 25.3. The
    // tolerance of 0.5 leaves room for stepping by frames.
    EXPECT_NEAR(plant->zCell, 40.0 * (1.0 - std::exp(-1.0)), 0.5);
    Seconds(9.0);
    EXPECT_NEAR(plant->zCell, 40.0, 0.01);
    // Both heights raise the drawing: 245 - 5 - 40 gives about 200.
    EXPECT_NEAR(plant->spriteGroup->GetGlobalPosition().y, 245.0 - 5.0 - plant->zCell, 1e-9);
    auto* shadow = plant->spriteShadow.Get();
    // The shadow follows the ground height alone and ignores z, so it ends near 4 - 40 = -36 while
    // the body floats 5 above it.
    EXPECT_NEAR(shadow->position.y, 4.0 - plant->zCell, 1e-9);

    // Beside the grid a zombie reads the off-field column.
    control->Cell(19, 2)->z = 30.0;
    game::BattleZombie* zombie = Zombie({1000, 340}, {-1, 2});
    Seconds(5.0);
    EXPECT_EQ(zombie->gridPos.x, -1.0);
    EXPECT_NEAR(zombie->zCell, 30.0, 0.3);
    // A grid position beyond the grid in play reads nothing.
    game::BattlePlant* beyond = Plant({400, 245}, {9, 1});
    // The cell exists and has a height, so a result of 0 shows that the limits of the grid in play
    // are tested, not merely whether a cell can be found.
    control->Cell(9, 1)->z = 40.0;
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(beyond->zCell, 0.0);
}

// The drawing stands z above the character's own point in canvas space and keeps its own
// horizontal place, however the field is placed and whether the group sits right under the
// character or deeper in it.
TEST_F(CharacterTest, TheDrawingIsRaisedInCanvasSpaceUnderAnyPlacement) {
    struct Case {
        const char* what;
        eng::Vec2 fieldPos, fieldScale;
        bool nested;
    };
    const Case cases[] = {
        {"plain field", {0.0, 0.0}, {1.0, 1.0}, false},
        {"moved, scaled and mirrored field", {1000.0, -20.0}, {-1.5, 0.5}, false},
        {"group under a holder", {1000.0, -20.0}, {-1.5, 0.5}, true},
    };
    for (const Case& c : cases) {
        field->position = c.fieldPos;
        field->scale = c.fieldScale;
        // The grid position lies off the grid, so no ground height is added and the 12 from z is
        // the whole lift.
        game::BattlePlant* plant = Plant({400, 245}, {-1, -1});
        plant->z = 12.0;
        eng::CanvasGroup* group = plant->spriteGroup.Get();
        ASSERT_TRUE(group) << c.what;
        if (c.nested) {
            auto* holder = plant->Make<eng::Node2D>("Holder");
            holder->position = {7.0, 3.0};
            holder->scale = {2.0, 1.0};
            group->Reparent(holder);
        }
        // The place is read after any move under the holder, so a shift caused by the move itself
        // is not blamed on the raising.
        double x = group->GetGlobalPosition().x;
        Frames(3);
        // In the scaled field the plant stands at -20 + 245 * 0.5 = 102.5 and the drawing must
        // stand at 90.5. With the vertical scale of 0.5 that takes a local offset of 24, so
        // subtracting z directly from the local position would fail.
        EXPECT_NEAR(group->GetGlobalPosition().y, plant->GetGlobalPosition().y - 12.0, 1e-9) << c.what;
        EXPECT_NEAR(group->GetGlobalPosition().x, x, 1e-9) << c.what;
        EXPECT_NEAR(std::abs(group->scale.x), 1.0, 1e-12) << c.what;
        plant->QueueFree();
        Frames(1);
    }
}

TEST_F(CharacterTest, ZombieClimbsALadderedPlantFacingItsWay) {
    game::BattlePlant* nut = Spawn<game::BattlePlant>("TestNut", {656, 245}, {4, 1});
    nut->Ladder();
    // The nut is entered in the cell by hand, at the same grid position that the zombie is given
    // below.
    control->Cell(4, 1)->character = nut;
    game::BattleZombie* zombie = Zombie({656, 245}, {4, 1});
    zombie->scale.x = 1.0;
    Seconds(10.0);
    EXPECT_NEAR(zombie->zCell, 50.0, 0.01);
    EXPECT_DOUBLE_EQ(nut->zCell, 0.0);  // plants never climb
    // Turning round while still on the same cell takes the climb away, so the height depends on
    // the sign of scale.x and not just on the place.
    zombie->scale.x = -1.0;
    Seconds(10.0);
    EXPECT_NEAR(zombie->zCell, 0.0, 0.01);
}

TEST_F(CharacterTest, RiseMakesInvincibleWithoutAnimationUntilItEnds) {
    game::BattleZombie* zombie = Zombie();
    // A mode other than the default is set first to show what Rise does with it: the mode is
    // replaced at once and is not restored at the end, where DEFAULT is expected.
    zombie->processMode = PROCESS::INVINCIBLE_BULLET;
    zombie->Rise(1.0);
    EXPECT_EQ(zombie->processMode, PROCESS::INVINCIBLE);
    EXPECT_EQ(EffectsUnder(zombie, "RiseDirt"), 1u);
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(zombie->animeScale, 0.0);
    double surface = zombie->spriteGroup->GetShaderParameter("surfacePos").AsReal();
    // Halfway through, the surface value must be on its way to 1, neither there yet nor jumping at
    // the end.
    EXPECT_GT(surface, 0.75);
    EXPECT_LT(surface, 1.0);
    Seconds(0.6);
    EXPECT_EQ(zombie->processMode, PROCESS::DEFAULT);
    // The tween pointer is cleared at the end, so a non-null riseTween can be read as a rise in
    // progress.
    EXPECT_FALSE(zombie->riseTween);
    EXPECT_DOUBLE_EQ(zombie->spriteGroup->GetShaderParameter("surfacePos").AsReal(), 1.0);
    EXPECT_DOUBLE_EQ(zombie->animeScale, 1.0);
}

TEST_F(CharacterTest, SquashedCharacterIsFreedWithTheField) {
    game::BattleZombie* zombie = Zombie();
    // With this flag a destruction that still ran after the field was freed would raise
    // battleFail. The wait of 1.5 s goes past the second at which it would have been due.
    zombie->dieGameOver = true;
    zombie->FlaterDestroy();
    field->QueueFree();
    Frames(1);
    Seconds(1.5);  // the pending destruction died with the node
    EXPECT_EQ(control->battleFail, 0);
}

}  // namespace
}  // namespace gametest

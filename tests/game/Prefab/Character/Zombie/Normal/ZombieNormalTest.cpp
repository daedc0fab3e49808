/*
 * Checks the plain zombie and its variants: how its skin is put together, how damage sheds parts
 * and armour, how its chart moves between walking, idling, eating and dying, and how far it walks.
 * Worn makes unconnected armour that serves as input for SkinRefresh, while Wear links a piece to
 * the character instance so that damage to it has its effects. The tests change the zombie, step
 * the field and read the result through the fixture's helpers. Those that wait for it to be freed
 * hold it by a weak reference.
 */
#include <cmath>

#include "engine/anim/TrackEntry.h"
#include "engine/physics/Area2D.h"
#include "game/Script/Character/ArmorInstance.h"
#include "game/Script/Component/DpsEatComponent.h"
#include "game/Script/Component/GroundMoveComponent.h"
#include "game/Script/Rig/RigBoneNodeArmorDrop.h"
#include "game/Script/Rig/RigBoneNodeShake.h"
#include "tests/game/Prefab/Character/Zombie/Normal/ZombieFieldFixture.h"

namespace gametest {
namespace {

using game::ZombieNormal;
using ZT = ZombieNormal::ZOMBIETYPE;

// The stage counts from -1 for an undamaged piece, and the skin number is the stage plus 2: a cone
// at -1 draws Cone1, at 1 Cone3, and at 2 nothing, as there is no fourth skin.
struct WornArmor {
    const char* name;
    int stage;
};

// One input for SkinRefresh and the skins expected from it. A body stage of -1 is whole, 0 has
// lost the arm and 1 the head too. The two lists name just the skins that matter to the case;
// others go unchecked.
struct SkinCase {
    const char* what;
    ZT mode;
    int bodyStage;
    int tongue;
    std::vector<WornArmor> armor;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

std::shared_ptr<game::ArmorInstance> Worn(const WornArmor& w) {
    auto config = std::make_shared<game::ArmorConfig>();
    config->name = w.name;
    auto piece = std::make_shared<game::ArmorInstance>();
    piece->Init(config);
    // Written after Init, so the stage of the case stands whatever Init sets.
    piece->breakPointStage = w.stage;
    return piece;
}

/// Puts a piece on as the instance does when it is made: its notifications reach the zombie.
std::shared_ptr<game::ArmorInstance> Wear(
    ZombieNormal* z, const char* name, double hp = 370.0,
    game::ArmorConfig::ARMORTYPE type = game::ArmorConfig::ARMORTYPE::BODY) {
    auto config = std::make_shared<game::ArmorConfig>();
    config->name = name;
    config->initHp = hp;
    config->type = type;
    auto piece = std::make_shared<game::ArmorInstance>();
    piece->Init(config);
    game::CharacterInstance* inst = z->instance.get();
    // Without these three connections the piece would lose hit points with no call to ArmorHurt,
    // ArmorBreak or ArmorBreakPoint, and the zombie would not react to it.
    piece->hurt.Connect(inst, [inst](game::ArmorInstance* p, double n) { inst->ArmorHurt(p, n); });
    piece->hpEmpty.Connect(inst, [inst](game::ArmorInstance* p) { inst->ArmorBreak(p); });
    piece->breakPointConvert.Connect(
        inst, [inst](game::ArmorInstance* p, int st) { inst->ArmorBreakPoint(p, st); });
    // The piece must be in the list before SkinRefresh, which draws the armour it finds there.
    inst->armorList.push_back(piece);
    z->SkinRefresh();
    return piece;
}

class ZombieNormalTest : public ZombieField {};

TEST_F(ZombieNormalTest, SkinRefreshDrawsTheModeStageTongueAndArmour) {
    // The order of the armour matters: a cone listed before the door stays hidden, one listed
    // after it is drawn. A door also replaces the mode and arm skins with its own and hides the
    // tongue.
    const std::vector<SkinCase> cases = {
        {"whole",
         ZT::NORMAL,
         -1,
         0,
         {},
         {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmWholeMode"},
         {"Dress/Tongue", "Mode/NormalArmBreakMode"}},
        {"whole with tongue",
         ZT::NORMAL,
         -1,
         1,
         {},
         {"Mode/NormalMode", "Mode/HeadMode", "Dress/Tongue"},
         {}},
        {"arm gone",
         ZT::NORMAL,
         0,
         1,
         {},
         {"Mode/NormalArmBreakMode", "Mode/HeadMode", "Dress/Tongue"},
         {"Mode/NormalArmWholeMode"}},
        {"head gone: no tongue",
         ZT::NORMAL,
         1,
         1,
         {},
         {"Mode/NormalMode", "Mode/NormalArmBreakMode"},
         {"Mode/HeadMode", "Dress/Tongue"}},
        {"a later stage shows the tongue again",
         ZT::NORMAL,
         2,
         1,
         {},
         {"Mode/NormalArmBreakMode", "Dress/Tongue"},
         {"Mode/HeadMode"}},
        {"flag",
         ZT::FLAG,
         -1,
         0,
         {},
         {"Mode/FlagMode", "Mode/HeadMode", "Mode/FlagArmWholeMode"},
         {"Mode/NormalMode"}},
        {"flag without its arm", ZT::FLAG, 0, 0, {}, {"Mode/FlagMode", "Mode/FlagArmBreakMode"}, {}},
        {"plant: no head, no tongue",
         ZT::PLANT,
         -1,
         1,
         {},
         {"Mode/NormalMode", "Mode/NormalArmWholeMode"},
         {"Mode/HeadMode", "Dress/Tongue"}},
        {"cone by stage", ZT::NORMAL, -1, 0, {{"Cone", 1}}, {"Cone/Cone3"}, {"Cone/Cone1", "Cone/Cone2"}},
        {"cone past its stages",
         ZT::NORMAL,
         -1,
         0,
         {{"Cone", 2}},
         {},
         {"Cone/Cone1", "Cone/Cone2", "Cone/Cone3"}},
        {"bucket", ZT::NORMAL, 0, 0, {{"Bucket", 0}}, {"Bucket/Bucket2", "Mode/NormalArmBreakMode"}, {}},
        {"cone before the door is hidden",
         ZT::NORMAL,
         -1,
         1,
         {{"Cone", -1}, {"Screendoor", -1}},
         {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmWholeMode", "Screendoor/Screendoor1"},
         {"Cone/Cone1", "Dress/Tongue", "Mode/NormalMode"}},
        {"cone after the door is shown",
         ZT::NORMAL,
         -1,
         1,
         {{"Screendoor", 0}, {"Cone", -1}},
         {"Screendoor/Screendoor2", "Cone/Cone1"},
         {"Dress/Tongue"}},
        {"flag with a door holds it as a plain zombie",
         ZT::FLAG,
         0,
         0,
         {{"Screendoor", -1}},
         {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode", "Screendoor/Screendoor1"},
         {"Mode/FlagMode"}},
        {"plant with a door",
         ZT::PLANT,
         0,
         0,
         {{"Screendoor", 1}},
         {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode", "Screendoor/Screendoor3"},
         {"Mode/HeadMode"}},
        {"door past the head stage",
         ZT::NORMAL,
         2,
         0,
         {{"Screendoor", -1}},
         {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode"},
         {"Mode/HeadMode"}},
    };
    // One zombie serves all cases. Each pass overwrites the mode, tongue, body stage and armour,
    // so nothing carries over from the case before.
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.what);
        z->modeType = c.mode;
        z->dressTongue = c.tongue;
        // Setting the stage directly changes the looks without dealing damage, so no part is shed
        // along the way.
        z->instance->breakPointStage = c.bodyStage;
        z->instance->armorList.clear();
        for (const WornArmor& w : c.armor) z->instance->armorList.push_back(Worn(w));
        z->SkinRefresh();
        for (const char* name : c.shown) EXPECT_TRUE(Shows(z, name)) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Shows(z, name)) << name;
    }
}

TEST_F(ZombieNormalTest, DoorShowsItsShakeNodeAndGreenConeDoublesTheSpeed) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    EXPECT_FALSE(z->GetScreendoorRigBoneNodeShake()->IsVisible());
    EXPECT_DOUBLE_EQ(z->animeScaleInit, 1.0);
    // Unconnected pieces are enough, because both effects come from SkinRefresh reading the list.
    z->instance->armorList = {Worn({"GreenCone", -1}), Worn({"Screendoor", -1})};
    z->SkinRefresh();
    EXPECT_TRUE(z->GetScreendoorRigBoneNodeShake()->IsVisible());
    EXPECT_DOUBLE_EQ(z->animeScaleInit, 2.0);
}

TEST_F(ZombieNormalTest, ReadyDrawsItsLooksAndStartsWalking) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Frames(1);
    // Either value is valid for each look, so the expected animation below is derived from
    // walkAnime: 1 gives Walk2, 0 gives Walk1.
    for (int v : {z->idleAnime, z->walkAnime, z->dressTongue}) EXPECT_TRUE(v == 0 || v == 1);
    EXPECT_EQ(State(z), "Walk");
    auto entry = z->GetBodySprite()->GetCurrent();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetAnimationName(), z->walkAnime == 1 ? "Walk2" : "Walk1");
    EXPECT_TRUE(entry->GetLoop());
    EXPECT_TRUE(Shows(z, "Mode/NormalMode"));
    EXPECT_EQ(log, "");
}

// Damage.

TEST_F(ZombieNormalTest, ArmDropsAtTheFirstStageAndHeadAtTheSecond) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Frames(2);
    // 270 hit points less 90 leave 180, which is stage 0; the next 90 leave 90, which is stage 1.
    z->Hurt(90.0);
    EXPECT_EQ(z->instance->breakPointStage, 0);
    EXPECT_EQ(Parts("Arm").size(), 1u);
    EXPECT_TRUE(Parts("Head").empty());
    EXPECT_TRUE(Shows(z, "Mode/NormalArmBreakMode"));
    z->Hurt(90.0);
    EXPECT_EQ(z->instance->breakPointStage, 1);
    auto heads = Parts("Head");
    ASSERT_EQ(heads.size(), 1u);
    // The throw is checked as a range: 50 give or take 70 sideways, and 350 give or take 20
    // upwards, where up is negative.
    EXPECT_GE(heads[0]->initVelocity.x, -20.0);
    EXPECT_LE(heads[0]->initVelocity.x, 120.0);
    EXPECT_GE(heads[0]->initVelocity.y, -370.0);
    EXPECT_LE(heads[0]->initVelocity.y, -330.0);
    // Reaching the second stage must not shed the arm again.
    EXPECT_EQ(Parts("Arm").size(), 1u);
    EXPECT_FALSE(Shows(z, "Mode/HeadMode"));
}

TEST_F(ZombieNormalTest, HeadStageClearsTheArmourWhichFallsOff) {
    ZombieNormal* z = Normal(kCone);
    ASSERT_TRUE(z);
    Frames(2);
    // Stage and call are made by hand, so the cone takes no damage and its removal comes from the
    // head stage alone.
    z->instance->breakPointStage = 1;
    z->BreakPoint(1);
    EXPECT_TRUE(z->instance->armorList.empty());
    EXPECT_EQ(Parts("Head").size(), 1u);
    // The cone has left the list but its node is now moving the bone, so it is still falling. The
    // skin goes when the fall ends.
    EXPECT_TRUE(z->GetConeRigBoneNode()->IsDrivingBone());
    Seconds(0.3);
    EXPECT_FALSE(Shows(z, "Cone/Cone1"));
}

TEST_F(ZombieNormalTest, PlantModeHidesTheHeadInsteadOfDroppingIt) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    z->modeType = ZT::PLANT;
    Frames(2);
    // One blow takes 270 down to 90, past the arm stage and straight to the head stage.
    z->Hurt(180.0, nullptr, true);
    EXPECT_EQ(z->instance->breakPointStage, 1);
    EXPECT_TRUE(Parts("Head").empty());
    EXPECT_FALSE(z->GetHeadRigSlotNode()->IsVisible());
}

TEST_F(ZombieNormalTest, ArmourFallRefreshesTheSkinWhenItEnds) {
    ZombieNormal* z = Normal(kCone);
    ASSERT_TRUE(z);
    Frames(2);
    EXPECT_TRUE(Shows(z, "Cone/Cone1"));
    z->Hurt(130.0);  // 240 left of 370: the second stage
    EXPECT_TRUE(Shows(z, "Cone/Cone2"));
    // This empties the cone exactly, so the body keeps its full 270.
    z->Hurt(240.0);
    ASSERT_TRUE(z->instance->armorList.empty());
    EXPECT_DOUBLE_EQ(z->instance->hp, 270.0);
    // Taken before any frame is stepped, so the difference below covers the whole fall.
    eng::Vec2 start = z->GetConeRigBoneNode()->position;
    Seconds(0.15);
    EXPECT_TRUE(Shows(z, "Cone/Cone2")) << "still falling";
    // The piece fades as it falls: after 0.15 s it is partly transparent, yet its skin is still in
    // use.
    EXPECT_LT(z->GetConeRigBoneNode()->slotNode->slotColor.a, 1.0);
    Seconds(0.15);
    EXPECT_FALSE(Shows(z, "Cone/Cone2"));
    eng::Vec2 moved = z->GetConeRigBoneNode()->position - start;
    // The sideways distance varies from fall to fall between 55 and 75, while the drop is a fixed
    // 70. The small margins absorb rounding.
    EXPECT_GE(moved.x, 55.0 - 1e-6);
    EXPECT_LE(moved.x, 75.0 + 1e-6);
    EXPECT_NEAR(moved.y, 70.0, 1e-6);
}

TEST_F(ZombieNormalTest, OverlappingArmourFallsEachRefreshTheSkin) {
    ZombieNormal* z = Normal(kCone);
    ASSERT_TRUE(z);
    Frames(2);
    Wear(z, "Bucket");
    // Index 0 is the cone, put on by the scene. 1000 is well above its hit points, so it breaks at
    // once.
    z->instance->armorList[0]->HpDecrease(1000.0, false);
    Seconds(0.1);
    // With the cone gone from the list, the bucket has moved up to index 0. Its fall starts 0.1 s
    // after the cone's.
    z->instance->armorList[0]->HpDecrease(5000.0, false);
    EXPECT_TRUE(z->instance->armorList.empty());
    // Both pieces are drawn until the first fall ends; that refresh already reads both gone.
    EXPECT_TRUE(Shows(z, "Cone/Cone1"));
    EXPECT_TRUE(Shows(z, "Bucket/Bucket1"));
    Seconds(0.2);
    EXPECT_FALSE(Shows(z, "Cone/Cone1"));
    EXPECT_FALSE(Shows(z, "Bucket/Bucket1"));
    // The bucket's own fall is still under way, so its node goes on moving the bone although its
    // skin is no longer drawn.
    EXPECT_TRUE(z->GetBucketRigBoneNode()->IsDrivingBone());
    // The second fall ends in here and refreshes again, which must leave the body drawn and the
    // log empty.
    Seconds(0.2);
    EXPECT_TRUE(Shows(z, "Mode/NormalMode"));
    EXPECT_EQ(log, "");
}

TEST_F(ZombieNormalTest, DoorShakesWhenHitAndFallsInFront) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Wear(z, "Screendoor", 200.0, game::ArmorConfig::ARMORTYPE::FRONT);
    Frames(2);
    game::RigBoneNodeShake* shake = z->GetScreendoorRigBoneNodeShake();
    // Leaves the door 150 of its 200 hit points, so the second blow empties it exactly.
    z->Hurt(50.0);
    EXPECT_LE(std::abs(shake->shakeOffset.x), 5.0);
    EXPECT_LE(std::abs(shake->shakeOffset.y), 2.0);
    // The bounds above would also hold for a door that did not move, so this asks for some offset.
    EXPECT_GT(shake->shakeOffset.Length(), 0.0);
    eng::Vec2 start = z->GetScreendoorRigBoneNode()->position;
    z->Hurt(150.0);
    // Checked before any frame passes: the shake node is hidden as soon as the door breaks, not
    // when its fall ends.
    EXPECT_FALSE(shake->IsVisible());
    Seconds(0.3);
    eng::Vec2 moved = z->GetScreendoorRigBoneNode()->position - start;
    // The zombie faces left, so a negative x means the door lands in front of it, while a cone
    // falls behind.
    EXPECT_GE(moved.x, -10.0 - 1e-6);
    EXPECT_LE(moved.x, -5.0 + 1e-6);
    EXPECT_NEAR(moved.y, 20.0, 1e-6);
    EXPECT_FALSE(Shows(z, "Mode/ScreendoorMode"));
}

TEST_F(ZombieNormalTest, DoorRestsOnItsArmWhileEating) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Wear(z, "Screendoor", 1100.0, game::ArmorConfig::ARMORTYPE::FRONT);
    game::RigBoneNodeShake* shake = z->GetScreendoorRigBoneNodeShake();
    Frames(2);
    EXPECT_TRUE(shake->IsDrivingBone());
    // 20 pixels ahead of the zombie's default x of 1100, which is close enough to be bitten
    // without a step.
    game::BattlePlant* prey = Prey({1080.0, Foot(1)}, {8, 1});
    ASSERT_TRUE(prey);
    Frames(2);
    ASSERT_EQ(State(z), "Eat");
    // While eating, the shake node neither runs nor moves the bone, so the door follows the
    // animation. Both have to be undone on leaving Eat.
    EXPECT_EQ(shake->GetProcessMode(), eng::ProcessMode::Disabled);
    EXPECT_FALSE(shake->IsDrivingBone());
    prey->Destroy();
    Frames(3);
    EXPECT_EQ(State(z), "Walk");
    EXPECT_TRUE(shake->IsDrivingBone());
}

// The chart.

TEST_F(ZombieNormalTest, ContactWithinTheWalkStartEatsWithoutMoving) {
    // The plant stands there before the zombie arrives, so contact comes during the pause between
    // entering Walk and the first movement.
    game::BattlePlant* prey = Prey({1080.0, Foot(1)}, {8, 1});
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z && prey);
    Seconds(0.1);
    EXPECT_EQ(State(z), "Eat");
    Seconds(1.0);
    // Compared without a tolerance, since even one frame of walking would be wrong.
    EXPECT_DOUBLE_EQ(z->position.x, 1100.0);
    EXPECT_FALSE(z->GetGroundMove()->alive) << "the delayed start came after Walk was left";
    EXPECT_LT(prey->instance->hp, 300.0);
    EXPECT_EQ(z->GetBodySprite()->GetCurrent()->GetAnimationName(), "Eat");
    EXPECT_NEAR(z->GetBodySprite()->GetTimeScale(), 3.0, 1e-9);
}

TEST_F(ZombieNormalTest, IdleFromWalkAndFromEatAndWalkBack) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Frames(2);
    z->Idle();
    EXPECT_EQ(State(z), "Idle");
    // The idle animation follows the look drawn at the start, as the walk does.
    std::string idle = z->idleAnime == 1 ? "Idle2" : "Idle1";
    EXPECT_EQ(z->GetBodySprite()->GetCurrent()->GetAnimationName(), idle);
    EXPECT_FALSE(z->GetGroundMove()->alive);
    z->Walk();
    EXPECT_EQ(State(z), "Walk");

    // From Eat; an idle zombie that meets a plant eats it.
    game::BattlePlant* prey = Prey({1080.0, Foot(1)}, {8, 1});
    Frames(2);
    EXPECT_EQ(State(z), "Eat");
    EXPECT_TRUE(z->GetDpsEat()->alive);
    z->Idle();
    EXPECT_EQ(State(z), "Idle");
    EXPECT_FALSE(z->GetDpsEat()->alive);
    // The plant is still in reach, so Idle lasts just until the next frame.
    Frames(1);
    EXPECT_EQ(State(z), "Eat");
    ASSERT_TRUE(prey);
}

TEST_F(ZombieNormalTest, NearDeathLeavesEatAndWalksUntilItDies) {
    game::BattlePlant* prey = Prey({1080.0, Foot(1)}, {8, 1});
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z && prey);
    Frames(3);
    ASSERT_EQ(State(z), "Eat");
    z->Hurt(210.0);  // 60 left, below 70
    Frames(2);
    EXPECT_TRUE(z->instance->nearDie);
    EXPECT_EQ(State(z), "Walk");
    EXPECT_FALSE(z->GetHeadRigSlotNode()->IsVisible());
    // 60 hit points at 35 a second run out after about 1.7 s, so 2 s are enough.
    Seconds(2.0);
    EXPECT_EQ(State(z), "Die");
}

TEST_F(ZombieNormalTest, FromFullToZeroDiesAtOncePaysOnceFadesAndIsFreed) {
    battle->zombieDropSun = 50.0;
    // With automatic collecting on, the suns might be gone before SunWorths counts them.
    battle->sunAutomaticCollect = false;
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Frames(2);
    eng::Weak<ZombieNormal> weak = z;
    // Held separately because the zombie lets go of its area at once, while the area node itself
    // lives until the end of the frame.
    eng::Weak<eng::Area2D> area = z->GetCollectionArea();
    z->Hurt(1000.0);
    EXPECT_EQ(State(z), "Die");
    EXPECT_EQ(z->GetBodySprite()->GetCurrent()->GetAnimationName(), "Die");
    EXPECT_FALSE(z->GetBodySprite()->GetCurrent()->GetLoop());
    EXPECT_FALSE(z->GetCollectionArea());
    EXPECT_FALSE(z->GetGroundMove()->alive);
    Frames(1);
    EXPECT_FALSE(area.Get()) << "the area is freed at the end of the frame";
    EXPECT_EQ(SunWorths(), std::vector<int>{50}) << "the near-death drop, in its next frame";
    EXPECT_NEAR(z->GetBodySprite()->GetTimeScale(), 2.0, 1e-9);
    bool faded = false;
    // The death takes about 1.7 s, or 102 frames; 180 leaves room and still ends the loop if the
    // zombie is not freed.
    for (int i = 0; i < 180 && weak.Get(); ++i) {
        // Asks for a value strictly between 0 and 1, so a zombie that vanishes in one step does
        // not count as faded. It is read before the frame is stepped, because that frame may free
        // the zombie.
        faded = faded || (weak->modulate.a < 1.0 && weak->modulate.a > 0.0);
        Frames(1);
    }
    EXPECT_TRUE(faded);
    EXPECT_FALSE(weak.Get());
    // Still a single sun: death after the near-death drop must not pay again.
    EXPECT_EQ(SunWorths(), std::vector<int>{50});
}

TEST_F(ZombieNormalTest, UnderFireShedsArmThenHeadBleedsFallsFadesAndIsFreedPaidOnce) {
    battle->zombieDropSun = 50.0;
    battle->sunAutomaticCollect = false;
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Frames(2);
    eng::Weak<ZombieNormal> weak = z;
    // 170 hit points are left, below the 180 of the arm stage and above the 90 of the head stage.
    z->Hurt(100.0);
    EXPECT_EQ(Parts("Arm").size(), 1u);
    Seconds(0.5);
    z->Hurt(100.0);  // 70 left: the head goes, and it is near death
    EXPECT_EQ(Parts("Head").size(), 1u);
    Frames(1);
    EXPECT_TRUE(z->instance->nearDie);
    EXPECT_EQ(SunWorths(), std::vector<int>{50});
    EXPECT_FALSE(z->GetHeadRigSlotNode()->IsVisible());
    int frames = 0;
    // 70 hit points at 35 a second last 2 s, or 120 frames. The cap of 150 lies above that and the
    // bound of 100 below it.
    for (; frames < 150 && State(z) != "Die"; ++frames) Frames(1);
    EXPECT_EQ(State(z), "Die");
    EXPECT_GT(frames, 100) << "it bleeds 35 hit points a second";
    for (int i = 0; i < 150 && weak.Get(); ++i) Frames(1);
    EXPECT_FALSE(weak.Get());
    EXPECT_EQ(SunWorths(), std::vector<int>{50});
}

TEST_F(ZombieNormalTest, DiesFreedOnlyAfterTheDeathAnimationAndFade) {
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    Frames(2);
    eng::Weak<ZombieNormal> weak = z;
    z->Hurt(1000.0);
    // "Die" lasts 3 s of animation time, played twice as fast, then 0.2 s of fading.
    Seconds(1.4);
    // The animation ends at 1.5 s and the fade at 1.7 s, so 1.4 s finds the zombie whole and
    // opaque, and 1.8 s finds it gone.
    EXPECT_TRUE(weak.Get());
    EXPECT_DOUBLE_EQ(weak->modulate.a, 1.0);
    Seconds(0.4);
    EXPECT_FALSE(weak.Get());
}

// Walking.

TEST_F(ZombieNormalTest, WalksAtTheAuthoredSlideTimesItsSpeed) {
    for (double speed : {1.0, 0.5, 0.0}) {
        SCOPED_TRACE(speed);
        // Each speed gets a field of its own, so the zombie starts from the same place.
        Fresh();
        ZombieNormal* z = Normal();
        ASSERT_TRUE(z);
        z->animeScaleInit = speed;
        // Lets the delayed start of the walk pass before measuring, and makes sure that a walk
        // animation is there for AuthoredSpeed to read.
        Seconds(1.0);
        double authored = AuthoredSpeed(z);
        // AuthoredSpeed answers 0 when it finds no slide, and a zombie standing still would then
        // match it. This rules that out.
        EXPECT_GT(authored, 10.0);
        double from = z->position.x;
        Seconds(4.0);
        // Walking left lowers x, so the distance is the start minus the present place. A slide of
        // 20 at speed 0.5 should give 40 in 4 s, within 1; at speed 0 there is practically no
        // slack.
        double walked = from - z->position.x;
        // A frame of motion is skipped at each loop's end.
        EXPECT_NEAR(walked, authored * speed * 4.0, authored * speed * 0.1 + 1e-9);
    }
}

TEST_F(ZombieNormalTest, CharmedZombieWalksRight) {
    ZombieNormal* z = Normal(kNormal, 600.0);
    ASSERT_TRUE(z);
    Frames(1);
    z->Charm();
    Seconds(3.0);
    // A plain zombie would be left of 600 by now, so the sign of the movement is what counts.
    EXPECT_GT(z->position.x, 620.0);
}

TEST_F(ZombieNormalTest, GreenConeWalksTwiceAsFastAlsoAfterTheConeFell) {
    // Measures the distance walked in 2 s on a fresh field. A run that cannot be set up returns 0,
    // which fails the comparisons below because the plain distance must exceed 20.
    auto walked = [this](bool green, bool fell) {
        Fresh();
        ZombieNormal* z = Normal();
        if (!z) return 0.0;
        if (green) {
            Wear(z, "GreenCone");
        }
        Seconds(1.0);
        if (fell && green) {
            z->instance->armorList[0]->HpDecrease(1000.0, false);
            if (!z->instance->armorList.empty()) return 0.0;
        }
        // Longer than the cone's fall, so the refresh at its end has already run when measuring
        // starts and would show if it took the speed back.
        Seconds(0.5);
        double from = z->position.x;
        Seconds(2.0);
        return from - z->position.x;
    };
    double plain = walked(false, false);
    EXPECT_GT(plain, 20.0);
    // The tolerance scales with the plain distance: for 25 the result must lie within 2.5 of 50.
    EXPECT_NEAR(walked(true, false), 2.0 * plain, 0.1 * plain);
    EXPECT_NEAR(walked(true, true), 2.0 * plain, 0.1 * plain);
}

TEST_F(ZombieNormalTest, WalksToAPlantEatsItAndWalksOn) {
    battle->zombieDropSun = 0.0;
    ZombieNormal* z = Normal();
    ASSERT_TRUE(z);
    game::BattlePlant* prey = Prey({1030.0, Foot(1)}, {8, 1});
    // The plant is freed once eaten, so its end is watched through a weak reference.
    eng::Weak<game::BattlePlant> weakPrey = prey;
    double walkedTo = 0.0;
    // Waits for the state and not for a fixed time, with a cap of 20 s.
    for (int i = 0; i < 60 * 20 && State(z) != "Eat"; ++i) Frames(1);
    ASSERT_EQ(State(z), "Eat");
    walkedTo = z->position.x;
    // The plant is 70 pixels away, so the zombie must cover real ground before it starts to eat.
    EXPECT_LT(walkedTo, 1100.0 - 20.0);
    for (int i = 0; i < 60 * 10 && weakPrey.Get(); ++i) Frames(1);
    EXPECT_FALSE(weakPrey.Get());
    Seconds(0.2);
    EXPECT_EQ(State(z), "Walk");
    Seconds(2.0);
    EXPECT_LT(z->position.x, walkedTo - 10.0);
}

TEST_F(ZombieNormalTest, VariantScenesCarryTheirArmourAndMode) {
    struct Variant {
        const char* scene;
        const char* name;
        const char* armor;
        ZT mode;
    };
    for (const Variant& v : {Variant{kNormal, "ZombieNormal", nullptr, ZT::NORMAL},
                             Variant{kCone, "ZombieNormalCone", "Cone", ZT::NORMAL},
                             Variant{kBucket, "ZombieNormalBucket", "Bucket", ZT::NORMAL},
                             Variant{kFlag, "ZombieNormalFlag", nullptr, ZT::FLAG}}) {
        SCOPED_TRACE(v.scene);
        // All variants share one field. No frame is stepped between them, so they cannot affect
        // one another.
        ZombieNormal* z = Normal(v.scene);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->characterName, v.name);
        EXPECT_EQ(z->modeType, v.mode);
        EXPECT_DOUBLE_EQ(z->instance->hpMax, 270.0);
        // Must stop the test on a wrong size, because the first piece is read right after.
        ASSERT_EQ(z->instance->armorList.size(), v.armor ? 1u : 0u);
        if (v.armor) {
            EXPECT_EQ(z->instance->armorList[0]->name, v.armor);
        }
        EXPECT_TRUE(z->ashScene);
        EXPECT_EQ(z->breakPartDictionary.count("Arm") + z->breakPartDictionary.count("Head"), 2u);
    }
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace gametest

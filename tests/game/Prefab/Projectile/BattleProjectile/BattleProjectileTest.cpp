/*
 * Launches single shots on a small battlefield and checks what they strike, how they move and how
 * they end and return to the pool. A test builds a config, places plants and zombies with hit
 * bodies, launches through Shoot and steps frames until the shot is over or a set time has passed.
 * Results are read from a recording event, from the bodies' remaining hp, or from the shot's own
 * state. Several tests rely on a finished shot being handed out again, so state left by an earlier
 * use matters. Unless a test says otherwise, a body zombie has 270 hp, lanes lie 95 px apart and y
 * grows downwards.
 */
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/Resource/Projectile/ProjectileEventHurtConfig.h"
#include "game/Script/Particles/OneShotParticles.h"
#include "tests/game/Prefab/Projectile/BattleProjectile/ProjectileFieldFixture.h"

namespace gametest {
namespace {

using game::BattleCharacter;
using game::BattleProjectile;
using game::ProjectileSingleConfig;
using CAMP = BattleCharacter::CAMP;
using CHECKMODE = ProjectileSingleConfig::CHECKMODE;

class ProjectileTest : public ProjectileField {};

// With the default of 20, one strike takes a body zombie from 270 to 250 hp, the figure many tests
// below look for.
std::shared_ptr<game::ProjectileEventHurtConfig> Hurt(double num = 20.0) {
    auto hurt = std::make_shared<game::ProjectileEventHurtConfig>();
    hurt->num = num;
    return hurt;
}

// ---- Which characters a shot strikes ----

enum class Kind { PLAIN, HOMING_EARLY, HOMING_READY, HOMING_OTHER, LOB, LOB_OTHER, LOB_NONE };
// Who owns the hit area handed to the shot. The two invincible kinds are ordinary lane zombies
// whose processMode is changed after they are made.
enum class Target { SHOOTER, ZOMBIE, OTHER_LANE, INVINCIBLE, INVINCIBLE_BULLET, PLANT, NOT_CHARACTER };

// One row of the strike table: kind and target choose the actors, checkMode goes into the config,
// fireEveryLine into the launch, and struck is the expected answer.
struct CollectionCase {
    const char* name;
    Kind kind;
    Target target;
    CHECKMODE checkMode;
    bool fireEveryLine;
    bool struck;
};

TEST_F(ProjectileTest, CollectionDecidesWhatIsStruck) {
    const CollectionCase cases[] = {
        {"plain strikes a zombie of its lane", Kind::PLAIN, Target::ZOMBIE, CHECKMODE::OTHERCAMP, false,
         true},
        {"never its shooter", Kind::PLAIN, Target::SHOOTER, CHECKMODE::ALLCAMP, false, false},
        {"not another lane", Kind::PLAIN, Target::OTHER_LANE, CHECKMODE::OTHERCAMP, false, false},
        {"another lane for every-line shots", Kind::PLAIN, Target::OTHER_LANE, CHECKMODE::OTHERCAMP, true,
         true},
        {"not an invincible one", Kind::PLAIN, Target::INVINCIBLE, CHECKMODE::OTHERCAMP, false, false},
        {"a bullet-proof one stops it", Kind::PLAIN, Target::INVINCIBLE_BULLET, CHECKMODE::OTHERCAMP, false,
         true},
        {"other camp passes a plant", Kind::PLAIN, Target::PLANT, CHECKMODE::OTHERCAMP, false, false},
        {"own camp strikes a plant", Kind::PLAIN, Target::PLANT, CHECKMODE::SELFCAMP, false, true},
        {"own camp passes a zombie", Kind::PLAIN, Target::ZOMBIE, CHECKMODE::SELFCAMP, false, false},
        {"all camps strike a plant", Kind::PLAIN, Target::PLANT, CHECKMODE::ALLCAMP, false, true},
        {"nothing but characters", Kind::PLAIN, Target::NOT_CHARACTER, CHECKMODE::ALLCAMP, true, false},
        {"homing strikes nothing before it homes", Kind::HOMING_EARLY, Target::ZOMBIE, CHECKMODE::OTHERCAMP,
         false, false},
        {"homing strikes its target in any lane", Kind::HOMING_READY, Target::OTHER_LANE,
         CHECKMODE::OTHERCAMP, false, true},
        {"homing strikes nothing else", Kind::HOMING_OTHER, Target::ZOMBIE, CHECKMODE::OTHERCAMP, false,
         false},
        {"lob strikes its target", Kind::LOB, Target::ZOMBIE, CHECKMODE::OTHERCAMP, false, true},
        {"lob strikes no other", Kind::LOB_OTHER, Target::ZOMBIE, CHECKMODE::OTHERCAMP, false, false},
        {"lob without a target only lands", Kind::LOB_NONE, Target::ZOMBIE, CHECKMODE::OTHERCAMP, false,
         false},
    };
    // Each row builds its own actors and removes them at the end, so a body left from one row
    // cannot take part in the next.
    for (const CollectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::BattlePlant* shooter = BodyPlant({300, 245});
        BattleCharacter* target = nullptr;
        eng::Area2D* area = nullptr;
        switch (c.target) {
            case Target::SHOOTER:
                target = shooter;
                break;
            case Target::ZOMBIE:
            case Target::INVINCIBLE:
            case Target::INVINCIBLE_BULLET:
                target = BodyZombie();
                break;
            case Target::OTHER_LANE:
                target = BodyZombie({700, 340}, 2);
                break;
            case Target::PLANT:
                target = BodyPlant();
                break;
            case Target::NOT_CHARACTER: {
                auto* thing = field->Make<eng::Node2D>("Thing");
                area = Body(thing);
                break;
            }
        }
        // Set before the launch, so the shot meets a target that already has its mode.
        if (c.target == Target::INVINCIBLE) target->processMode = BattleCharacter::PROCESS::INVINCIBLE;
        if (c.target == Target::INVINCIBLE_BULLET)
            target->processMode = BattleCharacter::PROCESS::INVINCIBLE_BULLET;
        // The non-character case has no target and made its area above; the others carry theirs as
        // a child named HitArea.
        if (target) area = dynamic_cast<eng::Area2D*>(target->GetNodeOrNull("HitArea"));
        ASSERT_TRUE(area);
        // The wrong target for the HOMING_OTHER and LOB_OTHER rows. It stands in the shot's own
        // lane, so a refusal there is due to the aim and not to the lane.
        game::BattleZombie* bystander = BodyZombie({800, 245});

        auto record = std::make_shared<RecordEvent>();
        auto config = Config(record);
        config->checkMode = c.checkMode;
        config->track =
            c.kind == Kind::HOMING_EARLY || c.kind == Kind::HOMING_READY || c.kind == Kind::HOMING_OTHER;
        config->missile = c.kind == Kind::LOB || c.kind == Kind::LOB_OTHER || c.kind == Kind::LOB_NONE;
        ShotSetup setup;
        setup.shooter = shooter;
        setup.fireEveryLine = c.fireEveryLine;
        // LOB_NONE gets no missile target at all, which differs from LOB_OTHER, where the target
        // is set but is someone else.
        if (c.kind == Kind::LOB) setup.missileTarget = target;
        if (c.kind == Kind::LOB_OTHER) setup.missileTarget = bystander;
        BattleProjectile* shot = Shoot(config, setup);
        // Homing state is written by hand to skip the delay. HOMING_EARLY stays as the launch left
        // it, so its row covers a shot that may not strike yet.
        if (c.kind == Kind::HOMING_READY || c.kind == Kind::HOMING_OTHER) {
            shot->trackReady = true;
            shot->trackTarget = c.kind == Kind::HOMING_READY ? target : bystander;
        }

        // Called directly instead of waiting for an overlap, so the row tests the decision alone,
        // whatever the positions.
        shot->Collection(area);
        EXPECT_EQ(record->calls.size(), c.struck ? 1u : 0u);
        if (c.struck) {
            // The target is checked too, and aoe must be false because this is a direct strike and
            // not a sweep. A bullet-proof target also gets its event call; that it loses no hp is
            // tested separately below.
            EXPECT_EQ(record->calls[0].target.Get(), target);
            EXPECT_FALSE(record->calls[0].aoe);
        }
        // A plain strike ends the shot; a refused one leaves it flying.
        EXPECT_EQ(shot->hitOver, c.struck);

        // The area's parent stands for the target, which also covers the plain node that is no
        // character. The frame after the loop lets the queued frees happen before the next row.
        for (eng::Node* n : {static_cast<eng::Node*>(shot), area->GetParent(),
                             static_cast<eng::Node*>(bystander), static_cast<eng::Node*>(shooter)})
            n->QueueFree();
        Frames(1);
    }
}

TEST_F(ProjectileTest, ABulletProofTargetStopsTheShotUnhurt) {
    game::BattleZombie* zombie = BodyZombie();
    zombie->processMode = BattleCharacter::PROCESS::INVINCIBLE_BULLET;
    BattleProjectile* shot = Shoot(Config(Hurt()), {.pos = {600, 205}});
    // Here the shot flies into the body by itself, unlike in the table above, so the overlap and
    // the damage event both take part.
    FramesUntilOver(shot);
    EXPECT_TRUE(shot->hitOver);
    EXPECT_DOUBLE_EQ(BodyHp(zombie), 270.0);
}

// ---- The road of one shot ----

TEST_F(ProjectileTest, APeaPassesFriendsAndOtherLanesStrikesAZombieSplashesAndGoesBack) {
    auto pea = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/Pea");
    ASSERT_TRUE(pea) << log;
    game::BattlePlant* shooter = BodyPlant({300, 245});
    // Friend, other-lane zombie and target stand in the order the pea reaches them, at x 450, 550
    // and 700, so passing the first two is proven by reaching the third.
    game::BattlePlant* friendPlant = BodyPlant({450, 245});
    game::BattleZombie* otherLane = BodyZombie({550, 150}, 0);
    // Its body reaches down across the shot's path.
    dynamic_cast<eng::Area2D*>(otherLane->GetNodeOrNull("HitArea"))->position = {0, 40};
    game::BattleZombie* zombie = Zombie({700, 245}, {-1, 1});
    Body(zombie);
    game::BattleZombie* behind = BodyZombie({760, 245});

    BattleProjectile* shot = Shoot(pea, {.pos = {320, 205}, .shooter = shooter});
    // A weak handle, so that the end of the test can tell a shot returned to the pool from one
    // that was freed.
    eng::Weak<BattleProjectile> handle = shot;
    ASSERT_TRUE(shot->GetLookInstance());
    FramesUntilOver(shot);
    ASSERT_TRUE(shot->hitOver);

    EXPECT_DOUBLE_EQ(BodyHp(friendPlant), 300.0);
    EXPECT_DOUBLE_EQ(BodyHp(otherLane), 270.0);
    // The cone takes the pea; the zombie behind is not touched.
    EXPECT_DOUBLE_EQ(zombie->instance->armorList.at(0)->hp, 350.0);
    EXPECT_DOUBLE_EQ(BodyHp(behind), 270.0);
    // The finished shot is hidden and moved to the origin at once, although it goes back to the
    // pool later. Code that reads its position after the end gets (0, 0).
    EXPECT_FALSE(shot->IsVisible());
    EXPECT_EQ(shot->position, eng::Vec2(0, 0));
    EXPECT_EQ(CountOnField<game::OneShotParticles>("PeaSplash"), 1);
    EXPECT_TRUE(audio->MemberCheck("Pea"));

    // The return comes on the sixth frame after the end, which is 0.1 s at 60 frames a second.
    // Until then the shot is over but not yet pooled.
    Frames(5);
    EXPECT_FALSE(Pooled(shot));
    Frames(1);
    ASSERT_TRUE(handle.Get());
    EXPECT_TRUE(Pooled(shot));
}

TEST_F(ProjectileTest, ASpikePassesThroughAndTheSnowPeaSlows) {
    auto spike = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/Spike");
    auto snow = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/SnowPea");
    ASSERT_TRUE(spike && snow) << log;
    game::BattleZombie* first = BodyZombie({600, 245});
    game::BattleZombie* second = BodyZombie({700, 245});
    BattleProjectile* shot = Shoot(spike, {.pos = {320, 205}});
    // Long enough to leave the field: from x 320 to the bound at 1200 is 880 px, and both zombies
    // stand on that road. Each loses 20 hp once.
    Seconds(3.5);
    EXPECT_DOUBLE_EQ(BodyHp(first), 250.0);
    EXPECT_DOUBLE_EQ(BodyHp(second), 250.0);
    EXPECT_TRUE(shot->hitOver);  // left by the right bound

    BattleProjectile* cold = Shoot(snow, {.pos = {520, 205}});
    FramesUntilOver(cold);
    // The first zombie was already at 250 from the spike, so another 20 leaves 230. The running
    // timer is the sign of the slowdown.
    EXPECT_DOUBLE_EQ(BodyHp(first), 230.0);
    EXPECT_FALSE(first->speedDownTimer->IsStopped());
}

// ---- Ground and bounds ----

TEST_F(ProjectileTest, ShotsOutOfBoundsEndAtOnceWithoutASplash) {
    auto pea = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/Pea");
    // One position just past each side of the field: right, left, top and bottom. The shot must
    // end on its first frame, with neither splash nor sound.
    for (eng::Vec2 pos :
         {eng::Vec2{1201, 205}, eng::Vec2{-1, 205}, eng::Vec2{600, -201}, eng::Vec2{600, 801}}) {
        BattleProjectile* shot = Shoot(pea, {.pos = pos});
        EXPECT_EQ(FramesUntilOver(shot), 1);
    }
    EXPECT_EQ(CountOnField<game::OneShotParticles>(), 0);
    EXPECT_FALSE(audio->MemberCheck("Pea"));
}

TEST_F(ProjectileTest, GroundContactSplashesAndSweepsButRunsNoEvents) {
    // A raised cell under column 3 of lane 1.
    control->Cell(3, 1)->z = 10.0;
    auto record = std::make_shared<RecordEvent>();
    auto config = Config(record);
    // The sweep is what reaches the nearby zombie. The second argument of CountOn picks sweep
    // calls, and the total of one shows that touching the ground made no direct call as well.
    config->aoe = true;
    config->splashScene = eng::ResourceLoader::LoadScene("Prefab/Particles/Splash/PeaSplash");
    game::BattleZombie* nearby = BodyZombie({530, 245});
    BattleProjectile* shot = Shoot(config, {.pos = {500, 205}});
    EXPECT_EQ(FramesUntilOver(shot), 1);
    EXPECT_EQ(record->CountOn(nearby, true), 1);
    EXPECT_EQ(record->calls.size(), 1u);
    EXPECT_EQ(CountOnField<game::OneShotParticles>(), 1);
}

TEST_F(ProjectileTest, AStrikeSweepsAroundItsTargetWithTheSplashShare) {
    // 100 is chosen to make the share readable: the struck zombie falls from 270 to 170, the
    // neighbour to 240, so a sweep deals 30 percent.
    auto config = Config(Hurt(100.0));
    config->aoe = true;
    game::BattleZombie* target = BodyZombie({600, 245});
    game::BattleZombie* neighbour = BodyZombie({650, 340}, 2);
    // Stands 200 px from the struck zombie, while the sweep area reaches 80 px to either side of
    // its centre.
    game::BattleZombie* far = BodyZombie({800, 245});
    BattleProjectile* shot = Shoot(config, {.pos = {560, 205}});
    // One frame is about 0.017 s, just past the 0.01 s after which the area takes its size. Two by
    // two cells of 80 by 95 px give 160 by 190.
    Frames(1);
    // Sized to (1, 1) + (1, 1) cells after 0.01 s.
    auto* shape = dynamic_cast<eng::CollisionShape2D*>(shot->GetAoeArea()->GetChild(0));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetSize(), eng::Vec2(160, 190));
    FramesUntilOver(shot);
    EXPECT_DOUBLE_EQ(BodyHp(target), 170.0);  // struck directly only: the sweep skips it
    EXPECT_DOUBLE_EQ(BodyHp(neighbour), 240.0);
    EXPECT_DOUBLE_EQ(BodyHp(far), 270.0);
}

TEST_F(ProjectileTest, GroundOutsideTheColumnsAndLanesOutsideTheCells) {
    auto config = Config();
    // Beyond the grid: the last column of the cell array decides.
    control->Cell(19, 1)->z = 5.0;
    BattleProjectile* beyond = Shoot(config, {.pos = {1100, 205}, .velocity = {0, 0}});
    // The limit is 5 frames. An answer of 1 means the raised cell ended the shot at once; the 6
    // expected below, one past the limit, means the shot was still flying.
    EXPECT_EQ(FramesUntilOver(beyond, 5), 1);
    // Lowered again so that the second shot differs from the first in ground height alone.
    control->Cell(19, 1)->z = 0.0;
    BattleProjectile* flies = Shoot(config, {.pos = {1100, 205}, .velocity = {0, 0}});
    EXPECT_EQ(FramesUntilOver(flies, 5), 6);
    // Lane -1 has no cell: ground 0 even where every real cell is raised.
    for (auto& cell : control->cells) cell->z = 50.0;
    BattleProjectile* noLane = Shoot(config, {.pos = {600, 205}, .lane = -1, .velocity = {0, 0}});
    EXPECT_EQ(FramesUntilOver(noLane, 5), 6);
}

TEST_F(ProjectileTest, HeightsAreOptionalAndMinusOneIsARealHeight) {
    auto config = Config();
    config->projectileTexture = "Assets/Texture/Projectile/Missing.png";
    // A height of -1 gives z 1, so -1 cannot serve as a marker for a height that was not given.
    BattleProjectile* shot = Shoot(config, {.height = -1.0, .shadowHeight = 30.0});
    EXPECT_DOUBLE_EQ(shot->z, 1.0);
    EXPECT_DOUBLE_EQ(shot->GetShadowSprite()->position.y, 40.0);
    shot->Over();
    // Longer than the return wait, so the next launch takes this same shot from the pool. Without
    // that the check for kept heights would look at a fresh object, hence the assert on identity.
    Seconds(0.2);
    BattleProjectile* again = Shoot(config, {.pos = {400, 205}});
    ASSERT_EQ(again, shot);
    EXPECT_DOUBLE_EQ(again->z, 1.0);  // kept when not given
    EXPECT_DOUBLE_EQ(again->GetShadowSprite()->position.y, 40.0);
}

// ---- Kinds of shot ----

TEST_F(ProjectileTest, PenetratingShotsCountTheirStrikes) {
    struct Row {
        int penetrateNum;
        int zombies;
        int struck;
        bool ended;
    };
    // A penetrateNum of 0 means no limit: all four are struck and the shot flies on. With 2 it
    // ends at the second strike and the last two zombies keep 270 hp.
    for (const Row& row : {Row{0, 4, 4, false}, Row{2, 4, 2, true}}) {
        SCOPED_TRACE(row.penetrateNum);
        auto config = Config(Hurt());
        config->penetrate = true;
        config->penetrateNum = row.penetrateNum;
        std::vector<game::BattleZombie*> line;
        for (int i = 0; i < row.zombies; ++i) line.push_back(BodyZombie({500.0 + 60 * i, 245}));
        // 600 px a second for 0.6 s carries the shot 360 px, from x 440 to 800. That is past the
        // last zombie at 680 but short of the right bound, so leaving the field cannot be what
        // sets hitOver.
        BattleProjectile* shot = Shoot(config, {.pos = {440, 205}, .velocity = {600, 0}});
        Seconds(0.6);
        int struck = 0;
        for (auto* z : line) struck += BodyHp(z) < 270.0 ? 1 : 0;
        EXPECT_EQ(struck, row.struck);
        EXPECT_EQ(shot->hitOver, row.ended);
        for (auto* z : line) EXPECT_TRUE(BodyHp(z) == 270.0 || BodyHp(z) == 250.0);  // at most once each
        for (auto* z : line) z->QueueFree();
        // By the end of this wait the unlimited shot is near x 980, beyond the place where the
        // next row's zombies stand.
        Seconds(0.3);
    }
}

TEST_F(ProjectileTest, APenetratingShotGoesOnWithItsChance) {
    // A fixed seed makes the count below repeatable from run to run.
    tree->GetRandom().Seed(7);
    auto config = Config();
    config->penetrate = true;
    config->penetratePercentage = 0.5;
    int ended = 0;
    const int kShots = 200;
    std::vector<eng::Area2D*> bodies;
    game::BattleZombie* zombie = BodyZombie({600, 245});
    auto* area = dynamic_cast<eng::Area2D*>(zombie->GetNodeOrNull("HitArea"));
    for (int i = 0; i < kShots; ++i) {
        BattleProjectile* shot = Shoot(config, {.pos = {590, 205}, .velocity = {0, 0}});
        // Each standing shot is offered the same body once, so every shot gives one draw of the
        // chance.
        shot->Collection(area);
        if (shot->hitOver) ++ended;
        // Shots that went on are ended here as well, so they do not pile up on the zombie.
        shot->Over();
    }
    // Of 200 shots about 100 should end. The band runs from 80 to 120, nearly three standard
    // deviations to either side.
    EXPECT_GT(ended, kShots * 4 / 10);
    EXPECT_LT(ended, kShots * 6 / 10);
}

TEST_F(ProjectileTest, APenetratingShotOnTheGroundEndsOnce) {
    control->Cell(3, 1)->z = 10.0;
    auto config = Config();
    config->penetrate = true;
    config->splashScene = eng::ResourceLoader::LoadScene("Prefab/Particles/Splash/PeaSplash");
    BattleProjectile* shot = Shoot(config, {.pos = {500, 205}, .velocity = {0, 0}});
    EXPECT_EQ(FramesUntilOver(shot), 1);
    // The shot is still waiting to be pooled during these frames and still lies over the raised
    // cell; it must not splash a second time.
    Frames(3);
    EXPECT_EQ(CountOnField<game::OneShotParticles>(), 1);
}

TEST_F(ProjectileTest, ABowlingShotTurnsToAnotherLaneAndBouncesBetweenTheFootLines) {
    tree->GetRandom().Seed(3);
    auto record = std::make_shared<RecordEvent>();
    auto config = Config(record);
    config->bowling = true;
    config->onGround = true;
    game::BattleZombie* first = BodyZombie({500, 245});
    // Another zombie of the same lane right behind: skipped, as its lane was just struck.
    game::BattleZombie* sameLane = BodyZombie({530, 245});
    // fireEveryLine lets the shot strike in whatever lane it rolls into. It also means that the
    // lane rule for plain shots is not what spares the second zombie.
    BattleProjectile* shot = Shoot(config, {.pos = {460, 245}, .velocity = {120, 0}, .fireEveryLine = true});
    shot->gridPos.y = 1;
    double top = battle->GetLineHeight(0);
    double bottom = battle->GetLineHeight(4);
    // Smaller y is higher on the screen, so lowest follows the top turning point and highest the
    // bottom one.
    double lowest = 1e9, highest = -1e9;
    int frames = 0;
    // From x 460 to the right bound at 1200 is 740 px, about 6.2 s at 120 px a second, so 600
    // frames leave room to spare.
    while (!shot->hitOver && frames++ < 600) {
        Frames(1);
        // A finished shot sits at (0, 0). Reading its position then would pull lowest down to 0
        // and spoil the bounds below.
        if (shot->hitOver) break;
        lowest = std::min(lowest, shot->position.y);
        highest = std::max(highest, shot->position.y);
        // Looked at between the first strike and the second: the strike gives the shot a sideways
        // speed of 200, and a bounce may change its sign but not its size.
        if (record->calls.size() == 1) {
            EXPECT_DOUBLE_EQ(std::abs(shot->velocity.y), 200.0);
        }
    }
    EXPECT_EQ(record->CountOn(first, false), 1);
    EXPECT_EQ(record->CountOn(sameLane, false), 0);
    // It rolled both ways and stayed within the lanes' foot lines (give or take a frame of travel).
    EXPECT_LT(lowest, top + 5.0);
    EXPECT_GT(highest, bottom - 5.0);
    EXPECT_GT(lowest, top - 5.0);
    EXPECT_LT(highest, bottom + 5.0);
    EXPECT_TRUE(shot->hitOver);  // it leaves by the right bound only
}

TEST_F(ProjectileTest, ABoomerangComesBack) {
    auto config = Config();
    config->boomerang = true;
    config->boomerangTime = 1.0;
    BattleProjectile* shot = Shoot(config, {.pos = {500, 205}, .velocity = {200, 0}});
    Seconds(0.5);
    // The speed goes from 200 to -200 over one second and so passes zero halfway. An even change
    // is about 6.7 per frame, which the tolerance of 10 covers.
    EXPECT_NEAR(shot->velocity.x, 0.0, 10.0);
    Seconds(0.6);
    EXPECT_DOUBLE_EQ(shot->velocity.x, -200.0);
    double turned = shot->position.x;
    Seconds(0.5);
    // Half a second at 200 px a second is 100 px back; 90 leaves a little slack.
    EXPECT_LT(shot->position.x, turned - 90.0);
}

TEST_F(ProjectileTest, HomingWaitsThenFollowsTheLeftmostTargetAndDropsInvalidOnes) {
    auto record = std::make_shared<RecordEvent>();
    auto config = Config(record);
    config->track = true;
    config->trackDelay = 0.1;
    // The target further left stands in the lower lane and the other in the upper one, so the sign
    // of velocity.y shows which of them the shot follows.
    game::BattleZombie* left = BodyZombie({800, 340}, 2);
    game::BattleZombie* right = BodyZombie({900, 150}, 0);
    BattleProjectile* shot = Shoot(config, {.pos = {300, 205}, .velocity = {100, 0}});
    // The delay of 0.1 s is six frames: after five the shot still flies straight, after seven it
    // homes.
    Frames(5);
    EXPECT_FALSE(shot->trackReady);
    EXPECT_EQ(shot->velocity, eng::Vec2(100, 0));
    Frames(2);
    EXPECT_TRUE(shot->trackReady);
    EXPECT_EQ(shot->trackTarget.Get(), left);
    Frames(1);
    EXPECT_GT(shot->velocity.y, 0.0);
    // Homing turns the velocity but keeps its length.
    EXPECT_NEAR(shot->velocity.Length(), 100.0, 1e-9);

    left->processMode = BattleCharacter::PROCESS::INVINCIBLE;
    // Dropping a target and choosing the next take a frame each, so for one frame the shot has no
    // target.
    Frames(1);
    EXPECT_EQ(shot->trackTarget.Get(), nullptr);
    Frames(1);
    EXPECT_EQ(shot->trackTarget.Get(), right);
    // A charmed zombie is no longer a valid target either, and now nobody is left to follow.
    right->charm = true;
    Frames(1);
    EXPECT_EQ(shot->trackTarget.Get(), nullptr);
    EXPECT_TRUE(record->calls.empty());
}

TEST_F(ProjectileTest, AHomingShotAlreadyOnItsTargetStrikesIt) {
    auto record = std::make_shared<RecordEvent>();
    auto config = Config(record);
    config->track = true;
    config->trackDelay = 0.2;
    game::BattleZombie* zombie = BodyZombie({600, 245});
    BattleProjectile* shot = Shoot(config, {.pos = {600, 205}, .velocity = {0, 0}});
    // Half of the 0.2 s delay. The overlap begins before homing does, so a strike tied to the
    // moment of first contact would be missed; the shot has to strike what it already touches once
    // it is ready.
    Seconds(0.1);
    EXPECT_TRUE(record->calls.empty());  // touching since its first frame, but not yet homing
    FramesUntilOver(shot, 60);
    EXPECT_EQ(record->CountOn(zombie, false), 1);
    EXPECT_TRUE(shot->hitOver);
}

TEST_F(ProjectileTest, ALobArcsReachesTheTargetLaneAndLandsOnItsShadow) {
    auto record = std::make_shared<RecordEvent>();
    auto config = Config(record);
    config->missile = true;
    config->missileMaxHigh = 200.0;
    config->projectileTexture = "Assets/Texture/Projectile/Missing.png";
    game::BattlePlant* shooter = BodyPlant({300, 245});
    game::BattleZombie* target = BodyZombie({700, 340}, 2);
    // Launched 60 px above the shooter, its shadow 60 px lower.
    BattleProjectile* shot = Shoot(config, {.pos = {300, 185},
                                            .velocity = {300, 0},
                                            .shooter = shooter,
                                            .fireEveryLine = true,
                                            .missileTarget = target,
                                            .shadowHeight = 50.0});
    // The aim is 10 px left of the target's x 700. From the launch at x 300 that leaves 390 px,
    // flown in 1.3 s at 300 px a second. In that time the shot must cross the 95 px between the
    // two lanes, so velocity.y is about 73.
    EXPECT_DOUBLE_EQ(shot->missileTargePos.x, 690.0);
    EXPECT_DOUBLE_EQ(shot->missileLong, 390.0);
    EXPECT_NEAR(shot->velocity.y, 95.0 / (390.0 / 300.0), 1e-9);
    double peak = 1e9;
    int frames = 0;
    while (!shot->hitOver && frames++ < 600) {
        // The arc shows in the sprite's height on screen, so the sprite is sampled. The last frame
        // is skipped because a finished shot has already been moved away.
        Frames(1);
        if (!shot->hitOver) peak = std::min(peak, shot->GetProjectileSprite()->GetGlobalPosition().y);
    }
    // Launch y 185 less the arc height of 200 gives -15 at the top.
    EXPECT_NEAR(peak, 185.0 - 200.0, 2.0);
    EXPECT_EQ(record->CountOn(target, false), 1);

    // Without a target it lobs to x 1200 at its own height and lands.
    auto lone = Config(record);
    lone->missile = true;
    lone->projectileTexture = config->projectileTexture;
    BattleProjectile* blind = Shoot(lone, {.pos = {900, 185}, .velocity = {300, 0}, .shadowHeight = 50.0});
    // The right end at 1200 less the start at 900.
    EXPECT_DOUBLE_EQ(blind->missileLong, 300.0);
    EXPECT_LT(FramesUntilOver(blind), 600);
    // Both lobs write to the same record, so the count of one is the strike of the first; the
    // blind one added nothing.
    EXPECT_EQ(record->calls.size(), 1u);
}

TEST_F(ProjectileTest, ALobThatCannotReachItsAimFallsWhereItIs) {
    auto config = Config();
    config->missile = true;
    config->projectileTexture = "Assets/Texture/Projectile/Missing.png";
    game::BattleZombie* target = BodyZombie({700, 340}, 2);
    // No horizontal speed and no shooter: no division, its own y stands for the shooter's.
    BattleProjectile* still = Shoot(
        config, {.pos = {500, 185}, .velocity = {0, 10}, .missileTarget = target, .shadowHeight = 50.0});
    // Flight time is distance over horizontal speed, which does not exist at speed 0. The launch
    // velocity is kept and the shot comes down by itself.
    EXPECT_DOUBLE_EQ(still->velocity.y, 10.0);
    EXPECT_LT(FramesUntilOver(still), 60);
}

// ---- Pool reuse, voices and changes ----

TEST_F(ProjectileTest, TimersOfAnEarlierUseDoNotActOnTheNext) {
    auto homing = Config();
    homing->track = true;
    // The first use would begin homing at 0.3 s but is ended after one frame. The check further
    // down comes about 0.5 s after that launch, when a leftover timer would have fired, and well
    // before the second use's own 1.0 s.
    homing->trackDelay = 0.3;
    BattleProjectile* shot = Shoot(homing, {.velocity = {0, 0}});
    Frames(1);
    shot->Over();
    Seconds(0.2);
    ASSERT_TRUE(Pooled(shot));
    auto slow = Config();
    slow->track = true;
    slow->trackDelay = 1.0;
    BattleProjectile* again = Shoot(slow, {.velocity = {0, 0}});
    ASSERT_EQ(again, shot);
    Seconds(0.3);
    EXPECT_FALSE(again->trackReady);
    // An Over and a quick reuse: the first use's return wait does not send the second back.
    again->Over();
    // Two frames are shorter than the 0.1 s return wait, so the shot is set up again while that
    // wait is pending. Init is called directly because the pool does not hold the shot yet.
    Frames(2);
    again->Init(nullptr, CAMP::PLANT, Config(), {0, 0});
    again->Show();
    // Well past the old wait: the shot must still be out and not marked as over.
    Seconds(0.3);
    EXPECT_FALSE(Pooled(again));
    EXPECT_FALSE(again->hitOver);
}

TEST_F(ProjectileTest, OneSplashVoicePerName) {
    auto pea = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/Pea");
    BattleProjectile* a = Shoot(pea, {.velocity = {0, 0}});
    // Splashes are made directly, without ending the shots, so two follow each other with the same
    // voice name.
    a->ParticlesCreate();
    game::AudioPlayerMember* firstVoice = audio->MemberCheckGet("Pea");
    ASSERT_TRUE(firstVoice);
    eng::Weak<game::AudioPlayerMember> first = firstVoice;
    BattleProjectile* b = Shoot(pea, {.pos = {400, 205}, .velocity = {0, 0}});
    b->ParticlesCreate();
    // The replaced voice is gone after one frame and the weak handle reads null. Splash particles
    // are not limited this way, so two of them remain.
    Frames(1);
    EXPECT_FALSE(first.Get());
    EXPECT_TRUE(audio->MemberCheckGet("Pea"));
    EXPECT_EQ(CountOnField<game::OneShotParticles>(), 2);
}

TEST_F(ProjectileTest, AChangeComponentChangesAShotOnce) {
    auto before = Config();
    auto first = Config();
    first->name = "First";
    auto second = Config();
    second->name = "Second";
    BattleProjectile* shot = Shoot(before, {.velocity = {250, 0}});
    auto* componentA = field->Make<eng::Node>("ChangeA");
    auto* componentB = field->Make<eng::Node>("ChangeB");
    shot->Change(first, componentA);
    EXPECT_EQ(shot->config, first);
    EXPECT_EQ(shot->velocity, eng::Vec2(250, 0));
    // The shot remembers which component changed it and refuses a second change from the same one,
    // even to another config. A different component is still accepted.
    shot->Change(second, componentA);
    EXPECT_EQ(shot->config, first);
    shot->Change(second, componentB);
    EXPECT_EQ(shot->config, second);
}

TEST_F(ProjectileTest, TheLookIsKeptWhileTheSceneIsTheSame) {
    auto pea = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/Pea");
    auto snow = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/SnowPea");
    BattleProjectile* shot = Shoot(pea, {.velocity = {0, 0}});
    eng::Node* look = shot->GetLookInstance();
    ASSERT_TRUE(look);
    shot->Init(nullptr, CAMP::PLANT, pea, {0, 0});
    // The same pointer means that the body was kept and not rebuilt for a repeated kind.
    EXPECT_EQ(shot->GetLookInstance(), look);
    shot->Init(nullptr, CAMP::PLANT, snow, {0, 0});
    EXPECT_NE(shot->GetLookInstance(), look);
    EXPECT_EQ(shot->GetLookInstance()->GetName(), "SnowPea");
}

// A kind's followers ride on the shot, drawn right over its sprite, and go when the kind changes.
TEST_F(ProjectileTest, FollowersAreDrawnOverTheSpriteAndGoWithTheirKind) {
    auto plain = Config();
    auto followed = Config();
    followed->followScene = {eng::ResourceLoader::LoadScene("Prefab/Projectile/Look/Pea")};
    BattleProjectile* shot = Shoot(plain, {.velocity = {0, 0}});
    ASSERT_TRUE(shot);
    // The second pass shows that the follow node can be filled again after it was emptied, with
    // one child and not two.
    for (int use = 0; use < 2; ++use) {
        shot->Init(nullptr, CAMP::PLANT, followed, {0, 0});
        eng::Node2D* follow = shot->GetFollowNode();
        ASSERT_TRUE(follow);
        // Child order is drawing order: sprite, then followers, then the hit area.
        EXPECT_EQ(follow->GetIndex(), shot->GetProjectileSprite()->GetIndex() + 1);
        EXPECT_EQ(shot->GetChild(follow->GetIndex() + 1), shot->GetHitArea());
        EXPECT_EQ(follow->position, eng::Vec2(0, 0));
        ASSERT_EQ(follow->Children().size(), 1u);
        EXPECT_EQ(follow->GetChild(0)->GetName(), "Pea");
        shot->Init(nullptr, CAMP::PLANT, plain, {0, 0});
        // The old followers are looked for one frame after the change of kind.
        Frames(1);
        EXPECT_TRUE(follow->Children().empty());
    }
}

// Shots that change kind swap bodies through the pools: each shot always wears one body of its
// kind at its own origin, however the shots stand, and a body given back is worn by the next shot
// that needs that kind rather than a new one.
TEST_F(ProjectileTest, ShotsChangingKindSwapTheirBodiesThroughThePools) {
    auto pea = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/Pea");
    auto snow = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/SnowPea");
    BattleProjectile* a = Shoot(pea, {.pos = {300, 200}, .velocity = {0, 0}});
    BattleProjectile* b = Shoot(snow, {.pos = {600, 400}, .velocity = {0, 0}});
    ASSERT_TRUE(a && b);
    // Mirrored and turned on purpose: a body that kept its global transform when moved between
    // shots would show a wrong local scale or rotation below.
    a->scale = {-1, 1};
    a->rotation = 0.5;
    const std::string peaPath = pea->projectileScene->GetPath();
    const std::string snowPath = snow->projectileScene->GetPath();
    // Counts bodies of both kinds, so one left over from the previous kind is noticed as well.
    auto bodies = [&](BattleProjectile* shot) {
        int n = 0;
        for (auto& child : shot->Children())
            if (child->GetSceneFilePath() == peaPath || child->GetSceneFilePath() == snowPath) ++n;
        return n;
    };
    eng::Weak<eng::Node> peaBody = a->GetLookInstance();
    for (int round = 0; round < 3; ++round) {
        // The shots trade kinds and trade back, so a body given up by one can be worn by the
        // other. Three rounds would let lost or doubled bodies add up.
        a->Init(nullptr, CAMP::PLANT, snow, {0, 0});
        b->Init(nullptr, CAMP::PLANT, pea, {0, 0});
        Frames(1);
        a->Init(nullptr, CAMP::PLANT, pea, {0, 0});
        b->Init(nullptr, CAMP::PLANT, snow, {0, 0});
        Frames(1);
        for (BattleProjectile* shot : {a, b}) {
            auto* body = dynamic_cast<eng::Node2D*>(shot->GetLookInstance());
            ASSERT_TRUE(body);
            EXPECT_EQ(body->GetParent(), shot);
            EXPECT_EQ(body->GetSceneFilePath(), shot == a ? peaPath : snowPath);
            EXPECT_EQ(body->position, eng::Vec2(0, 0));
            EXPECT_EQ(body->scale, eng::Vec2(1, 1));
            EXPECT_EQ(body->rotation, 0.0);
            EXPECT_TRUE(body->IsVisible());
            EXPECT_EQ(bodies(shot), 1);
        }
    }
    // The first pea body was given back and worn again, never freed.
    EXPECT_TRUE(peaBody.Get());
}

TEST_F(ProjectileTest, TheGamePoolsTheShotSceneAndItsAreasUseTheShotLayers) {
    // Uses the game's own pool scene instead of the fixture's manager, because the limit checked
    // here is set there.
    auto pools = eng::ResourceLoader::LoadScene("Core/ObjectManager")->InstantiateAs<game::ObjectManager>();
    ASSERT_TRUE(pools) << log;
    auto* added = tree->GetRoot()->AddChild(std::move(pools));
    auto pool = added->GetPool(kScene);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->maxNum, 2000);

    game::BattleProjectile* shot = Shoot(Config());
    EXPECT_EQ(shot->GetHitArea()->GetCollisionLayer(), game::CollisionLayer::SHOT);
    // Shots look for bodies and not for one another. The sweep area finds bodies too but cannot
    // itself be found by other areas.
    EXPECT_EQ(shot->GetHitArea()->GetCollisionMask(), game::CollisionLayer::BODY);
    EXPECT_FALSE(shot->GetAoeArea()->IsMonitorable());
    EXPECT_EQ(shot->GetAoeArea()->GetCollisionMask(), game::CollisionLayer::BODY);
}

}  // namespace
}  // namespace gametest

/*
 * Runs projectile events against spawned targets and checks the traces they leave: hit points,
 * timers, camp, armour and suns. Some tests call Execute on an event directly with a shot and a
 * target, which isolates that event; others put events in a shot's config and go through
 * EventExecute, so the shot's traits and the order of the event list take part. The table tests
 * spawn a new target and shot for each row, queue the leftovers for freeing and run one frame
 * before the next row.
 */
#include "game/Resource/Projectile/ProjectileEventConfig.h"

#include <gtest/gtest.h>

#include "game/Resource/Projectile/ProjectileEventArmorClearConfig.h"
#include "game/Resource/Projectile/ProjectileEventButterConfig.h"
#include "game/Resource/Projectile/ProjectileEventCharmConfig.h"
#include "game/Resource/Projectile/ProjectileEventDestroyonfig.h"
#include "game/Resource/Projectile/ProjectileEventDropSunConfig.h"
#include "game/Resource/Projectile/ProjectileEventHurtConfig.h"
#include "game/Resource/Projectile/ProjectileEventIcetrapConfig.h"
#include "game/Resource/Projectile/ProjectileEventSpeedDownConfig.h"
#include "tests/game/Prefab/Projectile/BattleProjectile/ProjectileFieldFixture.h"

namespace gametest {
namespace {

using game::BattleCharacter;
using game::BattleProjectile;

// Adds to the projectile field a builder of targets by kind and a handle on the freezing sound.
class ProjectileEventTest : public ProjectileField {
protected:
    enum class Who { ZOMBIE, NEAR_DEATH, GIANT, PLANT, TOMBSTONE };

    // Near-death and giant targets start as the same body zombie, so any difference in a row comes
    // from NearDie() or the physique alone. The switch covers every enumerator; the null after it
    // is for a value outside the enum.
    BattleCharacter* Make(Who who) {
        switch (who) {
            case Who::ZOMBIE:
                return BodyZombie();
            case Who::NEAR_DEATH: {
                game::BattleZombie* z = BodyZombie();
                z->NearDie();
                return z;
            }
            case Who::GIANT: {
                game::BattleZombie* z = BodyZombie();
                z->physique = game::BattleZombie::PHYSIQUE::HUG;
                return z;
            }
            case Who::PLANT:
                return BodyPlant();
            case Who::TOMBSTONE:
                return Spawn<game::BattleTombstone>("TestTombstone", {600, 245}, {4, 1});
        }
        return nullptr;
    }
    // Looks the sound up at each call, so a test can write Frozen()->Stop() without keeping a
    // pointer. The result can be null, which is why its user asserts it first.
    game::AudioPlayerMember* Frozen() const { return audio->MemberCheckGet("Frozen"); }
};

// Each row gives one kind of target and the result of all three events on it. A giant is not
// destroyed but loses 20 hit points, while a tombstone is left untouched by all three.
TEST_F(ProjectileEventTest, DestroyButterAndFreezeByKindOfTarget) {
    struct Row {
        const char* name;
        Who who;
        bool destroyed;
        double hpLost;
        bool buttered;
        bool frozen;
    };
    const Row rows[] = {
        {"zombie", Who::ZOMBIE, true, 0.0, true, true},
        {"zombie near death", Who::NEAR_DEATH, true, 0.0, false, false},
        {"giant", Who::GIANT, false, 20.0, true, true},
        {"plant", Who::PLANT, true, 0.0, true, true},
        {"tombstone", Who::TOMBSTONE, false, 0.0, false, false},
    };
    game::ProjectileEventDestroyonfig destroy;
    game::ProjectileEventButterConfig butter;
    game::ProjectileEventIcetrapConfig icetrap;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BattleCharacter* target = Make(row.who);
        BattleProjectile* shot = Shoot(Config());
        // Taken before any event runs, so hpLost covers butter, icetrap and destroy together. For
        // the giant the difference must be 20, for the others 0.
        double hp = target->instance->hp;
        // Butter and icetrap come before destroy, because destroy ends most of these targets and
        // their timers could then no longer be judged.
        butter.Execute(shot, nullptr, target, false);
        icetrap.Execute(shot, nullptr, target, false);
        // The pointer is tested before the timer is asked, so a target without such a timer counts
        // as not buttered instead of crashing the test. The frozen check below works the same way.
        EXPECT_EQ(target->butterTimer.Get() && !target->butterTimer->IsStopped(), row.buttered);
        EXPECT_EQ(target->frazeTimer.Get() && !target->frazeTimer->IsStopped(), row.frozen);
        destroy.Execute(shot, nullptr, target, false);
        EXPECT_EQ(target->IsDestroyed(), row.destroyed);
        EXPECT_DOUBLE_EQ(hp - target->instance->hp, row.hpLost);
        shot->QueueFree();
        // Only a target that the destroy event spared still has to be removed by hand, here the
        // giant and the tombstone.
        if (!row.destroyed) target->QueueFree();
        Frames(1);
    }
}

// The last argument of Execute tells a sweep target from the one struck directly. The direct hit
// takes the full 50, so 270 becomes 220; the sweep hit takes 50 * 0.3 = 15, so 220 becomes 205.
TEST_F(ProjectileEventTest, TheHurtEventDealsTheSplashShareToSweepTargets) {
    auto hurt = std::make_shared<game::ProjectileEventHurtConfig>();
    hurt->num = 50.0;
    auto config = Config(hurt);
    config->aoePercentage = 0.3;
    game::BattleZombie* zombie = BodyZombie();
    BattleProjectile* shot = Shoot(config);
    hurt->Execute(shot, nullptr, zombie, false);
    EXPECT_DOUBLE_EQ(BodyHp(zombie), 220.0);
    hurt->Execute(shot, nullptr, zombie, true);
    EXPECT_DOUBLE_EQ(BodyHp(zombie), 205.0);
}

// The screen starts at 1100 and the body at 270, and a hit is worth 20. A plain shot gives 1080
// and 270, while a penetrating one charges both and gives 1080 and 250. Breaking front armour
// cancels the pass-through even though penetrate is set.
TEST_F(ProjectileEventTest, TheHurtEventPassesTheShotsTraitsToTheHitPointModel) {
    struct Row {
        const char* name;
        bool targeHead, penetrate, breakFront;
        double screenHp, bodyHp;
    };
    const Row rows[] = {
        {"plain: the screen takes it", false, false, false, 1080.0, 270.0},
        {"head shot: past the screen", true, false, false, 1100.0, 250.0},
        {"penetrating: the screen is hit but lets it through", false, true, false, 1080.0, 250.0},
        {"penetrating, breaking front armour: the screen takes it", false, true, true, 1080.0, 270.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* zombie = Spawn<game::BattleZombie>("TestScreenZombie", {700, 245}, {-1, 1});
        auto config = Config(std::make_shared<game::ProjectileEventHurtConfig>());
        config->targeHead = row.targeHead;
        config->penetrate = row.penetrate;
        config->penetrateBreakFrontArmor = row.breakFront;
        BattleProjectile* shot = Shoot(config);
        shot->EventExecute(zombie);
        // Guards the index below, and shows that a screen which lost 20 points stays in the armour
        // list.
        ASSERT_EQ(zombie->instance->armorList.size(), 1u);
        EXPECT_DOUBLE_EQ(zombie->instance->armorList[0]->hp, row.screenHp);
        EXPECT_DOUBLE_EQ(BodyHp(zombie), row.bodyHp);
        shot->QueueFree();
        zombie->QueueFree();
        Frames(1);
    }
    // A fire shot thaws.
    game::BattleZombie* frozen = BodyZombie();
    // Starts the freeze timer for five seconds. No frame runs before the check, so only the fire
    // shot can have stopped it.
    frozen->Icetrap(5.0);
    auto fire = Config(std::make_shared<game::ProjectileEventHurtConfig>());
    fire->type = game::ProjectileSingleConfig::TYPE::FIRE;
    Shoot(fire)->EventExecute(frozen);
    EXPECT_TRUE(frozen->frazeTimer->IsStopped());
}

// The slow event with frontBlock looks at what the latest damage did, so the result depends on
// which event ran before it in the same shot.
TEST_F(ProjectileEventTest, TheFrontBlockRuleJudgesByTheLatestDamage) {
    // Hurt then slow: a plain shot's slow is blocked by the screen it just struck, a penetrating
    // one's is not; a slow without front block always holds.
    struct Row {
        const char* name;
        bool penetrate;
        bool frontBlock;
        bool slowFirst;
        bool slowed;
    };
    const Row rows[] = {
        {"plain, hurt first", false, true, false, false},
        {"penetrating, hurt first", true, true, false, true},
        {"no front block", false, false, false, true},
        {"slow before any hurt", false, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* zombie = Spawn<game::BattleZombie>("TestScreenZombie", {700, 245}, {-1, 1});
        Body(zombie);
        auto slow = std::make_shared<game::ProjectileEventSpeedDownConfig>();
        slow->frontBlock = row.frontBlock;
        auto hurt = std::make_shared<game::ProjectileEventHurtConfig>();
        auto config = Config();
        config->penetrate = row.penetrate;
        // The list order is the order of execution. With slow first there is no earlier damage to
        // judge by, so even a plain shot with frontBlock slows the zombie.
        if (row.slowFirst) {
            config->event = {slow, hurt};
        } else {
            config->event = {hurt, slow};
        }
        BattleProjectile* shot = Shoot(config);
        shot->EventExecute(zombie);
        EXPECT_EQ(!zombie->speedDownTimer->IsStopped(), row.slowed);
        shot->QueueFree();
        zombie->QueueFree();
        Frames(1);
    }
}

// The sound follows the start of a timer, not the call of the event. Stop() comes before a check
// wherever the sound was playing, so that IsPlaying() speaks only of the latest Execute.
TEST_F(ProjectileEventTest, TheFreezingSoundPlaysOnlyWhenATimerStarts) {
    game::BattleZombie* zombie = BodyZombie();
    game::BattleZombie* nearDeath = BodyZombie({800, 245});
    nearDeath->NearDie();
    BattleProjectile* shot = Shoot(Config());
    ASSERT_TRUE(Frozen());
    game::ProjectileEventSpeedDownConfig slow;
    slow.Execute(shot, nullptr, zombie, false);
    EXPECT_TRUE(Frozen()->IsPlaying());
    Frozen()->Stop();
    slow.Execute(shot, nullptr, zombie, false);  // already slowed
    EXPECT_FALSE(Frozen()->IsPlaying());
    game::ProjectileEventIcetrapConfig freeze;
    freeze.Execute(shot, nullptr, nearDeath, false);  // skipped
    EXPECT_FALSE(Frozen()->IsPlaying());
    // The zombie is healthy here, so the silence comes from this flag and not from the near-death
    // skip tested just above.
    zombie->instance->canFraze = false;
    freeze.Execute(shot, nullptr, zombie, false);  // the timer does not start
    EXPECT_FALSE(Frozen()->IsPlaying());
    zombie->instance->canFraze = true;
    freeze.Execute(shot, nullptr, zombie, false);
    EXPECT_TRUE(Frozen()->IsPlaying());
    // The slow event does not skip a zombie near death.
    Frozen()->Stop();
    slow.Execute(shot, nullptr, nearDeath, false);
    EXPECT_TRUE(Frozen()->IsPlaying());
}

// The seed fixes the random draws, so the outcome of the chance events is the same on every run.
TEST_F(ProjectileEventTest, ChanceEventsArmourAndSun) {
    tree->GetRandom().Seed(5);
    BattleProjectile* shot = Shoot(Config());
    game::ProjectileEventCharmConfig never;
    // At -1 the charm does not take, while the default percentage used below charms the same
    // zombie.
    never.percentage = -1.0;
    game::ProjectileEventCharmConfig always;
    game::BattleZombie* zombie = Zombie({700, 245}, {-1, 1});
    never.Execute(shot, nullptr, zombie, false);
    EXPECT_FALSE(zombie->charm);
    always.Execute(shot, nullptr, zombie, true);
    EXPECT_TRUE(zombie->charm);
    // Charming sets the flag and also moves the zombie to the plants' camp; both must change
    // together.
    EXPECT_EQ(zombie->camp, BattleCharacter::CAMP::PLANT);

    game::ProjectileEventArmorClearConfig clear;
    game::BattleZombie* coned = Zombie({750, 245}, {-1, 1});
    clear.Execute(shot, nullptr, coned, true);
    EXPECT_TRUE(coned->instance->armorList.empty());

    // isDieDrop: nothing from the living, then once per death.
    game::ProjectileEventDropSunConfig drop;
    drop.isDieDrop = true;
    drop.num = 25.0;
    game::BattleZombie* victim = BodyZombie({800, 245});
    drop.Execute(shot, nullptr, victim, false);
    EXPECT_TRUE(Suns().empty());
    // The flag is set by hand, so the zombie counts as dead while the object stays in place for
    // further calls.
    victim->instance->die = true;
    drop.Execute(shot, nullptr, victim, false);
    drop.Execute(shot, nullptr, victim, false);
    // The exact list shows two things at once: the sun is worth the configured 25, and the second
    // call on the same dead zombie added nothing.
    EXPECT_EQ(SunWorths(), std::vector<int>{25});
    game::ProjectileEventDropSunConfig plain;
    plain.Execute(shot, nullptr, victim, false);
    // One sun is left from the death drop and one is new. Without isDieDrop the event is not held
    // back by the drop this zombie already gave.
    EXPECT_EQ(Suns().size(), 2u);
}

}  // namespace
}  // namespace gametest

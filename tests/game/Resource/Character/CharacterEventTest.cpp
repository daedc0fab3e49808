/*
 * Checks the events that act on a battle character: destroying, hurting, charming, dropping sun,
 * changing animation speed and applying status effects. Some events are loaded from records, alone
 * or in a list of base events, and others are built in place with their fields set. Execute
 * applies an event once, while ExecuteDPS takes a time step and is meant for calls per frame.
 * Results are read from the target's live instance, timers, sprite group and flags, so most cases
 * use a newly spawned target to keep earlier effects out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassDB.h"

#include "game/Resource/Character/CharacterEventAnimeSpeedChangeConfig.h"
#include "game/Resource/Character/CharacterEventArmorClearConfig.h"
#include "game/Resource/Character/CharacterEventButterConfig.h"
#include "game/Resource/Character/CharacterEventCharmConfig.h"
#include "game/Resource/Character/CharacterEventDestroyConfig.h"
#include "game/Resource/Character/CharacterEventDropSunConfig.h"
#include "game/Resource/Character/CharacterEventHurtConfig.h"
#include "game/Resource/Character/CharacterEventIcetrapConfig.h"
#include "game/Resource/Character/CharacterEventSpeenDownConfig.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {

/// A record holding a list of base events, as the range-effect components do.
class CharacterEventList : public eng::Resource {
    // Ties the class to the engine's class system. The registration below gives it the name that
    // records use.
    ENG_CLASS(CharacterEventList, eng::Resource)
public:
    // Elements are held by base pointer, so each can be a different kind of event and a
    // dynamic_cast is needed to reach its own fields.
    std::vector<std::shared_ptr<game::CharacterEventConfig>> events;
};

}  // namespace gametest

// Stands outside the gametest namespaces, hence the qualified class name. ENG_PROP makes the list
// loadable under the key "events".
ENG_REGISTER(gametest::CharacterEventList, "TestCharacterEventList") {
    ENG_PROP(events);
}

namespace gametest {
namespace {

using game::BattleCharacter;
using DESTORYTYPE = game::CharacterEventDestroyConfig::DESTORYTYPE;
using EFFECTTYPE = game::CharacterEventHurtConfig::EFFECTTYPE;

// Builds a path under the test data directory, LD_TEST_DATA, without a file extension.
std::string EventPath(const std::string& name) {
    return std::string(LD_TEST_DATA) + "/game/characters/Events/" + name;
}

class CharacterEventTest : public BattleField {
protected:
    // Targets that destruction treats differently. GIANT, CAR and HUGE_PLANT are the ordinary
    // zombie and plant with only their physique changed.
    enum class Kind { ZOMBIE, GIANT, CAR, PLANT, HUGE_PLANT, TOMBSTONE };
    // Spawns a new character on each call. The tree owns it, so callers release it with QueueFree
    // and never delete it.
    BattleCharacter* Make(Kind kind) {
        switch (kind) {
            case Kind::ZOMBIE:
                return Zombie();
            case Kind::GIANT: {
                auto* z = Zombie();
                z->physique = game::BattleZombie::PHYSIQUE::HUG;
                return z;
            }
            case Kind::CAR: {
                auto* z = Zombie();
                z->physique = game::BattleZombie::PHYSIQUE::CAR;
                return z;
            }
            case Kind::PLANT:
                return Plant();
            case Kind::HUGE_PLANT: {
                auto* p = Plant();
                p->physique = game::BattlePlant::PHYSIQUE::HUG;
                return p;
            }
            case Kind::TOMBSTONE:
                return Spawn<game::BattleTombstone>("TestTombstone", {656, 245}, {4, 1});
        }
        // Reached only for a value outside the enum, since each case above returns.
        return nullptr;
    }
    // What the body lost, armour left aside.
    static double BodyLoss(BattleCharacter* c) { return c->instance->hpMax - c->instance->hp; }
};

TEST_F(CharacterEventTest, RecordsLoadWithTheirOwnTypeFieldAndReportBadOnes) {
    auto crush = eng::ResourceLoader::Load<game::CharacterEventDestroyConfig>(EventPath("Crush"));
    ASSERT_TRUE(crush) << log;
    EXPECT_EQ(crush->type, DESTORYTYPE::FLASTER);
    EXPECT_DOUBLE_EQ(crush->num, 1500.0);
    // Loaded through the base type, so the cast below proves that the record itself chose the hurt
    // event.
    auto burn = eng::ResourceLoader::Load<game::CharacterEventConfig>(EventPath("BurnList"));
    auto* hurt = dynamic_cast<game::CharacterEventHurtConfig*>(burn.get());
    ASSERT_TRUE(hurt) << log;
    EXPECT_EQ(hurt->effect, EFFECTTYPE::FIRE);
    for (const char* bad : {"BadEffect", "BadMethod"}) {
        log.clear();
        EXPECT_FALSE(eng::ResourceLoader::Load<game::CharacterEventConfig>(EventPath(bad)));
        EXPECT_NE(log.find(bad), std::string::npos) << log;
        // One loop serves both records, so either field name is accepted here. The check before it
        // ties the message to the right file.
        EXPECT_TRUE(log.find("'effect'") != std::string::npos || log.find("'method'") != std::string::npos)
            << log;
    }
}

// "class" picks the member of the family; "type" is the destruction event's own field.
TEST_F(CharacterEventTest, ListOfBaseEventsHoldsEachMemberWithItsOwnFields) {
    auto list = eng::ResourceLoader::Load<CharacterEventList>(EventPath("CrushList"));
    ASSERT_TRUE(list) << log;
    // Asserted because the entries are indexed below.
    ASSERT_EQ(list->events.size(), 3u);
    auto* crush = dynamic_cast<game::CharacterEventDestroyConfig*>(list->events[0].get());
    ASSERT_TRUE(crush);
    EXPECT_EQ(crush->type, DESTORYTYPE::FLASTER);
    EXPECT_DOUBLE_EQ(crush->num, 1500.0);
    auto* burn = dynamic_cast<game::CharacterEventHurtConfig*>(list->events[1].get());
    ASSERT_TRUE(burn);
    EXPECT_EQ(burn->effect, EFFECTTYPE::FIRE);
    EXPECT_DOUBLE_EQ(burn->num, 20.0);
    auto* plain = dynamic_cast<game::CharacterEventDestroyConfig*>(list->events[2].get());
    ASSERT_TRUE(plain);
    // The third entry is also a destruction event but has the default type, so the first entry's
    // FLASTER must not carry over to it.
    EXPECT_EQ(plain->type, DESTORYTYPE::DEFAULT);

    // A member without a field of that name refuses it.
    log.clear();
    EXPECT_FALSE(eng::ResourceLoader::Load<game::CharacterEventConfig>(EventPath("BadHurtType")));
    EXPECT_NE(log.find("BadHurtType"), std::string::npos) << log;
    EXPECT_NE(log.find("type"), std::string::npos) << log;
}

// Ordinary targets are destroyed in the manner of the type, huge ones and vehicles are hurt by num
// instead, and a tombstone is left alone.
TEST_F(CharacterEventTest, DestructionByPhysiqueAndKind) {
    struct Case {
        const char* what;
        Kind kind;
        DESTORYTYPE type;
        // At most one of these is true per row. Removal is immediate, while squashing and burning
        // leave the character on the field for a while.
        bool destroyed, squashing, burning;
        double bodyLoss;
    };
    // For example, FIRE on an ordinary zombie gives burning and no body loss, but on a giant it
    // gives no burning and a loss of 100, which is event.num.
    const Case cases[] = {
        {"zombie removed", Kind::ZOMBIE, DESTORYTYPE::DEFAULT, true, false, false, 0},
        {"zombie pressed", Kind::ZOMBIE, DESTORYTYPE::PRESS, true, false, false, 0},
        {"zombie squashed", Kind::ZOMBIE, DESTORYTYPE::FLASTER, false, true, false, 0},
        {"zombie burnt", Kind::ZOMBIE, DESTORYTYPE::FIRE, false, false, true, 0},
        {"giant burnt", Kind::GIANT, DESTORYTYPE::FIRE, false, false, false, 100},
        {"vehicle squashed", Kind::CAR, DESTORYTYPE::FLASTER, false, false, false, 100},
        {"plant squashed", Kind::PLANT, DESTORYTYPE::FLASTER, false, true, false, 0},
        {"huge plant", Kind::HUGE_PLANT, DESTORYTYPE::DEFAULT, false, false, false, 100},
        {"tombstone", Kind::TOMBSTONE, DESTORYTYPE::DEFAULT, false, false, false, 0},
    };
    for (const Case& c : cases) {
        game::CharacterEventDestroyConfig event;
        event.type = c.type;
        event.num = 100.0;
        BattleCharacter* target = Make(c.kind);
        // Armour off, so a huge character's hurt shows on its body.
        target->instance->armorList.clear();
        event.Execute(target);
        EXPECT_EQ(target->IsDestroyed(), c.destroyed) << c.what;
        // A squashed character is in its destroying state with its sprite flattened to a y scale
        // of 0.2. Both are required, since the state alone would not tell how it is dying.
        EXPECT_EQ(target->IsDestroying() && target->spriteGroup->scale.y == 0.2, c.squashing) << c.what;
        EXPECT_EQ(target->spriteGroup->GetShaderParameter("ash") == eng::Value(true), c.burning) << c.what;
        EXPECT_DOUBLE_EQ(BodyLoss(target), c.bodyLoss) << c.what;
        // Targets that survived are released here. The others are already on their way out.
        if (!target->IsDestroyed() && !target->IsDestroying()) target->QueueFree();
    }
}

TEST_F(CharacterEventTest, DestructionPerFrameDestroysAtOnceAndHurtsTheHugeBySeconds) {
    game::CharacterEventDestroyConfig event;
    event.type = DESTORYTYPE::FLASTER;
    event.num = 1500.0;
    BattleCharacter* zombie = Make(Kind::ZOMBIE);
    // A step of 0.001 would be only 1.5 points of damage if num were scaled, yet the zombie is
    // destroyed: for ordinary targets the time step does not matter.
    event.ExecuteDPS(zombie, 0.001);
    EXPECT_TRUE(zombie->IsDestroying());
    BattleCharacter* giant = Make(Kind::GIANT);
    giant->instance->armorList.clear();
    event.ExecuteDPS(giant, 0.1);
    // For the giant, num is a rate per second: 1500 * 0.1 = 150.
    EXPECT_DOUBLE_EQ(BodyLoss(giant), 150.0);
    EXPECT_FALSE(giant->IsDestroying());
}

// The effect needs hit points below zero. With 20 damage, 10 points end at -10 and burn, while 20
// points end at exactly 0 and do not.
TEST_F(CharacterEventTest, HurtEffectsShowOnlyWhenTheHitKillsWithDamageToSpare) {
    struct Case {
        const char* what;
        EFFECTTYPE effect;
        double hp;
        bool squashing, burning;
        // May be negative, because hit points are not clamped at zero.
        double hpAfter;
    };
    const Case cases[] = {
        {"fire survives", EFFECTTYPE::FIRE, 100, false, false, 80},
        {"fire kills", EFFECTTYPE::FIRE, 10, false, true, -10},
        {"fire leaves exactly 0", EFFECTTYPE::FIRE, 20, false, false, 0},
        {"squash kills", EFFECTTYPE::FLASTER, 10, true, false, -10},
        {"plain kills", EFFECTTYPE::DEFAULT, 10, false, false, -10},
    };
    for (const Case& c : cases) {
        game::CharacterEventHurtConfig event;
        event.effect = c.effect;
        event.num = 20.0;
        game::BattleZombie* zombie = Zombie();
        // Without armour the whole hit lands on the body, which the exact hit points in the table
        // rely on.
        zombie->instance->armorList.clear();
        zombie->instance->hp = c.hp;
        // Both cold timers are started before the hit, so that a stopped timer afterwards means
        // the hit ended it.
        zombie->Icetrap(5.0);
        zombie->SpeedDown(5.0);
        event.Execute(zombie);
        EXPECT_DOUBLE_EQ(zombie->instance->hp, c.hpAfter) << c.what;
        EXPECT_EQ(zombie->IsDestroying() && zombie->spriteGroup->scale.y == 0.2, c.squashing) << c.what;
        EXPECT_EQ(zombie->spriteGroup->GetShaderParameter("ash") == eng::Value(true), c.burning) << c.what;
        // Burning to ash ends the cold; anything else leaves it.
        EXPECT_EQ(zombie->frazeTimer->IsStopped(), c.burning) << c.what;
        EXPECT_EQ(zombie->speedDownTimer->IsStopped(), c.burning) << c.what;
        zombie->QueueFree();
    }
}

TEST_F(CharacterEventTest, HurtSparesTheInvincibleAndIsSilent) {
    game::CharacterEventHurtConfig event;
    event.effect = EFFECTTYPE::FLASTER;
    event.num = 100000.0;
    game::BattlePlant* plant = Plant();
    // This mode also blocks event damage, although the hit would far exceed the plant's 300
    // points.
    plant->processMode = BattleCharacter::PROCESS::INVINCIBLE_BULLET;
    event.Execute(plant);
    EXPECT_DOUBLE_EQ(plant->instance->hp, 300.0);
    EXPECT_FALSE(plant->IsDestroying());
    game::BattlePlant* loud = Plant();
    // Given a real hit sound, so that the silence checked below is not just the lack of one.
    loud->hitAudio = eng::AudioStream::Load(BattleCharacter::kLimbsPopSound);
    // Counted before the hit, because other sounds may already be in the group.
    size_t before = audio->audioMemberDictionary["Sfx"].size();
    event.num = 20.0;
    event.ExecuteDPS(loud, 0.5);
    // 20 per second for 0.5 seconds takes 10 of the 300 points.
    EXPECT_DOUBLE_EQ(loud->instance->hp, 290.0);
    EXPECT_EQ(audio->audioMemberDictionary["Sfx"].size(), before);
}

TEST_F(CharacterEventTest, CharmByPercentageOverASeededRun) {
    // A fixed seed makes the run repeatable, so the limits below cannot fail by chance from one
    // run to the next.
    tree->GetRandom().Seed(7);
    game::CharacterEventCharmConfig quarter;
    quarter.percentage = 0.25;
    int charmed = 0;
    for (int i = 0; i < 400; ++i) {
        game::BattleZombie* zombie = Zombie();
        quarter.Execute(zombie);
        if (zombie->charm) ++charmed;
        zombie->QueueFree();
    }
    // 400 tries at 0.25 give 100 on average with a standard deviation of about 8.7, so 70 to 130
    // leaves more than three deviations on either side.
    EXPECT_GT(charmed, 70);
    EXPECT_LT(charmed, 130);
    // Left at its default percentage, which charms the zombie at the first try.
    game::CharacterEventCharmConfig always;
    game::BattleZombie* zombie = Zombie();
    always.Execute(zombie);
    EXPECT_TRUE(zombie->charm);
    game::BattleZombie* stubborn = Zombie();
    // The character's own permission wins over an event that would otherwise succeed.
    stubborn->instance->canCharm = false;
    always.Execute(stubborn);
    EXPECT_FALSE(stubborn->charm);
}

TEST_F(CharacterEventTest, DropSunOnlyFromTheDeadWhenAskedTo) {
    game::CharacterEventDropSunConfig event;
    event.isDieDrop = true;
    game::BattleZombie* zombie = Zombie();
    event.Execute(zombie);
    EXPECT_TRUE(Suns().empty());
    // Only the flag is set, with no killing hit, so the drop depends on instance->die and nothing
    // else.
    zombie->instance->die = true;
    event.Execute(zombie);
    // num was not set, so 25 is the event's default worth.
    EXPECT_EQ(SunWorths(), std::vector<int>{25});
    event.isDieDrop = false;
    event.num = 60.0;
    // With isDieDrop off, a living plant drops sun too. The first sun is still on the field, so
    // both worths are listed.
    event.Execute(Plant());
    EXPECT_EQ(SunWorths(), (std::vector<int>{25, 60}));
}

TEST_F(CharacterEventTest, AnimationSpeedChangeLastsUntilTheNextFrame) {
    game::BattleZombie* zombie = Zombie();
    // Lets one frame pass first, so the zombie has been updated once before its scale is changed.
    Frames(1);
    game::CharacterEventAnimeSpeedChangeConfig stop;
    stop.method = game::CharacterEventAnimeSpeedChangeConfig::METHOD::MULTIPLY;
    stop.num = 0.0;
    stop.Execute(zombie);
    EXPECT_DOUBLE_EQ(zombie->animeScale, 0.0);
    game::CharacterEventAnimeSpeedChangeConfig add;
    add.num = 0.5;
    // The default method adds to the current scale: 0 + 0.5 = 0.5. Had it started from the normal
    // 1.0, the result would be 1.5.
    add.Execute(zombie);
    EXPECT_DOUBLE_EQ(zombie->animeScale, 0.5);
    // One frame brings the scale back to 1.0, so a lasting change has to be applied again each
    // frame.
    Frames(1);
    EXPECT_DOUBLE_EQ(zombie->animeScale, 1.0);
}

TEST_F(CharacterEventTest, StatusEventsGoThroughTheCharactersOwnRules) {
    game::BattleZombie* zombie = Zombie();
    game::CharacterEventIcetrapConfig ice;
    ice.speedDownTime = 2.0;
    ice.Execute(zombie);
    // No frame runs between the event and the check, so the timer still holds its full time and
    // the tolerance only covers rounding.
    EXPECT_NEAR(zombie->frazeTimer->GetTimeLeft(), 6.0, 1e-9);
    game::CharacterEventButterConfig butter;
    butter.Execute(zombie);
    EXPECT_NEAR(zombie->butterTimer->GetTimeLeft(), 8.0, 1e-9);
    game::CharacterEventSpeenDownConfig slow;
    slow.Execute(zombie);
    EXPECT_NEAR(zombie->speedDownTimer->GetTimeLeft(), 6.0, 1e-9);
    game::CharacterEventArmorClearConfig strip;
    strip.Execute(zombie);
    // The other tests clear the armour list by hand. Here the event itself must empty it.
    EXPECT_TRUE(zombie->instance->armorList.empty());
    // A new zombie, because the first one's timers are already running and could not show that the
    // events were refused.
    game::BattleZombie* invincible = Zombie();
    invincible->processMode = BattleCharacter::PROCESS::INVINCIBLE;
    ice.Execute(invincible);
    butter.Execute(invincible);
    slow.Execute(invincible);
    EXPECT_TRUE(invincible->frazeTimer->IsStopped() && invincible->butterTimer->IsStopped() &&
                invincible->speedDownTimer->IsStopped());
    // The per-frame form of a once-only event does nothing.
    game::BattleZombie* other = Zombie();
    // Uses a target that accepts the ice event through Execute, so a stopped timer here is due to
    // the per-frame form alone.
    ice.ExecuteDPS(other, 0.1);
    EXPECT_TRUE(other->frazeTimer->IsStopped());
}

}  // namespace
}  // namespace gametest

/*
 * Loads character, armour and break part records from test data and checks three things: values
 * and defaults arrive in the right fields, permission flags carry over to a live
 * CharacterInstance, and bad records are refused with a useful message. Records come through
 * ResourceLoader::Load, which returns null on failure and leaves its report in the fixture's log.
 */
#include <gtest/gtest.h>

#include "engine/resource/ResourceLoader.h"
#include "game/Resource/Character/BreakPartConfig.h"
#include "game/Resource/Character/ZombieConfig.h"
#include "game/Script/Character/CharacterInstance.h"
#include "tests/game/support/TestDataRoot.h"

using namespace game;
using eng::ResourceLoader;

namespace {

// Gives this suite a name of its own. The data root and the log come from the base.
class CharacterConfigLoad : public gametest::TestDataRoot {};

TEST_F(CharacterConfigLoad, ReadsFieldsDefaultsAndArmourInlineOrByPath) {
    // Asked for as the base type, yet the object made is a ZombieConfig, as the next check shows.
    auto z = ResourceLoader::Load<CharacterConfig>("game/Character/ZombieScreendoor");
    ASSERT_TRUE(z) << log;
    EXPECT_TRUE(z->IsClass("ZombieConfig"));
    EXPECT_DOUBLE_EQ(z->initHp, 270.0);
    EXPECT_EQ(z->breakPoint, (std::vector<double>{180, 90}));
    EXPECT_DOUBLE_EQ(z->maxHurt, 100000.0);
    EXPECT_TRUE(z->canMove);
    EXPECT_TRUE(z->canAsh);
    // Asserted, not just expected, because the lines below index both pieces.
    ASSERT_EQ(z->armorlist.size(), 2u);
    EXPECT_EQ(z->armorlist[0]->name, "Screendoor");
    EXPECT_EQ(z->armorlist[0]->type, ArmorConfig::ARMORTYPE::FRONT);
    EXPECT_DOUBLE_EQ(z->armorlist[0]->maxHurt, 400.0);
    EXPECT_EQ(z->armorlist[1]->type, ArmorConfig::ARMORTYPE::BODY);
    // A piece named by path is the cached record itself.
    EXPECT_EQ(z->armorlist[1], ResourceLoader::Load<ArmorConfig>("game/Character/ArmorCone"));

    auto part = ResourceLoader::Load<BreakPartConfig>("game/Character/BreakPartArm");
    ASSERT_TRUE(part) << log;
    EXPECT_EQ(part->name, "Arm");
    EXPECT_EQ(part->anime, BreakPartConfig::ANIMETYPE::DROP);
}

// Each permission flag is read into its own field and copied onto the live instance; the record
// flips every one from its default, so a crossed wire shows. Unset fields keep their defaults.
TEST_F(CharacterConfigLoad, EveryPermissionFlagReachesTheInstanceAndUnsetFieldsKeepDefaults) {
    auto p = ResourceLoader::Load<CharacterConfig>("game/Character/PlantFlagsFlipped");
    ASSERT_TRUE(p) << log;
    EXPECT_TRUE(p->IsClass("PlantConfig"));
    // Init builds the live state from the record. Both are compared below, so a failure tells a
    // loading error from a copying error.
    CharacterInstance inst;
    inst.Init(p);
    // Member pointers let one loop check the same flag on both classes, and the name tells which
    // one failed.
    struct Flag {
        const char* name;
        bool CharacterConfig::*record;
        bool CharacterInstance::*live;
        // The value written in the record: false for all but canMove.
        bool loaded;
    };
    for (Flag f :
         {Flag{"canControl", &CharacterConfig::canControl, &CharacterInstance::canControl, false},
          Flag{"canCharm", &CharacterConfig::canCharm, &CharacterInstance::canCharm, false},
          Flag{"canButter", &CharacterConfig::canButter, &CharacterInstance::canButter, false},
          Flag{"canFraze", &CharacterConfig::canFraze, &CharacterInstance::canFraze, false},
          Flag{"canSpeedDown", &CharacterConfig::canSpeedDown, &CharacterInstance::canSpeedDown, false},
          Flag{"canMove", &CharacterConfig::canMove, &CharacterInstance::canMove, true},
          Flag{"canCover", &CharacterConfig::canCover, &CharacterInstance::canCover, false},
          Flag{"canRecordNum", &CharacterConfig::canRecordNum, &CharacterInstance::canRecordNum, false},
          Flag{"canAsh", &CharacterConfig::canAsh, &CharacterInstance::canAsh, false}}) {
        EXPECT_EQ((*p).*f.record, f.loaded) << f.name;
        EXPECT_EQ(inst.*f.live, f.loaded) << f.name;
    }
    EXPECT_DOUBLE_EQ(p->initHp, 300.0);
    EXPECT_TRUE(p->breakPoint.empty());
    EXPECT_DOUBLE_EQ(p->maxHurt, 100000.0);
    ASSERT_EQ(p->armorlist.size(), 1u);
    const ArmorConfig& a = *p->armorlist[0];
    EXPECT_EQ(a.type, ArmorConfig::ARMORTYPE::BODY);
    EXPECT_DOUBLE_EQ(a.initHp, 370.0);
    EXPECT_TRUE(a.breakPoint.empty());
    EXPECT_FALSE(a.hitAudioStream);
    EXPECT_DOUBLE_EQ(a.maxHurt, 100000000.0);
    EXPECT_FALSE(a.penetrateDefend);
    EXPECT_DOUBLE_EQ(inst.hpMax, 300.0);
    // The armour's own 370 must arrive beside the body's 300, so the two hit point values cannot
    // be swapped unnoticed.
    EXPECT_DOUBLE_EQ(inst.armorList[0]->hp, 370.0);
}

// List entries are named by index, as in 'armorlist[0].type', so a designer can find the faulty
// piece.
TEST_F(CharacterConfigLoad, BadRecordsFailNamingFileAndField) {
    struct Bad {
        const char* path;
        const char* field;
    };
    for (Bad bad : {Bad{"game/Character/BadArmorKind", "'armorlist[0].type'"},
                    Bad{"game/Character/BadFieldType", "'initHp'"},
                    Bad{"game/Character/BadArmorNull", "'armorlist[0]'"}}) {
        // Cleared each round, or a message from the previous record could satisfy the checks.
        log.clear();
        EXPECT_FALSE(ResourceLoader::Load<CharacterConfig>(bad.path)) << bad.path;
        // substr(5) drops the leading "game/", so the log is searched for "Character/BadArmorKind"
        // and the like.
        EXPECT_NE(log.find(std::string(bad.path).substr(5)), std::string::npos) << log;
        EXPECT_NE(log.find(bad.field), std::string::npos) << log;
    }
}

}  // namespace

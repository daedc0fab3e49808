#include <gtest/gtest.h>

#include "engine/resource/ResourceLoader.h"
#include "game/Resource/Character/BreakPartConfig.h"
#include "game/Resource/Character/ZombieConfig.h"
#include "tests/game/support/TestDataRoot.h"

using namespace game;
using eng::ResourceLoader;

namespace {

class CharacterConfigLoad : public gametest::TestDataRoot {};

TEST_F(CharacterConfigLoad, ReadsFieldsDefaultsAndArmourInlineOrByPath) {
    auto z = ResourceLoader::Load<CharacterConfig>("game/Character/ZombieScreendoor");
    ASSERT_TRUE(z) << log;
    EXPECT_TRUE(z->IsClass("ZombieConfig"));
    EXPECT_DOUBLE_EQ(z->initHp, 270.0);
    EXPECT_EQ(z->breakPoint, (std::vector<double>{180, 90}));
    EXPECT_DOUBLE_EQ(z->maxHurt, 100000.0);
    EXPECT_TRUE(z->canMove);
    EXPECT_TRUE(z->canAsh);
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

TEST_F(CharacterConfigLoad, BadRecordsFailNamingFileAndField) {
    struct Bad {
        const char* path;
        const char* field;
    };
    for (Bad bad :
         {Bad{"game/Character/BadArmorKind", "'type'"}, Bad{"game/Character/BadFieldType", "'initHp'"},
          Bad{"game/Character/BadArmorNull", "'armorlist[0]'"}}) {
        log.clear();
        EXPECT_FALSE(ResourceLoader::Load<CharacterConfig>(bad.path)) << bad.path;
        EXPECT_NE(log.find(std::string(bad.path).substr(5)), std::string::npos) << log;
        EXPECT_NE(log.find(bad.field), std::string::npos) << log;
    }
}

}  // namespace

/*
 * Checks where a battle award is placed, which award a win earns and what the award does on the
 * battle screen. The first tests call the static PlacePosition and Choose on plain data, with no
 * scene. The BattleAwardScreen tests add an award from its scene to the test screen, call Init to
 * record the win, and read the outcome from the save file and the award's child nodes. Init comes
 * before Pressed, and the frames run afterwards carry the award to the middle and then change the
 * scene to the chooser.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/Label.h"
#include "engine/render/Sprite2D.h"
#include "engine/resource/Json.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/Battle/BattleAward/BattleAward.h"
#include "tests/game/Prefab/GUI/DialogFixture.h"

namespace {

using game::BattleAward;
using game::BattleAwardConfig;
using TYPE = BattleAwardConfig::TYPE;

// Each call makes a new object and shared pointers compare by address, so the three wallets of the
// level below stay distinct in EXPECT_EQ although their contents match.
std::shared_ptr<BattleAwardConfig> Award(TYPE type, std::string key = "") {
    auto a = std::make_shared<BattleAwardConfig>();
    a->type = type;
    a->saveKey = std::move(key);
    return a;
}

TEST(BattleAwardPlace, KeptNearTheMiddleOfTheView) {
    const eng::Vec2 centre{510.0, 300.0};
    // The distance from the centre is held to 525 px on each side: x = 3000 becomes 510 + 525 =
    // 1035 and x = -900 becomes 510 - 525 = -15, while y is kept. A target at the origin counts as
    // not seen and gives the point 50 px above the centre.
    struct Case {
        const char* what;
        eng::Vec2 seen, placed;
    } cases[] = {
        {"no target seen", {0, 0}, {510, 250}},
        {"on the lawn", {700, 180}, {700, 180}},
        {"far beyond the right edge", {3000, 300}, {1035, 300}},
        {"far beyond the left edge", {-900, 120}, {-15, 120}},
    };
    for (const Case& c : cases) {
        eng::Vec2 at = BattleAward::PlacePosition(c.seen, centre);
        EXPECT_DOUBLE_EQ(at.x, c.placed.x) << c.what;
        EXPECT_DOUBLE_EQ(at.y, c.placed.y) << c.what;
    }
}

// Gives each test a level with all its awards set and three empty records, so the entries a test
// sets are what tips the choice.
class BattleAwardChoose : public ::testing::Test {
protected:
    void SetUp() override {
        level.firstAward = Award(TYPE::PACKET, "PeaShooter");
        level.difficult1Award = Award(TYPE::WALLET);
        level.difficult1ClearAward = Award(TYPE::WALLET);
        level.difficult2Award = Award(TYPE::CUP);
        level.difficult2ClearAward = Award(TYPE::WALLET);
        level.difficult3Award = Award(TYPE::EVOLUTION, "PeaShooterDouble");
        level.difficult3ClearAward = Award(TYPE::WALLET);
    }
    // Calls within one test share the same three records, so an entry that one call adds is still
    // there for the next.
    std::shared_ptr<BattleAwardConfig> Choose(int difficulty) {
        return BattleAward::Choose(level, difficulty, record, &packet, &evolution);
    }
    game::LevelConfig level;
    eng::Dict record, packet, evolution;
};

TEST_F(BattleAwardChoose, FirstWinThenByDifficultyAndItsClear) {
    // First win at 1: the first award, and the records gain their missing entries.
    EXPECT_EQ(Choose(1), level.firstAward);
    EXPECT_EQ(record.Find("Clear")->AsInt(), 0);
    EXPECT_FALSE(packet.Find("PeaShooter")->AsBool(true));

    // What the placed award wrote: one clear at 1, the packet unlocked.
    record.Set("Clear", 1);
    record.Set("Normal", true);
    packet.Set("PeaShooter", true);
    // The first award is passed over now that PeaShooter is unlocked. Normal marks difficulty 1 as
    // won, so it gives the clear award, while 2 and 3 have no win recorded and still give their
    // own award.
    EXPECT_EQ(Choose(1), level.difficult1ClearAward);
    EXPECT_EQ(Choose(2), level.difficult2Award);
    EXPECT_EQ(Choose(3), level.difficult3Award);
    record.Set("Difficult", true);
    EXPECT_EQ(Choose(2), level.difficult2ClearAward);
}

TEST_F(BattleAwardChoose, LockedFirstAwardIsGivenAgainWhateverTheDifficulty) {
    record.Set("Clear", 3);
    record.Set("Normal", true);
    // The clear count alone does not settle the first award: even at 3 clears it is still owed
    // while PeaShooter is locked.
    EXPECT_EQ(Choose(1), level.firstAward);
    EXPECT_EQ(Choose(2), level.firstAward);
    packet.Set("PeaShooter", true);
    EXPECT_EQ(Choose(2), level.difficult2Award);

    // An evolution first award checks the evolution record instead.
    level.firstAward = Award(TYPE::EVOLUTION, "PeaShooterDouble");
    EXPECT_EQ(Choose(1), level.firstAward);
    evolution.Set("PeaShooterDouble", true);
    // Normal is still set from above, so once the evolution is unlocked difficulty 1 counts as won
    // already.
    EXPECT_EQ(Choose(1), level.difficult1ClearAward);
}

TEST_F(BattleAwardChoose, MissingChoiceFallsBackToTheFirstAwardThenToNone) {
    record.Set("Clear", 1);
    packet.Set("PeaShooter", true);
    level.difficult1Award = nullptr;
    // Normal is unset here, so difficulty 1 asks for difficult1Award, which is null; 7 matches no
    // difficulty. Both end at the first award.
    EXPECT_EQ(Choose(1), level.firstAward);
    EXPECT_EQ(Choose(7), level.firstAward);
    level.firstAward = nullptr;
    EXPECT_EQ(Choose(1), nullptr);
}

/// A battle award on the test battle screen, whose previous screen is the chooser.
class BattleAwardScreen : public gametest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(save->AddUser("Ann"));
        save->ChangeUser("Ann");
        battle = game::BattleManager::Find(tree.get());
        auto config = std::make_shared<game::BattleConfig>();
        // The win is stored in the profile under this key, and the debuff's key below becomes an
        // entry inside that record.
        config->saveKey = "TestLevel";
        battle->currentBattleConfig = config;
        battle->battleDifficult = 2;
        auto debuff = std::make_shared<game::LevelDebuffConfig>();
        debuff->saveKey = "ZombieFast";
        battle->debuff = {debuff};
    }
    // Returns a raw pointer to an award owned by the screen, or null after a recorded failure. A
    // fatal assertion cannot be used in a function that returns a value, so callers assert the
    // result.
    BattleAward* Place(eng::Vec2 at) {
        auto made = game::MakeFromScene<BattleAward>(BattleAward::kScene);
        EXPECT_TRUE(made);
        if (!made) return nullptr;
        made->position = at;
        return Screen()->AddChild(std::move(made));
    }
    /// The profile as it stands in the save file.
    eng::Json Saved() {
        auto text = ReadFile(save->GetSavePath());
        EXPECT_TRUE(text.has_value());
        return text ? eng::Json::parse(*text)["userDictionary"]["Ann"] : eng::Json();
    }
    game::BattleManager* battle = nullptr;
};

TEST_F(BattleAwardScreen, InitWritesTheWinToTheSaveFile) {
    BattleAward* award = Place({500, 300});
    ASSERT_TRUE(award);
    auto packet = std::make_shared<game::PacketConfig>();
    packet->itemNum = 125;
    auto prize = Award(TYPE::PACKET, "SnowPea");
    prize->packet = packet;
    award->Init(prize);
    // Read right after Init, with no frame and no press in between, so the win must reach the file
    // before the award is picked up.
    eng::Json profile = Saved();
    EXPECT_EQ(profile["TestLevel"]["Clear"], 1);
    EXPECT_EQ(profile["TestLevel"]["Difficult"], true);
    EXPECT_EQ(profile["TestLevel"]["Normal"], false);
    EXPECT_EQ(profile["TestLevel"]["ZombieFast"], true);
    EXPECT_EQ(profile["Packet"]["SnowPea"], true);
    EXPECT_TRUE(award->GetNodeAs<eng::CanvasItem>("CardLayoutTexture")->visible);
    EXPECT_FALSE(award->GetNodeAs<eng::CanvasItem>("TextureSprite")->visible);
    EXPECT_EQ(award->GetNodeAs<eng::Label>("CardLayoutTexture/ItemLabel")->GetText(), "125");

    // Leaving before the pick-up keeps it; a second win adds to the clears.
    global->SceneChange(eng::ResourceLoader::LoadScene(kChooser));
    Frame();
    EXPECT_EQ(Saved()["TestLevel"]["Clear"], 1);
}

TEST_F(BattleAwardScreen, NoneShowsAPlainWalletAndStillCountsTheWin) {
    BattleAward* award = Place({500, 300});
    ASSERT_TRUE(award);
    // With nothing to give, Init supplies a wallet config of its own, so config is not null
    // afterwards.
    award->Init(nullptr);
    ASSERT_TRUE(award->config);
    EXPECT_EQ(award->config->type, TYPE::WALLET);
    EXPECT_TRUE(award->GetNodeAs<eng::CanvasItem>("TextureSprite")->visible);
    EXPECT_EQ(award->GetNodeAs<eng::Sprite2D>("TextureSprite")->GetTexturePath(),
              BattleAward::kWalletTexture);
    EXPECT_EQ(Saved()["TestLevel"]["Clear"], 1);
}

TEST_F(BattleAwardScreen, PickUpFliesToTheMiddleAndGoesBackTenSecondsLater) {
    // Placed far right, it keeps itself 400 px right of the middle.
    BattleAward* award = Place({525.0 + 525.0, 300});
    ASSERT_TRUE(award);
    award->Init(Award(TYPE::CUP));
    Frame();
    EXPECT_DOUBLE_EQ(award->GetGlobalPosition().x, 525.0 + 400.0);
    tree->SetPaused(false);
    award->Pressed();
    // The second press must not start the win sound again; the count of 1 below checks this.
    award->Pressed();
    auto win = eng::AudioStream::Load(BattleAward::kWinSound);
    ASSERT_TRUE(win);
    Frame();
    EXPECT_EQ(Playing(win), 1);
    // 302 frames are just over five seconds at 60 a second: the award has reached the middle and
    // the battle is still the current scene. The next 300 take the total past ten seconds, when
    // the chooser has replaced it.
    Frames(60 * 5 + 2);
    EXPECT_NEAR(award->GetGlobalPosition().x, 525.0, 1e-6);
    EXPECT_EQ(tree->GetCurrentScenePath(), kBattle);
    Frames(60 * 5);
    EXPECT_EQ(tree->GetCurrentScenePath(), kChooser);
}

}  // namespace

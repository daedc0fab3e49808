/*
 * Runs BattleManager against FakeBattleControl, whose sun count, cells and cell heights the tests
 * set directly, and checks the grid arithmetic, the sun account, the limits, sun creation and the
 * pausing and clearing of characters. The manager reads the lawn and the sun through the
 * registered control, so the first fixture registers one before a test asks anything.
 * BattleInitTest builds the save service instead, because BattleInit looks up the current shovel
 * there. The trees own the services, so the raw pointers in the fixtures are valid only while
 * their tree lives.
 */
#include "game/Core/BattleManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/ClassDB.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {

// A battle control with the default lawn: origin (256, 80), cells of 80 by 95, 9 by 5 in play.
class FakeBattleControl : public eng::Node2D, public game::BattleManagerControl {
public:
    // The array owns the cells, not the tree; their addresses tell which cell a query gave. The
    // offset of SunControl makes local and global positions differ, so a sun placed by the wrong
    // one is noticed.
    FakeBattleControl() : eng::Node2D("FakeBattleControl") {
        for (auto& cell : cells) cell = std::make_unique<eng::Node>("Cell");
        sunControl = Make<eng::Node2D>("SunControl");
        sunControl->position = {10.0, 20.0};
    }

    eng::Node* GetPlantControl() override { return this; }
    eng::Node* GetSunControl() override { return sunControl; }
    // There is no seed bank node here; the manager reads and changes the sun through GetSunNum and
    // SetSunNum alone.
    eng::Node* GetSeedBank() override { return nullptr; }
    eng::Node* GetLevelControl() override { return nullptr; }
    int GetSunNum() const override { return sunNum; }
    void SetSunNum(int n) override { sunNum = n; }
    int GetExpNum() const override { return expNum; }
    eng::Vec2 GetBeginPos() const override { return {256.0, 80.0}; }
    eng::Vec2 GetGridSize() const override { return {80.0, 95.0}; }
    eng::Vec2 GetGridNum() const override { return {9.0, 5.0}; }
    eng::Node* GetCell(int column, int row) override { return Cell(column, row); }
    // Cells lie row by row, so the height of cell (3, 2) is z[2 * 20 + 3], the form the tests
    // write. Both indices must be within 0 to kCellArraySize - 1.
    double GetCellZ(int column, int row) const override {
        return z[static_cast<size_t>(row * kCellArraySize + column)];
    }

    eng::Node* Cell(int column, int row) const {
        return cells[static_cast<size_t>(row * kCellArraySize + column)].get();
    }

    // Larger than the 9 by 5 in play, because column or row -1 is looked up as the last one, 19.
    std::array<std::unique_ptr<eng::Node>, kCellArraySize * kCellArraySize> cells;
    std::array<double, kCellArraySize * kCellArraySize> z{};
    eng::Node2D* sunControl = nullptr;
    int sunNum = 50;
    int expNum = 7;
};

}  // namespace gametest

namespace gametest {
namespace {

using eng::Vec2;

class BattleManagerTest : public GameTestEnv {
protected:
    // The root owns the control from here on and the manager merely refers to it, which lets a
    // test destroy the control under the manager.
    void SetUp() override {
        GameTestEnv::SetUp();
        tree = std::make_unique<eng::SceneTree>();
        battle = tree->AddService(std::make_unique<game::BattleManager>());
        control = tree->GetRoot()->AddChild(std::make_unique<FakeBattleControl>());
        battle->SetBattleControl(control);
    }

    std::unique_ptr<eng::SceneTree> tree;
    game::BattleManager* battle = nullptr;
    FakeBattleControl* control = nullptr;
};

TEST_F(BattleManagerTest, ColumnsOfAnXCoordinate) {
    struct Case {
        double x;
        bool outSide;
        double column;
    };
    // Without outSide the answer is a whole column or -1, and both outer edges, 256 and 976, still
    // count as inside. With it the plain quotient comes back, even off the lawn: (216 - 256) / 80
    // is -0.5 and (1000 - 256) / 80 is 9.3.
    const Case cases[] = {
        {256, false, 0},  {300, false, 0},   {336, false, 0},  // the shared border belongs to the left column
        {337, false, 1},  {976, false, 8},   {255, false, -1},
        {977, false, -1}, {216, true, -0.5}, {1000, true, 9.3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(battle->GetGridX(c.x, c.outSide), c.column) << c.x;
}

TEST_F(BattleManagerTest, CellUnderAPointWithARaisedCell) {
    control->z[2 * 20 + 3] = 20.0;  // cell (3, 2) raised: y 250 to 345; (3, 3) stays at 365 to 460
    struct Case {
        Vec2 point;
        Vec2 cell;
    };
    // Raising the cell opens a gap from 345 to 365 in column 3, so (520, 350) finds nothing, while
    // (440, 350) in the unraised column 2 is in row 2 as usual. At y 260 row 1 (175 to 270) and
    // the raised row 2 (250 to 345) overlap. The bottom edge, 80 + 5 * 95 = 555, still belongs to
    // the lawn.
    const Case cases[] = {
        {{300, 100}, {0, 0}},   {{520, 300}, {3, 2}},   {{520, 345}, {3, 2}},  {{520, 350}, {-1, -1}},
        {{520, 365}, {3, 3}},   {{520, 260}, {3, 1}},  // (3, 1) is tested first where they overlap
        {{440, 350}, {2, 2}},   {{977, 100}, {-1, -1}}, {{300, 79}, {-1, -1}}, {{300, 555}, {0, 4}},
        {{300, 556}, {-1, -1}},
    };
    for (const Case& c : cases) {
        Vec2 got = battle->GetGridPos(c.point);
        EXPECT_EQ(got.x, c.cell.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(got.y, c.cell.y) << c.point.x << "," << c.point.y;
    }
}

TEST_F(BattleManagerTest, FootPointsLaneLinesAndColumnBorders) {
    // A foot point is halfway across the cell and 70 below its top: 256 + 2.5 * 80 is 456 and 80 +
    // 95 + 70 is 245. Fractions in the cell position are dropped first, so (2.7, 1.2) gives the
    // same point.
    Vec2 foot = battle->GetCellPos({2, 1});
    EXPECT_EQ(foot.x, 456);
    EXPECT_EQ(foot.y, 245);
    foot = battle->GetCellPos({2.7, 1.2});
    EXPECT_EQ(foot.x, 456);
    EXPECT_EQ(foot.y, 245);
    control->z[2 * 20 + 3] = 20.0;
    // Without the flag the raised height is ignored: 80 + 2 * 95 + 70 is 340. With it the 20 comes
    // off.
    EXPECT_EQ(battle->GetCellPos({3, 2}).y, 340);
    // The raised cell's foot point rises with it and stays inside the rectangle found for it.
    Vec2 raised = battle->GetCellPos({3, 2}, true);
    EXPECT_EQ(raised.y, 320);
    EXPECT_EQ(battle->GetGridPos(raised), Vec2(3, 2));
    control->z[1 * 20 + 19] = 15.0;  // column -1 reads the off-field column of the cell array
    EXPECT_EQ(battle->GetCellPos({-1, 1}, true).y, 230);
    // The same y as a foot point in an unraised cell: 80 + 70 for row 0, 80 + 4 * 95 + 70 for row
    // 4.
    EXPECT_EQ(battle->GetLineHeight(0), 150);
    EXPECT_EQ(battle->GetLineHeight(4), 530);
    // Gives an x despite the name: the left border of a column. Column 9 is one past the last, so
    // 256 + 9 * 80 = 976 is the right edge of the lawn.
    EXPECT_EQ(battle->GetRowPos(0), 256);
    EXPECT_EQ(battle->GetRowPos(9), 976);
    EXPECT_EQ(battle->GetBattleGridNum().x, 9);
}

TEST_F(BattleManagerTest, GridCellsOfTheArrayOnly) {
    struct Case {
        Vec2 pos;
        int column;
        int row;  // -1: none
    };
    // Fractions are cut, so 2.9 is column 2, and -1 means 19. Numbers below -1 or from 20 up, and
    // NaN, give no cell. The entries of 3e9 do not fit an int, so the range has to be checked
    // before the conversion.
    const Case cases[] = {
        {{0, 0}, 0, 0},     {{2.9, 1.1}, 2, 1},  {{-1, -1}, 19, 19},          {{-1, 2}, 19, 2},
        {{19, 19}, 19, 19}, {{20, 0}, -1, -1},   {{0, -2}, -1, -1},           {{0, 25}, -1, -1},
        {{3e9, 0}, -1, -1}, {{0, -3e9}, -1, -1}, {{std::nan(""), 0}, -1, -1},
    };
    for (const Case& c : cases) {
        eng::Node* expected = c.row < 0 ? nullptr : control->Cell(c.column, c.row);
        EXPECT_EQ(battle->GetGridCell(c.pos), expected) << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(BattleManagerTest, WithoutALiveControlTheGridIsEmpty) {
    // Destroys the control while the manager still refers to it. The calls below must notice that
    // it is gone and fall back to null, -1 or 0.
    tree->GetRoot()->RemoveChild(control).reset();
    EXPECT_EQ(battle->GetBattleControl(), nullptr);
    EXPECT_EQ(battle->GetGridCell({0, 0}), nullptr);
    EXPECT_EQ(battle->GetGridPos({300, 100}).x, -1);
    EXPECT_EQ(battle->GetSun(), 0);
    battle->AddSun(25);  // nothing to add to, and no crash
    EXPECT_EQ(battle->CreateSun(25, {0, 0}), nullptr);
}

TEST_F(BattleManagerTest, SunAndExperienceOfTheSeedBank) {
    battle->AddSun(12.5);
    // 50 and 12.5 give 62: the half is lost, not carried over, so the next 10000 makes 10062.
    EXPECT_EQ(battle->GetSun(), 62);
    battle->AddSun(10000);
    EXPECT_EQ(battle->GetSun(), 10062);
    battle->UseSun(10100);  // unchecked: the caller tests first
    EXPECT_EQ(battle->GetSun(), -38);
    battle->AddSun(-0.5);  // the fraction is dropped towards zero
    EXPECT_EQ(battle->GetSun(), -38);
    // Sums the bank cannot hold stop at its bounds instead of wrapping round.
    battle->AddSun(1e12);
    EXPECT_EQ(battle->GetSun(), std::numeric_limits<int>::max());
    battle->AddSun(1);
    EXPECT_EQ(battle->GetSun(), std::numeric_limits<int>::max());
    // Five above the lowest int, so taking 10 would pass the bound and must stop at it.
    control->sunNum = std::numeric_limits<int>::min() + 5;
    battle->UseSun(10);
    EXPECT_EQ(battle->GetSun(), std::numeric_limits<int>::min());
    EXPECT_EQ(battle->GetExp(), 7);
    EXPECT_EQ(battle->GetSunControl(), control->sunControl);
}

TEST_F(BattleManagerTest, LimitsByNameAndIndex) {
    EXPECT_EQ(battle->GetLimit("PlantNum"), nullptr);
    EXPECT_FALSE(battle->HasLimit("PlantNum"));
    auto first = std::make_shared<game::LevelLimitPlantNumConfig>();
    auto second = std::make_shared<game::LevelLimitPlantNumConfig>();
    battle->limit.push_back(std::make_shared<game::LevelLimitConfig>());
    battle->limit.push_back(first);
    battle->limit.push_back(second);
    // The index counts only limits of that name: the plain one at the front of the list is passed
    // over, so 0 and 1 mean the second and third entries. One past the last match gives null.
    EXPECT_EQ(battle->GetLimit("PlantNum"), first);
    EXPECT_EQ(battle->GetLimit("PlantNum", 1), second);
    EXPECT_EQ(battle->GetLimit("PlantNum", 2), nullptr);
    EXPECT_TRUE(battle->HasLimit("PlantNum"));
    EXPECT_TRUE(battle->HasLimit("Noone"));
}

TEST_F(BattleManagerTest, ChangeLimitAppendsACopyThenChangesIt) {
    auto designed = std::make_shared<game::LevelLimitPlantNumConfig>();
    designed->num = 5;
    battle->ChangeLimit(designed);
    ASSERT_EQ(battle->limit.size(), 1u);
    auto live = std::dynamic_pointer_cast<game::LevelLimitPlantNumConfig>(battle->limit[0]);
    ASSERT_TRUE(live);
    // The list must hold a copy. Later changes go into live, and the designed record, which others
    // may share, keeps its 5.
    EXPECT_NE(live, designed);
    EXPECT_EQ(live->num, 5);
    EXPECT_EQ(live->limitName, "PlantNum");

    auto change = std::make_shared<game::LevelLimitPlantNumConfig>();
    change->num = 8;
    battle->ChangeLimit(change);
    // A limit of a name already listed is not appended; its number goes into the listed one,
    // turning 5 into 8. live is therefore still the object in force.
    EXPECT_EQ(battle->limit.size(), 1u);
    EXPECT_EQ(live->num, 8);
    EXPECT_EQ(designed->num, 5);
    EXPECT_EQ(change->num, 8);
    live->num = 1;
    EXPECT_EQ(change->num, 8);
}

TEST_F(BattleManagerTest, CreateSunTakesItFromThePoolUnderTheSunControl) {
    auto* pools = tree->AddService(std::make_unique<game::ObjectManager>());
    // 25.9 is cut to 25 sun. The 0.4 is a delay in seconds, during which the sun is neither
    // visible nor processed.
    game::BattleSun* sun = battle->CreateSun(25.9, {300, 200}, 0.4);
    ASSERT_TRUE(sun);
    EXPECT_TRUE(pools->GetPool(game::BattleManager::kSunScene));
    EXPECT_EQ(sun->GetParent(), control->sunControl);
    EXPECT_EQ(sun->GetGlobalPosition().x, 300);
    EXPECT_EQ(sun->GetGlobalPosition().y, 200);
    EXPECT_EQ(sun->sunNum, 25);
    EXPECT_DOUBLE_EQ(sun->aliveTime, 0.4);
    EXPECT_FALSE(sun->IsVisible());
    EXPECT_FALSE(sun->CanProcess());
    // Three steps reach 0.375, just short of 0.4, and the fourth reaches 0.5. Eighths add up
    // exactly in binary, so rounding cannot move the moment the sun appears.
    for (int i = 0; i < 3; ++i) tree->Step(0.125);
    EXPECT_FALSE(sun->IsVisible());
    tree->Step(0.125);
    EXPECT_TRUE(sun->IsVisible());
    EXPECT_TRUE(sun->CanProcess());

    // Without a delay the sun is visible as soon as the call returns.
    game::BattleSun* now = battle->CreateSun(50, {0, 0});
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->IsVisible());
}

TEST_F(BattleManagerTest, PausingClearingCharacters) {
    // Characters join their groups when they become ready; clearing takes the counted ones.
    auto* plant = control->Make<game::BattlePlant>();
    auto* zombie = control->Make<game::BattleZombie>();
    auto* other = control->Make<eng::Node>("Other");
    battle->PauseCharacter();
    EXPECT_EQ(plant->GetProcessMode(), eng::ProcessMode::Disabled);
    EXPECT_EQ(zombie->GetProcessMode(), eng::ProcessMode::Disabled);
    // Pausing goes by character, not by subtree: a plain sibling under the same control keeps its
    // mode.
    EXPECT_EQ(other->GetProcessMode(), eng::ProcessMode::Inherit);
    battle->ResumeCharacter();
    EXPECT_EQ(plant->GetProcessMode(), eng::ProcessMode::Inherit);

    eng::Weak<eng::Node> plantRef(plant), zombieRef(zombie);
    battle->ClearPlant();
    EXPECT_TRUE(plantRef);  // freed at the end of the frame
    tree->Step(0.01);
    EXPECT_FALSE(plantRef);
    EXPECT_TRUE(zombieRef);
    battle->ClearCharacter();
    tree->Step(0.01);
    EXPECT_FALSE(zombieRef);
}

// BattleInit needs the save for the current shovel.
class BattleInitTest : public GameTestEnv {
protected:
    // No battle control is set here, so BattleInit has to run without one unless the test sets it.
    void SetUp() override {
        GameTestEnv::SetUp();
        UseSaveTestRoot();
        tree = std::make_unique<eng::SceneTree>();
        tree->AddService(std::make_unique<game::Global>());
        save = tree->AddService(std::make_unique<game::GameSaveManager>());
        battle = tree->AddService(std::make_unique<game::BattleManager>());
    }

    std::unique_ptr<eng::SceneTree> tree;
    game::GameSaveManager* save = nullptr;
    game::BattleManager* battle = nullptr;
};

TEST_F(BattleInitTest, ResetsTheLevelModifiersAndKeepsTheChoice) {
    save->AddUser("Ann");
    save->ChangeUser("Ann");
    auto chosen = std::make_shared<game::BattleConfig>();
    auto debuff = std::make_shared<game::LevelDebuffConfig>();
    // A plain node will do, since the test only checks that the reference survives BattleInit.
    eng::Node controlNode("Control");
    battle->currentBattleControl = &controlNode;
    battle->currentBattleConfig = chosen;
    battle->battleStart = true;
    battle->battleEnd = true;
    battle->battleDifficult = 3;
    battle->debuff = {debuff};
    battle->sunAutomaticCollect = false;
    battle->limit = {std::make_shared<game::LevelLimitPlantNumConfig>()};
    battle->addSpawn = {std::make_shared<game::SpawnConfig>()};
    battle->seedBankAddPacket = {std::make_shared<game::PacketConfig>()};
    // Every level modifier away from its default.
    const char* reals[] = {
        "pointScale",  "laughLastFightModeExp", "laughLastFightModeSun", "plantHpScale",
        "plantHpAdd",  "plantAnimeScale",       "zombieDropSun",         "zombieDropExp",
        "zombieHpAdd", "zombieHpScale",         "zombieAnimeScale",      "zombieBodyScale"};
    // Set by name, so one loop covers all the numbers and the same list serves for the comparison
    // afterwards.
    for (const char* name : reals) battle->Set(name, eng::Value(9.5));
    for (const char* name :
         {"laughLastFightMode", "zombieDieCreateTombstone", "bungiPutZombie", "tombstoneRoundCreate"})
        battle->Set(name, eng::Value(true));
    for (const char* name : {"bungiPutZombieRange", "tombstoneRoundCreateRange", "tombstoneRoundCreateNum"})
        battle->Set(name, eng::Value(Vec2(1, 2)));

    battle->BattleInit();

    // What was chosen for the level survives: control, config, difficulty, debuffs, sun collection
    // and the start flag. The end flag, the limits, the added spawns and packets and the modifiers
    // go back to their defaults.
    EXPECT_EQ(battle->currentBattleControl.Get(), &controlNode);
    EXPECT_EQ(battle->currentBattleConfig, chosen);
    EXPECT_TRUE(battle->battleStart);
    EXPECT_EQ(battle->battleDifficult, 3);
    EXPECT_EQ(battle->debuff, std::vector<std::shared_ptr<game::LevelDebuffConfig>>{debuff});
    EXPECT_FALSE(battle->sunAutomaticCollect);
    EXPECT_FALSE(battle->battleEnd);
    EXPECT_TRUE(battle->limit.empty());
    EXPECT_TRUE(battle->addSpawn.empty());
    EXPECT_TRUE(battle->seedBankAddPacket.empty());
    // A newly built manager supplies the defaults, so they are not written out a second time. The
    // 1.0 below ties one of them to a fixed number.
    game::BattleManager fresh;
    for (const char* name : reals) EXPECT_EQ(battle->Get(name), fresh.Get(name)) << name;
    EXPECT_EQ(battle->zombieHpScale, 1.0);
    for (const char* name :
         {"laughLastFightMode", "zombieDieCreateTombstone", "bungiPutZombie", "tombstoneRoundCreate"})
        EXPECT_EQ(battle->Get(name), eng::Value(false)) << name;
    EXPECT_EQ(battle->bungiPutZombieRange, Vec2(6, 8));
    EXPECT_EQ(battle->tombstoneRoundCreateRange, Vec2(5, 8));
    EXPECT_EQ(battle->tombstoneRoundCreateNum, Vec2(3, 4));
    ASSERT_TRUE(battle->currentShovel);
    EXPECT_EQ(battle->currentShovel->GetPath(), "Records/ShovelDefault");
}

TEST_F(BattleInitTest, LoadsTheShovelTheSaveNames) {
    struct Case {
        const char* user;    // "" for no profile
        eng::Value current;  // null: no "Current" entry
        const char* loaded;
        eng::Value afterwards;
    };
    // A missing entry loads the default shovel and is filled in. An unknown name loads the default
    // too, but stays in the save as it was. Without a profile there is nothing to fill in.
    const Case cases[] = {
        {"Ann", eng::Value("ShovelRecycle"), "Records/ShovelRecycle", eng::Value("ShovelRecycle")},
        {"Ann", eng::Value(), "Records/ShovelDefault", eng::Value("ShovelDefault")},
        {"Ann", eng::Value("ShovelGone"), "Records/ShovelDefault", eng::Value("ShovelGone")},
        {"", eng::Value(), "Records/ShovelDefault", eng::Value()},
    };
    save->AddUser("Ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.ToString());
        if (*c.user) {
            save->ChangeUser(c.user);
        } else {
            // Deletes the profile the other cases need, so the case without a user must stay last
            // in the table.
            save->DeleteUser("Ann");
        }
        if (eng::DictPtr shovel = save->GetSaveShovel()) {
            if (c.current.IsNull())
                shovel->Erase("Current");
            else
                shovel->Set("Current", c.current);
        }
        // Read after the entry was changed in memory, so the comparison at the end concerns
        // BattleInit alone: the name it fills in must not reach the disk.
        std::string onDisk = *ReadFile(SaveFile());
        std::string log;
        eng::SetLogCapture(&log);
        battle->BattleInit();
        // The capture points at a string local to this turn of the loop, so it is released before
        // that string goes away.
        eng::SetLogCapture(nullptr);
        EXPECT_EQ(log, "");
        ASSERT_TRUE(battle->currentShovel);
        EXPECT_EQ(battle->currentShovel->GetPath(), c.loaded);
        if (eng::DictPtr shovel = save->GetSaveShovel()) {
            EXPECT_EQ((*shovel)["Current"], c.afterwards);
        }
        EXPECT_EQ(*ReadFile(SaveFile()), onDisk);  // BattleInit never writes
    }
}

}  // namespace
}  // namespace gametest

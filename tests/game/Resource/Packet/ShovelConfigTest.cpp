#include "game/Resource/Packet/ShovelConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Resource/Packet/ShovelEventDestroyConfig.h"
#include "game/Resource/Packet/ShovelEventRecycleConfig.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

class ShovelTest : public BattleField {
protected:
    std::shared_ptr<game::ShovelConfig> Shovel(const std::string& eventList) {
        auto record = eng::ResourceLoader::RecordFromJson(
            eng::Json::parse(R"({"class": "ShovelConfig", "eventList": )" + eventList + "}"),
            &game::ShovelConfig::StaticClass(), "Shovel.json");
        EXPECT_TRUE(record) << log;
        return std::dynamic_pointer_cast<game::ShovelConfig>(record);
    }
};

TEST_F(ShovelTest, PackagedShovelsLoadWithTheirPicturesAndEvents) {
    auto shovelDefault = eng::ResourceLoader::Load<game::ShovelConfig>("Resource/Packet/Data/ShovelDefault");
    auto shovelRecycle = eng::ResourceLoader::Load<game::ShovelConfig>("Resource/Packet/Data/ShovelRecycle");
    ASSERT_TRUE(shovelDefault && shovelRecycle) << log;
    for (const auto& shovel : {shovelDefault, shovelRecycle}) {
        EXPECT_TRUE(eng::ResourceLoader::Exists(shovel->texture)) << shovel->texture;
        ASSERT_EQ(shovel->eventList.size(), 1u);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<game::ShovelEventDestroyConfig>(shovelDefault->eventList[0]));
    auto recycle = std::dynamic_pointer_cast<game::ShovelEventRecycleConfig>(shovelRecycle->eventList[0]);
    ASSERT_TRUE(recycle);
    EXPECT_DOUBLE_EQ(recycle->percentage, 1.0);
    EXPECT_TRUE(recycle->destroy);
    // The home screen shows the shovels in list order.
    ASSERT_EQ(battle->shovelDictionary->Size(), 2u);
    EXPECT_EQ(battle->shovelDictionary->begin()->first, "ShovelDefault");
    EXPECT_EQ(log, "");
}

// Sun is paid once per character: one already on its way out returns nothing and is not destroyed
// again; a live one given two recycles that keep it pays twice, as the data asks.
TEST_F(ShovelTest, EventsRunInOrderOnTheShovelledPlant) {
    enum Before { LIVE, DESTROYED, SQUASHING, BURNING };
    struct Case {
        const char* name;
        const char* events;
        Before before;
        std::vector<int> sun;
        bool destroyed;
    };
    const Case cases[] = {
        {"empty list", "[]", LIVE, {}, false},
        {"destroy", R"([{"class": "ShovelEventDestroyConfig"}])", LIVE, {}, true},
        {"full recycle", R"([{"class": "ShovelEventRecycleConfig"}])", LIVE, {50, 50, 25}, true},
        {"half, kept",
         R"([{"class": "ShovelEventRecycleConfig", "percentage": 0.5, "destroy": false}])",
         LIVE,
         {50, 12},  // 62.5 sun: the bank holds whole sun
         false},
        {"recycle, then destroy",
         R"([{"class": "ShovelEventRecycleConfig", "destroy": false}, {"class": "ShovelEventDestroyConfig"}])",
         LIVE,
         {50, 50, 25},
         true},
        {"two recycles, kept",
         R"([{"class": "ShovelEventRecycleConfig", "percentage": 0.4, "destroy": false},
             {"class": "ShovelEventRecycleConfig", "percentage": 0.4, "destroy": false}])",
         LIVE,
         {50, 50},
         false},
        {"already destroyed", R"([{"class": "ShovelEventRecycleConfig"}])", DESTROYED, {}, true},
        {"being squashed", R"([{"class": "ShovelEventRecycleConfig"}])", SQUASHING, {}, false},
        {"burning", R"([{"class": "ShovelEventRecycleConfig"}])", BURNING, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shovel = Shovel(c.events);
        ASSERT_TRUE(shovel);
        for (game::BattleSun* sun : Suns()) sun->QueueFree();
        Frames(1);
        game::BattlePlant* plant = Plant();
        plant->sunRecycle = 125;
        if (c.before == DESTROYED) plant->Destroy();
        if (c.before == SQUASHING) plant->FlaterDestroy();
        if (c.before == BURNING) plant->AshDestroy();  // no ash scene: it burns for a second
        shovel->Execute(plant);
        EXPECT_EQ(SunWorths(), c.sun);
        EXPECT_EQ(plant->IsDestroyed(), c.destroyed);
        Seconds(1.1);
        plant = nullptr;  // every case has left or keeps standing; nothing more to read
    }
    EXPECT_EQ(log, "");
}

// The whole road on a headless field: occupants in a cell, its answers, and the packaged shovels.
TEST_F(ShovelTest, ShovelsTakeTheCellsFirstOccupantToEat) {
    game::PlantGridCell* cell = control->Cell(2, 1);
    game::BattlePlant* plant = Plant({456, 245}, {2, 1});
    game::BattlePlant* pot = Spawn<game::BattlePlant>("TestFlowerPot", {456, 244}, {2, 1});
    game::BattlePlant* nut = Spawn<game::BattlePlant>("TestNut", {456, 246}, {2, 1});
    cell->character = plant;
    cell->characterCarry = pot;
    cell->characterSurround = nut;
    auto* stone = Spawn<game::BattleTombstone>("TestTombstone", {536, 245}, {3, 1});
    Frames(1);
    log.clear();  // the test tombstone's pictures are names only

    // The tombstone keeps its own cell pointing at it; it is never eaten or shovelled.
    EXPECT_EQ(control->Cell(3, 1)->GetTombstone(), stone);
    EXPECT_EQ(battle->GetGridCell({3, 1})->GetEatFirst(), nullptr);
    EXPECT_FALSE(battle->GetGridCell({3, 1})->CanMove());

    // A zombie on the cell climbs the laddered nut that the cell eats first.
    EXPECT_EQ(battle->GetGridCell({2, 1}), cell);
    EXPECT_EQ(control->GetCellEatFirst(2, 1), nut);
    EXPECT_FALSE(control->GetCellCharacterLadder(2, 1));
    nut->Ladder();
    EXPECT_TRUE(control->GetCellCharacterLadder(2, 1));
    pot->CoverSet(true);
    EXPECT_EQ(cell->GetCoverCharacter(), pot);
    pot->CoverSet(false);

    auto shovelDefault = eng::ResourceLoader::Load<game::ShovelConfig>("Resource/Packet/Data/ShovelDefault");
    auto shovelRecycle = eng::ResourceLoader::Load<game::ShovelConfig>("Resource/Packet/Data/ShovelRecycle");
    ASSERT_TRUE(shovelDefault && shovelRecycle) << log;
    shovelDefault->Execute(cell->GetEatFirst());
    EXPECT_TRUE(nut->IsDestroyed());
    Frames(1);
    EXPECT_EQ(cell->GetEatFirst(), plant);
    EXPECT_FALSE(control->GetCellCharacterLadder(2, 1));

    plant->sunRecycle = 100;
    shovelRecycle->Execute(cell->GetEatFirst());
    EXPECT_EQ(SunWorths(), (std::vector<int>{50, 50}));
    Frames(1);
    EXPECT_EQ(cell->GetEatFirst(), pot);
    shovelDefault->Execute(cell->GetEatFirst());
    Frames(1);
    EXPECT_EQ(cell->GetEatFirst(), nullptr);
    EXPECT_TRUE(cell->CheckEmpty());
    EXPECT_EQ(log, "");
}

// Positions outside the cell array, or a control without cells, read as flat empty ground.
TEST_F(ShovelTest, CellReadersTolerateMissingCells) {
    control->cells[0].reset();
    EXPECT_EQ(battle->GetGridCell({0, 0}), nullptr);
    EXPECT_DOUBLE_EQ(control->GetCellZ(0, 0), 0.0);
    EXPECT_EQ(control->GetCellEatFirst(0, 0), nullptr);
    EXPECT_FALSE(control->GetCellCharacterLadder(0, 0));
    control->SetCellTombstone(0, 0, nullptr);
    for (auto [column, row] : {std::pair{20, 0}, std::pair{0, -1}, std::pair{-5, 3}}) {
        EXPECT_DOUBLE_EQ(control->GetCellZ(column, row), 0.0);
        EXPECT_EQ(control->GetCellEatFirst(column, row), nullptr);
        control->SetCellTombstone(column, row, nullptr);
    }
    // A tombstone whose cell is missing still stands.
    auto* stone = Spawn<game::BattleTombstone>("TestTombstone", {296, 150}, {0, 0});
    Frames(2);
    EXPECT_FALSE(stone->IsDestroyed());
}

}  // namespace
}  // namespace gametest

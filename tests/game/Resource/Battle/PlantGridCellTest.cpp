/*
 * Pins down the rules of one grid cell: what may be planted in it, which occupant is eaten or
 * covered first, and how occupants are handed over, slid into place, copied and loaded. The
 * fixture makes cells that stand alone, while the occupants are characters spawned on the
 * inherited battlefield. Tests put those characters straight into the cell's slots and then query
 * the cell. Changes to slots and grid positions show at once, but a slide moves only as game time
 * runs, so positions are read after Seconds(). Slots hold weak handles, so a character freed by
 * the tree drops out of its cell.
 */
#include "game/Resource/Battle/PlantGridCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Resource/Packet/PacketConfig.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

using CARRY = game::PlantGridCell::CARRY;
using PROCESS = game::BattleCharacter::PROCESS;
using eng::Vec2;

// The helpers' default points differ by one pixel in y (carrier 244, nut and tombstone 245, and
// the tests put a surround at 246), so a slide that mixed up or flattened the offsets would show
// in the final positions.
class GridCellTest : public BattleField {
protected:
    // The cell is made directly and not taken from the field's grid, so it starts with no occupant
    // and its ground is the only thing set.
    std::shared_ptr<game::PlantGridCell> NewCell(CARRY ground = CARRY::NOONE) {
        auto cell = std::make_shared<game::PlantGridCell>();
        cell->characterCarryType = ground;
        return cell;
    }
    game::BattlePlant* Pot(Vec2 pos = {400, 244}) {
        return Spawn<game::BattlePlant>("TestFlowerPot", pos, {1, 1});
    }
    game::BattlePlant* Nut(Vec2 pos = {400, 245}) { return Spawn<game::BattlePlant>("TestNut", pos, {1, 1}); }
    // Spawned with grid position (-1, -1), which no cell in these tests uses, so a later (3, 2)
    // can only come from the cell handing the tombstone over.
    game::BattleTombstone* Stone(Vec2 pos = {400, 245}) {
        return Spawn<game::BattleTombstone>("TestTombstone", pos, {-1, -1});
    }
};

TEST_F(GridCellTest, EmptyCellHasNothingToGive) {
    auto cell = NewCell();
    EXPECT_TRUE(cell->CheckEmpty());
    EXPECT_EQ(cell->GetEatFirst(), nullptr);
    EXPECT_FALSE(cell->CanCover());
    EXPECT_EQ(cell->GetCoverCharacter(), nullptr);
    EXPECT_FALSE(cell->CanMove());
    EXPECT_FALSE(cell->GetCharacterLadder());
}

// Packet kind by ground by what the cell holds; the packets, in the order of each expectation:
// allPlacePlant, ordinary, surroundPlant, carrayPlant, POT, LILYPAD ('Y' may plant).
TEST_F(GridCellTest, PlantingRuleByPacketGroundAndOccupants) {
    // Takes a lambda that changes a fresh default record, so each packet differs from the ordinary
    // one in a single field and a changed answer points to that field.
    auto packet = [](auto set) {
        auto p = std::make_shared<game::PacketConfig>();
        set(*p);
        return p;
    };
    // The order is part of the test: index i here is letter i in each expected string, so a packet
    // added or moved means editing every row below.
    const std::shared_ptr<game::PacketConfig> packets[] = {
        packet([](game::PacketConfig& p) { p.allPlacePlant = true; }),
        packet([](game::PacketConfig&) {}),
        packet([](game::PacketConfig& p) { p.surroundPlant = true; }),
        packet([](game::PacketConfig& p) { p.carrayPlant = true; }),
        packet([](game::PacketConfig& p) { p.carryType = CARRY::POT; }),
        packet([](game::PacketConfig& p) { p.carryType = CARRY::LILYPAD; }),
    };
    // One set of occupants serves all the cases. That works because planting is only asked about
    // here, never carried out, and each case puts them into a new cell.
    game::BattlePlant* plant = Plant();
    game::BattlePlant* surround = Plant({400, 246});
    game::BattlePlant* pot = Pot();
    game::BattleTombstone* stone = Stone();
    game::BattlePlant* covered = Plant();
    // Marked as coverable, which changes the answer: a plain tombstone refuses five of the six
    // packets, but with this plant in the character slot the tombstone rows read YYYYYY.
    covered->CoverSet(true);

    enum Holds {
        NOTHING,
        CHARACTER,
        SURROUND,
        CARRIER,
        CARRIER_AND_CHARACTER,
        TOMBSTONE,
        COVERED_WITH_TOMBSTONE
    };
    struct Case {
        CARRY ground;
        Holds holds;
        // One letter per packet. On NOONE ground with a plant, YNYNYY means allPlacePlant yes,
        // ordinary no, surroundPlant yes, carrayPlant no, POT yes, LILYPAD yes.
        const char* expected;
    };
    // Ground matters only while no carrier, tombstone or covered plant is present. Empty POT
    // ground refuses the ordinary packet (YNNYYN), and once a carrier stands there the row is
    // YYYYNN, the same as on NOONE and LILYPAD ground.
    const Case cases[] = {
        {CARRY::NOONE, NOTHING, "YYYYYY"},
        {CARRY::NOONE, CHARACTER, "YNYNYY"},  // carrier packets ignore the plant
        {CARRY::NOONE, SURROUND, "YYNYYY"},
        {CARRY::NOONE, CARRIER, "YYYYNN"},
        {CARRY::NOONE, CARRIER_AND_CHARACTER, "YNYNNN"},
        {CARRY::NOONE, TOMBSTONE, "YNNNNN"},
        {CARRY::NOONE, COVERED_WITH_TOMBSTONE, "YYYYYY"},
        {CARRY::POT, NOTHING, "YNNYYN"},
        {CARRY::POT, CHARACTER, "YNNYYN"},  // without a carrier only carrayPlant goes, whatever stands there
        {CARRY::POT, SURROUND, "YNNYYN"},
        {CARRY::POT, CARRIER, "YYYYNN"},
        {CARRY::POT, CARRIER_AND_CHARACTER, "YNYNNN"},
        {CARRY::POT, TOMBSTONE, "YNNNNN"},
        {CARRY::POT, COVERED_WITH_TOMBSTONE, "YYYYYY"},
        {CARRY::LILYPAD, NOTHING, "YNNYNY"},
        {CARRY::LILYPAD, CHARACTER, "YNNYNY"},
        {CARRY::LILYPAD, SURROUND, "YNNYNY"},
        {CARRY::LILYPAD, CARRIER, "YYYYNN"},
        {CARRY::LILYPAD, CARRIER_AND_CHARACTER, "YNYNNN"},
        {CARRY::LILYPAD, TOMBSTONE, "YNNNNN"},
        {CARRY::LILYPAD, COVERED_WITH_TOMBSTONE, "YYYYYY"},
    };
    for (const Case& c : cases) {
        // A new cell per case keeps the occupants of one row from leaking into the next.
        auto cell = NewCell(c.ground);
        if (c.holds == CHARACTER || c.holds == CARRIER_AND_CHARACTER) cell->character = plant;
        if (c.holds == SURROUND) cell->characterSurround = surround;
        if (c.holds == CARRIER || c.holds == CARRIER_AND_CHARACTER) cell->characterCarry = pot;
        if (c.holds == TOMBSTONE || c.holds == COVERED_WITH_TOMBSTONE) cell->tombstone = stone;
        if (c.holds == COVERED_WITH_TOMBSTONE) cell->character = covered;
        std::string got;
        // The answers are joined into one string so that a failure shows the whole row, not just
        // the first packet that differs.
        for (const auto& p : packets) got += cell->CanPacketPlant(p) ? 'Y' : 'N';
        EXPECT_EQ(got, c.expected) << "ground " << static_cast<int>(c.ground) << ", holds " << c.holds;
    }
    // An empty NOONE cell accepts all six packets above, so this refusal can only be due to the
    // null packet.
    EXPECT_FALSE(NewCell()->CanPacketPlant(nullptr));
}

TEST_F(GridCellTest, EatingCoveringAndLaddersTakeTheirOwnOrder) {
    auto cell = NewCell();
    game::BattlePlant* plant = Plant();
    game::BattlePlant* surround = Plant({400, 246});
    game::BattlePlant* pot = Pot();
    game::BattleTombstone* stone = Stone();
    cell->character = plant;
    cell->characterSurround = surround;
    cell->characterCarry = pot;
    cell->tombstone = stone;

    // Eating and shovelling: surround, character, carrier; never the tombstone.
    EXPECT_EQ(cell->GetEatFirst(), surround);
    // Reset empties the slot only. The plant stays alive on the field and is put back in the loop
    // further down.
    cell->characterSurround.Reset();
    EXPECT_EQ(cell->GetEatFirst(), plant);
    cell->character.Reset();
    EXPECT_EQ(cell->GetEatFirst(), pot);
    cell->characterCarry.Reset();
    EXPECT_EQ(cell->GetEatFirst(), nullptr);
    // Any invincible occupant shields the whole cell.
    for (game::BattlePlant* shield : {surround, plant, pot}) {
        // The slots were emptied one by one above, so all three are filled again before a shield
        // is tried.
        cell->character = plant;
        cell->characterSurround = surround;
        cell->characterCarry = pot;
        shield->processMode = PROCESS::INVINCIBLE;
        EXPECT_EQ(cell->GetEatFirst(), nullptr) << shield->GetName();
        shield->processMode = PROCESS::INVINCIBLE_BULLET;  // still found by the eaters
        EXPECT_NE(cell->GetEatFirst(), nullptr);
        // Put back to DEFAULT so that the next round's null answer is caused by its own shield and
        // not by this one.
        shield->processMode = PROCESS::DEFAULT;
    }

    // Covering: character, carrier, surround.
    EXPECT_FALSE(cell->CanCover());
    // Coverable marks are added from the lowest rank to the highest without removing any, so each
    // new answer must beat the ones already marked: surround, then pot, then plant.
    surround->CoverSet(true);
    EXPECT_EQ(cell->GetCoverCharacter(), surround);
    pot->CoverSet(true);
    EXPECT_EQ(cell->GetCoverCharacter(), pot);
    plant->CoverSet(true);
    EXPECT_EQ(cell->GetCoverCharacter(), plant);
    EXPECT_TRUE(cell->CanCover());

    // Ladders: a laddered nut body in any of the three slots; a ladder flag on another body counts not.
    game::BattlePlant* nut = Nut();
    // The nut is alive but in no slot yet, so it cannot count.
    EXPECT_FALSE(cell->GetCharacterLadder());
    // The flag stays on the plant for the rest of the test. The false results in the loop
    // therefore also show that a flagged body of another kind next to the nut adds nothing.
    plant->ladder = true;
    EXPECT_FALSE(cell->GetCharacterLadder());
    // Pointers to the slots themselves, so that assigning through them changes the cell and not a
    // copy.
    for (auto* slot : {&cell->characterSurround, &cell->character, &cell->characterCarry}) {
        // The handle is kept so the former occupant can return and the nut stands in only one slot
        // at a time.
        eng::Weak<game::BattleCharacter> kept = *slot;
        *slot = nut;
        EXPECT_FALSE(cell->GetCharacterLadder());
        nut->Ladder();
        EXPECT_TRUE(cell->GetCharacterLadder());
        // Cleared by hand because the same nut goes into the next slot, where the first check
        // expects it without a ladder.
        nut->ladder = false;
        *slot = kept;
    }
}

TEST_F(GridCellTest, MovingNeedsAMovableOccupantAndNoTombstone) {
    auto cell = NewCell();
    game::BattlePlant* plant = Plant();
    game::BattlePlant* pot = Pot();
    cell->character = plant;
    cell->characterCarry = pot;
    EXPECT_FALSE(cell->CanMove());  // neither allows moving
    // One movable occupant is enough: the plant in the same cell still refuses.
    pot->instance->canMove = true;
    EXPECT_TRUE(cell->CanMove());
    // The pot still allows moving, so the change to false comes from the tombstone alone.
    cell->tombstone = Stone();
    EXPECT_FALSE(cell->CanMove());
}

TEST_F(GridCellTest, HandingOverMovesEveryOccupantToTheTarget) {
    auto from = NewCell();
    auto to = NewCell();
    game::BattlePlant* plant = Plant({400, 245});
    game::BattlePlant* pot = Pot({400, 244});
    game::BattlePlant* surround = Plant({400, 246});
    game::BattleTombstone* stone = Stone({400, 245});
    from->character = plant;
    from->characterCarry = pot;
    from->characterSurround = surround;
    from->tombstone = stone;
    // Fills the target's surround slot beforehand, to show that the incoming surround replaces
    // what was there.
    game::BattlePlant* former = Plant({536, 340});
    to->characterSurround = former;

    // Takes the target cell, its grid position and the slide time in seconds. No frame runs before
    // the next checks, so the slots and gridPos must change within the call itself.
    from->MoveCharacter(to.get(), {3, 2}, 0.5);
    EXPECT_TRUE(from->CheckEmpty());
    EXPECT_EQ(to->GetCharacter(), plant);
    EXPECT_EQ(to->GetCharacterCarry(), pot);
    EXPECT_EQ(to->GetCharacterSurround(), surround);
    EXPECT_EQ(to->GetTombstone(), stone);
    // The list type is spelled out because plants and a tombstone have different pointer types and
    // need their common base.
    for (game::BattleCharacter* c :
         std::initializer_list<game::BattleCharacter*>{plant, pot, surround, stone})
        EXPECT_EQ(c->gridPos, Vec2(3, 2)) << c->GetName();
    EXPECT_EQ(former->gridPos, Vec2(1, 1));  // left behind on the field, out of the cell

    // Quartic ease-out: most of the way is done early.
    Seconds(0.1);
    // After 0.1 of 0.5 seconds a quartic ease-out has covered 1 - 0.8^4 = 0.59 of the way, about
    // 80 of 136 pixels. A linear slide would have covered 27 and fail the limit of 68.
    EXPECT_GT(plant->position.x - 400.0, 0.5 * (536.0 - 400.0));
    EXPECT_LT(plant->position.x, 536.0);
    // Brings the total to 0.6 seconds, past the 0.5 second slide, so the end points can be
    // compared exactly.
    Seconds(0.5);
    // Each occupant keeps its own offset: the plant goes from y 245 to 340, the pot from 244 to
    // 339 and the surround from 246 to 341.
    EXPECT_EQ(plant->position, Vec2(536, 340));
    EXPECT_EQ(pot->position, Vec2(536, 339));
    EXPECT_EQ(surround->position, Vec2(536, 341));
    EXPECT_EQ(stone->position, Vec2(536, 340));
}

TEST_F(GridCellTest, RaisedCellsSlideToTheFootPointWithoutTheirHeight) {
    // The height is set on the field's own cell at (2, 1), the destination. The cell made below
    // only supplies the occupant.
    control->Cell(2, 1)->z = 30.0;
    auto cell = NewCell();
    game::BattlePlant* plant = Plant();
    cell->character = plant;
    cell->CharacterReplace({2, 1});
    Seconds(0.3);
    // The y stays 245 although the destination is raised by 30, so the height is not worked into
    // the slide's end point.
    EXPECT_EQ(plant->position, Vec2(456, 245));
}

TEST_F(GridCellTest, AFreedOccupantIsAbsentAndItsSlideEnds) {
    auto cell = NewCell();
    game::BattlePlant* plant = Plant();
    game::BattlePlant* pot = Pot();
    cell->character = plant;
    cell->characterCarry = pot;

    // Destroyed, it stays until the end of its frame.
    plant->Destroy();
    EXPECT_EQ(cell->GetEatFirst(), plant);
    Frames(1);
    EXPECT_EQ(cell->GetCharacter(), nullptr);
    // Id() is read after GetCharacter() on purpose: it is that read which empties the stale
    // handle.
    EXPECT_EQ(cell->character.Id(), eng::ObjectId{});  // cleared on reading
    EXPECT_EQ(cell->GetEatFirst(), pot);

    // Freed during its slide: the other occupants arrive, nothing touches the freed one.
    game::BattlePlant* surround = Plant({400, 246});
    cell->characterSurround = surround;
    cell->CharacterReplace({4, 1}, 0.5);
    // Stops 0.1 seconds into a 0.5 second slide, so the surround is freed while it is still
    // moving.
    Seconds(0.1);
    surround->QueueFree();
    Seconds(0.5);
    EXPECT_EQ(cell->GetCharacterSurround(), nullptr);
    EXPECT_EQ(pot->position, Vec2(616, 244));
    // The pot is the one occupant left, and it alone keeps the cell from being empty.
    EXPECT_FALSE(cell->CheckEmpty());
}

TEST_F(GridCellTest, CopyTakesTheTerrainAndNoOccupants) {
    auto defaultCarrier = std::make_shared<game::PacketConfig>();
    auto cell = NewCell(CARRY::LILYPAD);
    cell->characterCarryDefaultPacket = defaultCarrier;
    cell->z = 12.5;
    cell->canMove = true;
    cell->moveId = 3;
    cell->character = Plant();
    cell->tombstone = Stone();

    auto copy = cell->Copy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, cell);
    EXPECT_EQ(copy->characterCarryType, CARRY::LILYPAD);
    // Pointer equality: the copy shares the default carrier record and does not clone it.
    EXPECT_EQ(copy->characterCarryDefaultPacket, defaultCarrier);
    EXPECT_DOUBLE_EQ(copy->z, 12.5);
    EXPECT_TRUE(copy->canMove);
    EXPECT_EQ(copy->moveId, 3);
    EXPECT_TRUE(copy->CheckEmpty());
    // Copying must not take the occupants away from the source either.
    EXPECT_FALSE(cell->CheckEmpty());
}

// Designers write terrain; occupants are never data.
TEST_F(GridCellTest, RecordsHoldTerrainOnly) {
    // Clears the log first, so what is checked afterwards comes from this load alone. The last
    // argument is the name that error messages must carry.
    auto load = [&](const std::string& json) {
        log.clear();
        return eng::ResourceLoader::RecordFromJson(eng::Json::parse(json),
                                                   &game::PlantGridCell::StaticClass(), "Cell.json");
    };
    auto cell = std::dynamic_pointer_cast<game::PlantGridCell>(
        load(R"({"characterCarryType": 2, "z": 20, "canMove": true, "moveId": 1,
                 "characterCarryDefaultPacket": {"class": "PacketConfig", "carryType": 2}})"));
    ASSERT_TRUE(cell) << log;
    EXPECT_EQ(cell->characterCarryType, CARRY::LILYPAD);
    ASSERT_TRUE(cell->characterCarryDefaultPacket);
    EXPECT_EQ(cell->characterCarryDefaultPacket->carryType, CARRY::LILYPAD);
    EXPECT_EQ(log, "");

    // Naming an occupant is refused even when its value is null, and 3 is refused as a carry type.
    // Each refusal must log exactly one line.
    for (const char* bad :
         {R"({"character": null})", R"({"tombstone": null})", R"({"characterCarryType": 3})"}) {
        EXPECT_FALSE(load(bad)) << bad;
        EXPECT_NE(log.find("Cell.json"), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

}  // namespace
}  // namespace gametest

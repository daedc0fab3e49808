/*
 * Drives the plant control of a full lawn and checks what it does to cells, characters, sun and
 * the log. Packets are planted directly through Plant or PacketUse, or held from the bank and
 * pressed onto a cell with queued mouse input that takes effect in the next Frame. A cell has
 * separate slots for its plant, surround, carrier and tombstone, and the later tests follow how
 * planting, covering, shovelling, recycling and a background change fill or empty them. Results
 * are read from the cells, from the list of created characters and from the captured log, which
 * several tests clear just before the step they measure.
 */
#include <gtest/gtest.h>

#include "game/Prefab/Battle/IceCap/IceCap.h"
#include "game/Resource/Battle/BattleGroundGridConfig.h"
#include "game/Resource/Packet/PacketCharacterEventDieDestroyCarrayConfig.h"
#include "game/Resource/Packet/PacketCharacterEventDieGameOver.h"
#include "game/Resource/Packet/PacketCharacterEventFuntionExecuteConfig.h"
#include "game/Resource/Packet/PacketCoverCheckSingleConfig.h"
#include "game/Resource/Packet/ShovelEventDestroyConfig.h"
#include "game/Script/Character/BattlePlant.h"
#include "tests/game/Prefab/GUI/BattleControl/LawnFixture.h"

namespace gametest {
namespace {

using CARRY = game::PlantGridCell::CARRY;

// Column and row are zero-based throughout, and the lawn under test has 9 columns and 5 rows of 80
// by 95 px cells.
class PlantControlTest : public LawnFixture {
protected:
    // Gives the live cell. Ask again after a BackgroundSet: just the cells the background leaves
    // uncovered are expected to remain the same objects.
    game::PlantGridCell* Cell(int column, int row) const { return plants->GetCell(column, row); }
    /// A packet held as the player holds it: its card chosen on the bank.
    game::BattlePacket* Hold(std::shared_ptr<game::PacketConfig> packet) {
        // Dealing comes first because the card must belong to the bank before it can be chosen.
        // The flag on the card is set by hand here, since no click reaches it, and the frame lets
        // the plant control notice what is held.
        auto cards = Bank({std::move(packet)});
        bank->PacketChoose(cards[0]);
        cards[0]->isChoose = true;
        Frame();
        return cards[0];
    }
    // Plants without bank or mouse, so nothing is paid. The result is null when Plant makes
    // nothing or makes a character that is not a BattlePlant, and most callers use it unchecked.
    game::BattlePlant* PlantAt(int column, int row,
                               std::shared_ptr<game::PacketConfig> packet = PlantPacket()) {
        return dynamic_cast<game::BattlePlant*>(plants->Plant({double(column), double(row)}, packet));
    }
};

TEST_F(PlantControlTest, PointerToCell) {
    // Shared borders go to the higher column or row; a cell raised by z is found z px up.
    Cell(4, 2)->z = 20.0;
    // A cell of (-1, -1) stands for no cell at all.
    struct Case {
        const char* name;
        eng::Vec2 point, cell;
    };
    const double x0 = 256, y0 = 80;
    // The outer right edge, x = 256 + 720 = 976, still counts as column 8, unlike the inner
    // borders. Cell (4, 2) normally spans y 270 to 365; raised by 20 it spans 250 to 345. So y =
    // 255 and y = 340 hit it, while y = 355 falls in the gap between it and row 3, which starts at
    // 365.
    const Case cases[] = {
        {"inside", {x0 + 10, y0 + 10}, {0, 0}},
        {"column border", {x0 + 80, y0 + 10}, {1, 0}},
        {"row border", {x0 + 10, y0 + 95}, {0, 1}},
        {"corner", {x0 + 80, y0 + 95}, {1, 1}},
        {"left of the grid", {x0 - 1, y0 + 10}, {-1, -1}},
        {"right edge of the last column", {x0 + 9 * 80, y0 + 10}, {8, 0}},
        {"below the last row", {x0 + 10, y0 + 5 * 95 + 1}, {-1, -1}},
        {"raised cell, top lifted", {x0 + 4 * 80 + 40, y0 + 2 * 95 - 15}, {4, 2}},
        {"raised cell, bottom lifted", {x0 + 4 * 80 + 40, y0 + 3 * 95 - 25}, {4, 2}},
        {"under a raised cell", {x0 + 4 * 80 + 40, y0 + 3 * 95 - 10}, {-1, -1}},
    };
    // Exact comparison works here because the cells hold whole numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plants->CellAt(c.point), c.cell);
    }
    // Ice reaching one pixel into a cell makes it unreachable; the cells left of it stay.
    const double rightOfColumn6 = x0 + 7 * 80;
    // Column 6 spans x 736 to 816, so a marker at 815 puts the ice one pixel inside it. The length
    // is set first and the ice made alive after.
    plants->IceCapSet(1, {rightOfColumn6 - 1, 0});  // the ice's end is its marker
    plants->IceCapAlive(1);
    game::IceCap* ice = plants->iceCapLine[1].Get();
    ASSERT_DOUBLE_EQ(ice->GetGlobalPosition().x - ice->length, rightOfColumn6 - 1);
    // The point lies at x = 746, far left of the ice's end at 815, and is refused all the same:
    // the ice blocks whole cells, not just the part it covers. Row 0 has no ice, so the same
    // column stays reachable there.
    EXPECT_EQ(plants->CellAt({x0 + 6 * 80 + 10, y0 + 95 + 10}), eng::Vec2(-1, -1));
    EXPECT_EQ(plants->CellAt({x0 + 5 * 80 + 10, y0 + 95 + 10}), eng::Vec2(5, 1));
    EXPECT_EQ(plants->CellAt({x0 + 6 * 80 + 10, y0 + 10}), eng::Vec2(6, 0));
}

TEST_F(PlantControlTest, SlotsAndPositionsByPacketKind) {
    // Each row changes a plain packet, names the slot the character should land in and gives its
    // expected offset from the cell's position. Slots are kept apart so that a surround, a plant
    // and a carrier can share one cell.
    struct Case {
        const char* name;
        std::function<void(game::PacketConfig&)> packet;
        std::function<game::BattleCharacter*(game::PlantGridCell&)> slot;
        eng::Vec2 offset;
    };
    const Case cases[] = {
        {"ordinary", [](auto&) {}, [](auto& c) { return c.GetCharacter(); }, {0, 0}},
        {"surround",
         [](auto& p) { p.surroundPlant = true; },
         [](auto& c) { return c.GetCharacterSurround(); },
         {0, 1}},
        {"carrier",
         [](auto& p) { p.carryType = CARRY::POT; },
         [](auto& c) { return c.GetCharacterCarry(); },
         {0, -1}},
        {"anywhere", [](auto& p) { p.allPlacePlant = true; }, [](auto&) { return nullptr; }, {0, 0}},
    };
    int column = 0;
    // Every case takes its own column of row 1, so no occupant of an earlier case can influence a
    // later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto packet = PlantPacket(40);
        packet->characterCamp = game::CAMP::ZOMBIE;
        packet->characterFlip = true;
        // The case's change is applied last, over the camp, flip and price that all the cases
        // share.
        c.packet(*packet);
        game::BattleCharacter* character = plants->Plant({double(column), 1}, packet);
        ASSERT_TRUE(character) << log;
        eng::Vec2 foot = battle->GetCellPos({double(column), 1});
        EXPECT_EQ(character->GetGlobalPosition(), foot + c.offset);
        // A character planted anywhere takes no slot, so its getter gives null and the cell must
        // not know it. The name is compared as a std::string because comparing two char pointers
        // would compare addresses.
        EXPECT_EQ(c.slot(*Cell(column, 1)), c.name == std::string("anywhere") ? nullptr : character);
        // The price of the packet, 40, is handed to the character as the sun it gives back.
        EXPECT_EQ(character->sunRecycle, 40);
        EXPECT_EQ(character->camp, game::CAMP::ZOMBIE);
        EXPECT_EQ(character->gridPos, eng::Vec2(column, 1));
        // A flipped character is mirrored by a negative horizontal scale.
        EXPECT_LT(character->scale.x, 0.0);
        EXPECT_TRUE(character->instance);  // ready before the events run
        EXPECT_EQ(character->GetProcessMode(), eng::ProcessMode::Always);
        ++column;
    }
    // The fresh characters run in Always mode at first and must have dropped back to Inherit
    // within 0.2 s, which is 12 frames.
    Seconds(0.2);
    for (game::BattleCharacter* character : created)
        EXPECT_EQ(character->GetProcessMode(), eng::ProcessMode::Inherit);
}

// The cell wants a pot, the held plant needs a carrier, and none stands there. One press must
// therefore make both, the carrier first, and charge for the plant alone.
TEST_F(PlantControlTest, DefaultCarrierUnderACarrierNeedingPlant) {
    auto pot = PlantPacket(25, "TestFlowerPot");
    pot->carryType = CARRY::POT;
    pot->characterTexture = "Assets/Texture/GUI/SeedBank/Sun.png";
    pot->characterTextureOffset = {0, 5};
    // An event that leaves a visible trace, the mimling flag, on the character it runs on. It
    // shows that the default packet is treated as a full packet and not just as a picture.
    auto events = std::make_shared<game::PacketCharacterEventFuntionExecuteConfig>();
    events->functionName = "MimlingSet";
    pot->charactreEvent = {events};
    // As a background lays it: the live cell and its template.
    for (game::PlantGridCell* cell : {Cell(3, 2), plants->gridRemember[3][2].get()}) {
        cell->characterCarryType = CARRY::POT;
        cell->characterCarryDefaultPacket = pot;
    }
    auto packet = PlantPacket(50);
    packet->carrayPlant = true;
    // Ties the plant to its carrier when it is planted, which is what fills dieDestroyCarrayTarget
    // further down.
    packet->charactreEvent = {std::make_shared<game::PacketCharacterEventDieDestroyCarrayConfig>()};
    Hold(packet);
    MoveTo(CellMiddle(3, 2));
    Frame();
    // Two ghosts: the plant's and the default carrier's, each at its own offset.
    EXPECT_TRUE(Part("PacketShow")->IsVisible());
    ASSERT_TRUE(Part("PacketCarryShow")->IsVisible());
    // Relative to the grid's origin this is x = 240 + 40 = 280 and y = 190 + 70 - 30 = 230. The
    // carrier's ghost is 5 px lower because of its own texture offset.
    eng::Vec2 ghost = plants->beginPos + eng::Vec2{3 * 80 + 40, 2 * 95 + 70 - 30};
    EXPECT_EQ(Part("PacketShow")->GetGlobalPosition(), ghost);
    EXPECT_EQ(Part("PacketCarryShow")->GetGlobalPosition(), ghost + eng::Vec2(0, 5));
    EXPECT_EQ(Part("PacketCarryShow")->GetTexturePath(), pot->characterTexture);

    Mouse(CellMiddle(3, 2), eng::MouseButton::Left, true);
    Frame();
    // The order matters to the lines that follow: the carrier has to exist before the plant, whose
    // event looks for it.
    ASSERT_EQ(created.size(), 2u) << log;
    auto* carrier = created[0];
    auto* plant = dynamic_cast<game::BattlePlant*>(created[1]);
    EXPECT_EQ(carrier->characterName, "FlowerPot");
    EXPECT_EQ(carrier->GetGlobalPosition(), battle->GetCellPos({3, 2}) + eng::Vec2(0, -1));
    EXPECT_TRUE(carrier->mimling);  // the default packet's events ran on it
    EXPECT_EQ(Cell(3, 2)->GetCharacterCarry(), carrier);
    ASSERT_TRUE(plant);
    EXPECT_EQ(Cell(3, 2)->GetCharacter(), plant);
    EXPECT_EQ(plant->dieDestroyCarrayTarget.Get(), carrier);
    EXPECT_FALSE(bank->choosePacket);  // the bank dropped the card on the same press
    // From 1000 sun the plant's 50 is taken; the pot's price of 25 is not.
    EXPECT_EQ(bank->sunNum, 950);      // the carrier comes free
}

// Three counted plants fill a limit of three. A further counted plant is refused on an empty cell,
// while a packet that covers a plant, one planted anywhere and one with characterRecordNum off get
// through.
TEST_F(PlantControlTest, PlantNumLimitBarsCountedPlantsOnly) {
    auto limit = std::make_shared<game::LevelLimitPlantNumConfig>();
    limit->num = 3;
    battle->ChangeLimit(limit);
    for (int i = 0; i < 3; ++i) PlantAt(i, 0);
    // A frame passes between planting and the first attempt, so that the control works with the
    // plants already on the lawn.
    Frame();
    auto counted = PlantPacket();
    auto covering = PlantPacket();
    auto check = std::make_shared<game::PacketCoverCheckSingleConfig>();
    // Accepts whatever plant stands in the cell, so no name has to be listed as in the cover test
    // below.
    check->checkAll = true;
    covering->packetCoverCheck = check;
    auto anywhere = PlantPacket();
    anywhere->allPlacePlant = true;
    auto uncounted = PlantPacket();
    uncounted->characterRecordNum = false;
    struct Case {
        const char* name;
        std::shared_ptr<game::PacketConfig> packet;
        eng::Vec2 cell;
        bool allowed;
    };
    const Case cases[] = {
        {"counted", counted, {5, 3}, false},
        {"counted, covering a plant", covering, {1, 0}, true},
        {"anywhere", anywhere, {5, 3}, true},
        {"not counted", uncounted, {5, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BattlePacket* card = Hold(c.packet);
        MoveTo(CellMiddle(int(c.cell.x), int(c.cell.y)));
        Frame();
        // The ghost and the press must agree: where planting is refused, no ghost is shown
        // beforehand.
        EXPECT_EQ(Part("PacketShow")->IsVisible(), c.allowed);
        // Measured as a difference because created still holds the plants made earlier in the
        // test.
        size_t before = created.size();
        Mouse(CellMiddle(int(c.cell.x), int(c.cell.y)), eng::MouseButton::Left, true);
        Frame();
        EXPECT_EQ(created.size() - before, c.allowed ? 1u : 0u);
        EXPECT_EQ(card->used, c.allowed);
        // The button is let go before the next pass, so that the next press is a new one.
        Mouse(CellMiddle(0, 0), eng::MouseButton::Left, false);
        Frame();
        // After a refusal created.back() would be a plant from an earlier step, which must not be
        // destroyed here.
        if (!c.allowed) continue;
        created.back()->Destroy();
        Frames(2);
    }
}

// With packetCoverOnlyEvent off, the covering packet puts a new plant in the old one's place. With
// it on, the old plant stays and just receives the cover events. The price of 60 is paid in both
// cases.
TEST_F(PlantControlTest, CoveringReplacesOrOnlyRunsItsEvents) {
    for (bool onlyEvent : {false, true}) {
        SCOPED_TRACE(onlyEvent);
        game::BattlePlant* old = PlantAt(2, 3);
        // Makes the old plant one whose death would end the battle, so a replacement wrongly
        // handled as a death would show up in battleFail.
        old->dieGameOver = true;
        Frame();
        auto packet = PlantPacket(60);
        auto check = std::make_shared<game::PacketCoverCheckSingleConfig>();
        check->checkName = {"TestPlant"};
        packet->packetCoverCheck = check;
        packet->packetCoverOnlyEvent = onlyEvent;
        auto flag = std::make_shared<game::PacketCharacterEventDieGameOver>();
        // The event switches dieGameOver off, which makes its effect readable on a plant that had
        // it on.
        flag->open = false;
        packet->packetCoverEvent = {flag};
        game::BattlePacket* card = Hold(packet);
        EXPECT_TRUE(old->cover);
        // Read after Hold, because dealing a bank sets the sun counter.
        int sun = bank->sunNum;
        // From here on created holds just what the press makes: one plant or none.
        created.clear();
        Mouse(CellMiddle(2, 3), eng::MouseButton::Left, true);
        Frame();
        Frame();
        EXPECT_EQ(bank->sunNum, sun - 60);  // paid both ways
        EXPECT_TRUE(card->used);
        EXPECT_EQ(lawn->battleFail, 0);  // a replaced plant is not a death
        // The old plant is looked at in this branch alone, since in the other one it has been
        // replaced.
        if (onlyEvent) {
            ASSERT_TRUE(eng::Weak<game::BattlePlant>(old));
            EXPECT_FALSE(old->dieGameOver);  // the cover event ran on it
            EXPECT_TRUE(created.empty());
            EXPECT_FALSE(old->cover);  // the marks go with the card
        } else {
            ASSERT_EQ(created.size(), 1u);
            EXPECT_EQ(Cell(2, 3)->GetCharacter(), created[0]);
            EXPECT_TRUE(created[0]->dieGameOver);  // taken over from the plant it replaced
            // Cleared before the cleanup below destroys this plant, because the next pass expects
            // battleFail to be 0 still.
            created[0]->dieGameOver = false;
        }
        Mouse(CellMiddle(2, 3), eng::MouseButton::Left, false);
        Frame();
        // Clears the cell for the next pass, whichever plant is left in it. The slot may be empty,
        // hence the null check.
        for (game::BattleCharacter* c : {Cell(2, 3)->GetCharacter()})
            if (c) c->Destroy();
        Frames(2);
    }
}

// Three digs are followed in order. The first in column 1 takes the surround, the one in column 2
// leaves the guarded plant standing, and the second in column 1 takes the inner plant.
TEST_F(PlantControlTest, ShovelRemovesTheFirstOccupantButNeverAGameEndingOne) {
    auto shovel = std::make_shared<game::ShovelConfig>();
    shovel->eventList = {std::make_shared<game::ShovelEventDestroyConfig>()};
    bank->ShovelInit(shovel);
    auto surround = PlantPacket();
    surround->surroundPlant = true;
    game::BattlePlant* inner = PlantAt(1, 1);
    game::BattlePlant* outer = PlantAt(1, 1, surround);
    game::BattlePlant* guarded = PlantAt(2, 1);
    guarded->dieGameOver = true;
    Frame();
    // Weak references are needed because the plants are freed during the loop, after which the raw
    // pointers may no longer be read.
    eng::Weak<game::BattlePlant> innerWeak(inner), outerWeak(outer), guardedWeak(guarded);
    struct Case {
        int column;
        bool outerGone, innerGone, guardedGone;
    };
    // The flags are cumulative: outerGone stays true after the first dig, since all three plants
    // are checked in every pass.
    for (Case c : {Case{1, true, false, false}, Case{2, true, false, false}, Case{1, true, true, false}}) {
        bank->ShovelPick();
        Frame();
        EXPECT_TRUE(Part("Shovel")->IsVisible());
        // The cursor is brought to a width of 65 px, so a 64 px picture gets a scale of 65 / 64 =
        // 1.015625. A tolerance is used because the product is rounded.
        EXPECT_NEAR(Part("Shovel")->scale.x * 64.0, 65.0, 1e-9);  // the shovel pictures are 64 px wide
        Mouse(CellMiddle(c.column, 1), eng::MouseButton::Left, true);
        Frame();
        EXPECT_FALSE(Part("Shovel")->IsVisible());
        // A dig uses up the pick even when the plant is spared, so the shovel has to be picked
        // again in every pass.
        EXPECT_FALSE(bank->shovelUse);
        Frame();
        EXPECT_EQ(!outerWeak, c.outerGone);
        EXPECT_EQ(!innerWeak, c.innerGone);
        EXPECT_EQ(!guardedWeak, c.guardedGone);
        Mouse(CellMiddle(c.column, 1), eng::MouseButton::Left, false);
        Frame();
    }
    EXPECT_EQ(lawn->battleFail, 0);
}

// With no picture to measure, the scale must come from the placeholder's width, so that the cursor
// is 65 px wide here too. The control is called directly, without the bank.
TEST_F(PlantControlTest, AShovelWithoutAPictureShowsThePlaceholderAtItsWidth) {
    auto shovel = std::make_shared<game::ShovelConfig>();
    shovel->texture = "Assets/Texture/Shovel/NoSuchShovel.png";
    plants->ShovelPick(shovel);
    eng::Sprite2D* cursor = Part("Shovel");
    EXPECT_TRUE(cursor->IsVisible());
    EXPECT_NEAR(cursor->scale.x * cursor->placeholderSize.x, 65.0, 1e-9);
    plants->ShovelRelease();
    EXPECT_FALSE(cursor->IsVisible());
    // Release must also drop the config, not merely hide the cursor.
    EXPECT_FALSE(plants->shovelConfig);
}

// A plant that takes its carrier along, replaced by a cover: the carrier stays and goes with the
// new plant instead.
TEST_F(PlantControlTest, ACoverTakesOverTheCarrierOfThePlantItReplaces) {
    auto pot = PlantPacket(25, "TestFlowerPot");
    pot->carryType = CARRY::POT;
    // The pot goes in first, as the plant stands on it. The weak reference lets the test ask later
    // whether it outlived the plant.
    eng::Weak<game::BattleCharacter> carrier(plants->Plant({6, 2}, pot));
    game::BattlePlant* old = PlantAt(6, 2);
    // Set by hand, in place of the event that would tie the plant to its carrier. Without the
    // handover, removing the old plant would take the pot with it.
    old->dieDestroyCarray = true;
    old->dieDestroyCarrayTarget = carrier.Get();
    Frame();
    auto cover = PlantPacket();
    auto check = std::make_shared<game::PacketCoverCheckSingleConfig>();
    check->checkName = {"TestPlant"};
    cover->packetCoverCheck = check;
    game::BattlePacket* card = Hold(cover);
    created.clear();
    // Uses the card on the cell directly, with no pointer involved.
    plants->PacketUse({6, 2}, card);
    Frames(2);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(carrier);
    auto* plant = dynamic_cast<game::BattlePlant*>(created[0]);
    ASSERT_TRUE(plant);
    // Both the flag and the target have to move: the new plant must be set to take a carrier
    // along, and it must be this very one.
    EXPECT_TRUE(plant->dieDestroyCarray);
    EXPECT_EQ(plant->dieDestroyCarrayTarget.Get(), carrier.Get());
}

// The occupants go in a fixed order, surround, plant, carrier, with a pause between them. Each
// wait of 0.05 s is 3 frames, and after each one exactly one more is gone.
TEST_F(PlantControlTest, RecycleTakesOccupantsOneByOne) {
    auto surround = PlantPacket();
    surround->surroundPlant = true;
    auto pot = PlantPacket(25, "TestFlowerPot");
    pot->carryType = CARRY::POT;
    eng::Weak<game::BattleCharacter> carrier(plants->Plant({4, 4}, pot));
    eng::Weak<game::BattleCharacter> plant(PlantAt(4, 4));
    eng::Weak<game::BattleCharacter> outer(PlantAt(4, 4, surround));
    Frame();
    log.clear();
    plants->PlantRecycle({4, 4});
    Frame();
    EXPECT_FALSE(outer);
    EXPECT_TRUE(plant && carrier);
    Seconds(0.05);
    EXPECT_FALSE(plant);
    EXPECT_TRUE(carrier);
    Seconds(0.05);
    EXPECT_FALSE(carrier);
    // One log line per occupant; the log was cleared after planting, so nothing else is counted.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}

TEST_F(PlantControlTest, OutsideTheGridOrWithoutACharacterNothingIsPlanted) {
    auto packet = PlantPacket();
    packet->SetPath("Resource/Packet/Data/Test");
    // The first two lie one past the last column and the last row. (19, 19) lies far outside the
    // live lawn too, though still inside the storage of 20, so the check has to use the live
    // grid's size. The log must name the packet's path each time.
    for (eng::Vec2 at : {eng::Vec2{9, 0}, eng::Vec2{0, 5}, eng::Vec2{-1, 0}, eng::Vec2{19, 19}}) {
        log.clear();
        EXPECT_FALSE(plants->Plant(at, packet));
        EXPECT_NE(log.find("Resource/Packet/Data/Test"), std::string::npos);
    }
    // Now the cell is valid and the packet is at fault: without a scene no character can be made,
    // and the card must stay unused.
    packet->characterScene = nullptr;
    log.clear();
    game::BattlePacket* card = Hold(packet);
    plants->PacketUse({0, 0}, card);
    EXPECT_FALSE(card->used);  // nothing made, nothing paid
    EXPECT_NE(log.find("characterScene"), std::string::npos);
    EXPECT_TRUE(created.empty());
}

TEST_F(PlantControlTest, TombstonesOnlyOnEmptyLiveCells) {
    PlantAt(1, 1);
    // Four of the five calls are refused: (1, 1) holds a plant, (9, 1) and (1, -1) are off the
    // grid, and the second (3, 2) finds the tombstone of the first.
    for (eng::Vec2 at :
         {eng::Vec2{1, 1}, eng::Vec2{9, 1}, eng::Vec2{1, -1}, eng::Vec2{3, 2}, eng::Vec2{3, 2}})
        plants->CreateTombstone(at);
    Frame();
    ASSERT_EQ(lawn->tombstones->GetChildCount(), 1u);
    auto* tombstone = dynamic_cast<game::BattleTombstone*>(lawn->tombstones->Children()[0].get());
    ASSERT_TRUE(tombstone);
    EXPECT_EQ(Cell(3, 2)->GetTombstone(), tombstone);
    EXPECT_EQ(tombstone->gridPos, eng::Vec2(3, 2));
    EXPECT_EQ(tombstone->GetGlobalPosition(), battle->GetCellPos({3, 2}));
    // Through the control, as zombies and the level ask.
    lawn->CreateTombstone({5, 0});
    EXPECT_TRUE(Cell(5, 0)->GetTombstone());
}

// A new background arrives while a plant and an ice cap are on the lawn. Cells outside its range
// keep their object and state, covered cells get new values with their occupant still in place,
// and the ice is reset.
TEST_F(PlantControlTest, BackgroundMidBattleKeepsUncoveredCellsAndMovesOccupants) {
    Cell(0, 0)->z = 7.0;
    game::PlantGridCell* kept = Cell(0, 0);
    game::BattlePlant* plant = PlantAt(2, 1);
    plants->IceCapSet(3, {500, 0});
    plants->IceCapAlive(3);
    auto background = std::make_shared<game::BackgroundConfig>();
    // Both numbers are out of range on purpose: 25 columns come down to 20 and 0 rows go up to 1.
    background->gridNum = {25, 0};
    auto ground = std::make_shared<game::BattleGroundGridConfig>();
    // The range runs past the last row of the storage, 19, which must still be filled while the
    // rest is left out.
    ground->gridRange = {1, 1, 2, 25};
    ground->cell = std::make_shared<game::PlantGridCell>();
    ground->cell->z = 10.0;
    background->groundSet = {ground};
    log.clear();
    plants->BackgroundSet(background);
    EXPECT_EQ(plants->gridNum, eng::Vec2(20, 1));  // clamped to the array
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_EQ(Cell(0, 0), kept);
    EXPECT_DOUBLE_EQ(Cell(0, 0)->z, 7.0);
    EXPECT_DOUBLE_EQ(Cell(2, 1)->z, 10.0);
    EXPECT_DOUBLE_EQ(Cell(2, 19)->z, 10.0);
    // The background's cell, the live cell and the template must be three separate objects. If
    // they were shared, a change to one cell during the battle would alter the others.
    EXPECT_NE(Cell(2, 1), ground->cell.get());
    EXPECT_DOUBLE_EQ(plants->gridRemember[2][1]->z, 10.0);
    EXPECT_NE(plants->gridRemember[2][1].get(), Cell(2, 1));
    EXPECT_EQ(Cell(2, 1)->GetCharacter(), plant);
    game::IceCap* ice = plants->iceCapLine[3].Get();
    // The ice loses its length and is hidden, though it was alive before the change.
    EXPECT_DOUBLE_EQ(ice->length, 0.0);
    EXPECT_FALSE(ice->IsVisible());
}

TEST_F(PlantControlTest, IceCapGrowsFromItsMarkerAndNeverShrinks) {
    struct Case {
        double marker, length;
    };
    // Row 0's cap starts at length 0; each marker in turn.
    const Case cases[] = {{1021.0, 0.0}, {1015.0, 15.0}, {1016.0, 15.0}, {900.0, 130.0}, {950.0, 130.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        plants->IceCapSet(0, {c.marker, 0});
        EXPECT_DOUBLE_EQ(plants->iceCapLine[0]->length, c.length);
    }
    // Rows -1 and 20 lie just outside the storage and must be ignored without harm to row 0.
    plants->IceCapSet(-1, {0, 0});
    plants->IceCapSet(20, {0, 0});
    plants->IceCapAlive(20);
    EXPECT_EQ(plants->iceCapLine[0]->GetGlobalPosition(), eng::Vec2(1030, 80 + 70));
}

TEST_F(PlantControlTest, IceCapDrawsItsLength) {
    game::IceCap* ice = plants->iceCapLine[2].Get();
    plants->IceCapAlive(2);
    // The length is written directly, past IceCapSet, so the frame has to carry it over to the
    // drawing nodes.
    ice->length = 300.0;
    Frame();
    // A length of 300 stretches the ice to a scale of 3, moves the cap sprite 300 px to the left
    // and hands the shader 450.
    EXPECT_DOUBLE_EQ(ice->GetNodeAs<eng::Node2D>("%IceSprite")->scale.x, 3.0);
    EXPECT_DOUBLE_EQ(ice->GetNodeAs<eng::Node2D>("%IceCapSprite")->position.x, -300.0);
    EXPECT_EQ(ice->GetNodeAs<eng::CanvasGroup>("%IceGroup")->GetShaderParameter("iceLength"),
              eng::Value(450.0));
}

}  // namespace
}  // namespace gametest

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <functional>

#include "game/Core/Global.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/Battle/IceCap/IceCap.h"
#include "game/Resource/Battle/BattleGroundGridConfig.h"
#include "game/Resource/Packet/PacketCharacterEventCanMove.h"
#include "game/Resource/Packet/ShovelEventDestroyConfig.h"
#include "game/Script/Character/BattlePlant.h"
#include "tests/game/Prefab/GUI/BattleControl/LawnFixture.h"

namespace gametest {
namespace {

using CARRY = game::PlantGridCell::CARRY;
using Platform = game::PlantControl::MovePlatform;

/// Mover ground: columns 0 to 2 of rows 0 and 1 are one area (moveId 0), columns 3 and 4 of the same
/// rows another (moveId 1); the rest of the 9 by 5 lawn is plain ground.
class MoverFixture : public LawnFixture {
protected:
    void SetUp() override {
        LawnFixture::SetUp();
        global = game::Global::Find(tree.get());
        ASSERT_TRUE(global);
        global->playerNum = 1;
        plants->movePlatform = Platform::KEYBOARD;
        plants->BackgroundSet(MoverGround());
        Frame();
    }
    void TearDown() override {
        if (global) global->playerNum = 1;
        LawnFixture::TearDown();
    }

    static std::shared_ptr<game::BackgroundConfig> MoverGround() {
        auto background = std::make_shared<game::BackgroundConfig>();
        for (int id : {0, 1}) {
            auto area = std::make_shared<game::BattleGroundGridConfig>();
            area->gridRange = id == 0 ? std::vector<int>{0, 0, 2, 1} : std::vector<int>{3, 0, 4, 1};
            area->cell = std::make_shared<game::PlantGridCell>();
            area->cell->canMove = true;
            area->cell->moveId = id;
            background->groundSet.push_back(area);
        }
        return background;
    }
    /// A test plant that movers may carry.
    static std::shared_ptr<game::PacketConfig> MovablePacket(int price = 50,
                                                             const std::string& scene = "TestPlant") {
        auto packet = PlantPacket(price, scene);
        packet->charactreEvent = {std::make_shared<game::PacketCharacterEventCanMove>()};
        return packet;
    }
    game::BattleCharacter* PlantAt(int column, int row,
                                   std::shared_ptr<game::PacketConfig> packet = MovablePacket()) {
        return plants->Plant({double(column), double(row)}, std::move(packet));
    }
    game::PlantGridCell* Cell(int column, int row) const { return plants->GetCell(column, row); }
    /// A pointer press on the cell's middle, over three frames.
    void Select(int column, int row) { PressAt(CellMiddle(column, row)); }
    /// The keys go down together in one frame and come up in the next.
    void Keys(const std::vector<int>& keys) {
        for (bool down : {true, false}) {
            for (int key : keys) {
                auto e = std::make_unique<eng::InputEventKey>();
                e->key = key;
                e->pressed = down;
                tree->PushInput(std::move(e));
            }
            Frame();
        }
    }
    eng::Node2D* Marker(int id) const {
        static const char* names[] = {"PlayerMower1", "PlayerMower2", "PlayerMower3"};
        return plants->GetNodeAs<eng::Node2D>(names[id]);
    }
    int SunCount() const {
        int n = 0;
        for (auto& child : lawn->sun->Children())
            if (dynamic_cast<game::BattleSun*>(child.get())) ++n;
        return n;
    }

    game::Global* global = nullptr;
    static constexpr eng::Vec2 kNone = game::PlantControl::kNoMover;
};

TEST_F(MoverFixture, PressesHandCellsToThePlayersInTurn) {
    global->playerNum = 2;
    for (int column : {0, 1, 2}) PlantAt(column, 0);
    Frame();
    for (int id : {0, 1, 2}) EXPECT_FALSE(Marker(id)->IsVisible());
    Select(0, 0);
    EXPECT_EQ(plants->movePos[0], eng::Vec2(0, 0));
    EXPECT_EQ(plants->moveCell[0].lock().get(), Cell(0, 0));
    EXPECT_EQ(plants->moveChangeId, 1);
    EXPECT_TRUE(Marker(0)->IsVisible());
    EXPECT_EQ(Marker(0)->GetGlobalPosition(), battle->GetCellPos({0, 0}));
    // A cell a mover already holds is ignored, and the turn stays with player 2.
    Select(0, 0);
    EXPECT_EQ(plants->movePos[1], kNone);
    EXPECT_EQ(plants->moveChangeId, 1);
    Select(1, 0);
    EXPECT_EQ(plants->movePos[1], eng::Vec2(1, 0));
    EXPECT_EQ(plants->moveChangeId, 0);
    EXPECT_FALSE(Marker(2)->IsVisible());  // no third player
    // Player 1 again: the marker slides over from its old cell instead of jumping.
    Select(2, 0);
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    EXPECT_EQ(plants->movePos[1], eng::Vec2(1, 0));
    eng::Vec2 from = battle->GetCellPos({0, 0}), to = battle->GetCellPos({2, 0});
    double x = Marker(0)->GetGlobalPosition().x;
    EXPECT_GT(x, from.x);
    EXPECT_LT(x, to.x);
    Seconds(0.6);
    EXPECT_NEAR(Marker(0)->GetGlobalPosition().x, to.x, 1e-6);
}

TEST_F(MoverFixture, PlayerNumIsReadAsOneToThree) {
    for (int column : {0, 1, 2, 3}) PlantAt(column, 0);
    Frame();
    struct Case {
        int playerNum;
        int idAfterFourPresses;
        eng::Vec2 firstMover;
    };
    // 0 plays as one player (no division by zero), 5 as three (no fourth mover).
    for (Case c : {Case{0, 0, {3, 0}}, Case{5, 1, {3, 0}}}) {
        SCOPED_TRACE(c.playerNum);
        plants->movePos.fill(kNone);
        plants->moveChangeId = 0;
        global->playerNum = c.playerNum;
        for (int column : {0, 1, 2, 3}) Select(column, 0);
        EXPECT_EQ(plants->moveChangeId, c.idAfterFourPresses);
        EXPECT_EQ(plants->movePos[0], c.firstMover);
    }
}

TEST_F(MoverFixture, CellsThatCannotBeTaken) {
    auto fixed = PlantPacket();  // its instance forbids moving
    struct Case {
        const char* name;
        eng::Vec2 cell;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"empty", {0, 0}, [] {}},
        {"tombstone",
         {1, 0},
         [this] {
             plants->CreateTombstone({1, 0});
         }},
        {"tombstone under a movable plant",
         {2, 0},
         [this] {
             plants->CreateTombstone({2, 0});
             PlantAt(2, 0);
         }},
        {"occupants forbid moving", {0, 1}, [this, fixed] { PlantAt(0, 1, fixed); }},
        {"no canMove", {5, 0}, [this] { PlantAt(5, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        Frame();
        Select(static_cast<int>(c.cell.x), static_cast<int>(c.cell.y));
        EXPECT_EQ(plants->movePos[0], kNone);
        EXPECT_EQ(plants->moveChangeId, 0);
    }
    // Holding the shovel, a press shovels and takes no cell.
    eng::Weak<game::BattleCharacter> shovelled(PlantAt(1, 1));
    auto shovel = std::make_shared<game::ShovelConfig>();
    shovel->eventList = {std::make_shared<game::ShovelEventDestroyConfig>()};
    bank->ShovelInit(shovel);
    bank->ShovelPick();
    Frame();
    Select(1, 1);
    EXPECT_FALSE(shovelled);
    EXPECT_EQ(plants->movePos[0], kNone);
}

class MoverStepTest;

struct StepCase {
    const char* name;
    std::vector<int> keys;
    eng::Vec2 expected;  // where player 1's mover ends; (2, 0) when refused
    /// Arranged on the lawn after player 1's mover took (2, 0).
    std::function<void(MoverStepTest&)> arrange = nullptr;
};

class MoverStepTest : public MoverFixture, public testing::WithParamInterface<StepCase> {
public:
    game::PlantControl* Plants() { return plants; }
    using MoverFixture::Cell;
    using MoverFixture::PlantAt;
};

// Player 1's mover on (2, 0), the top-right cell of area 0.
TEST_P(MoverStepTest, StepsAndRefusals) {
    const StepCase& c = GetParam();
    eng::Weak<game::BattleCharacter> carried(PlantAt(2, 0));
    Frame();
    Select(2, 0);
    ASSERT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    if (c.arrange) c.arrange(*this);
    Frame();
    Keys(c.keys);
    EXPECT_EQ(plants->movePos[0], c.expected);
    const int w = static_cast<int>(c.expected.x), h = static_cast<int>(c.expected.y);
    ASSERT_TRUE(carried);
    EXPECT_EQ(Cell(w, h)->GetCharacter(), carried.Get());
    EXPECT_EQ(carried->gridPos, c.expected);
    EXPECT_EQ(plants->moveCell[0].lock().get(), Cell(w, h));
    if (c.expected != eng::Vec2(2, 0)) {
        EXPECT_TRUE(Cell(2, 0)->CheckEmpty());
    }
    // The plant and the marker slide there in 0.5 s.
    Seconds(0.55);
    EXPECT_NEAR((carried->GetGlobalPosition() - battle->GetCellPos(c.expected)).Length(), 0.0, 1e-6);
    EXPECT_NEAR((Marker(0)->GetGlobalPosition() - battle->GetCellPos(c.expected)).Length(), 0.0, 1e-6);
}

const StepCase kSteps[] = {
    {"left", {SDLK_LEFT}, {1, 0}},
    {"down", {SDLK_DOWN}, {2, 1}},
    {"down and left at once", {SDLK_DOWN, SDLK_LEFT}, {1, 1}},
    {"another player's keys", {SDLK_a, SDLK_s}, {2, 0}},
    {"onto an occupied cell", {SDLK_LEFT}, {2, 0}, [](MoverStepTest& f) { f.PlantAt(1, 0); }},
    {"onto a tombstone",
     {SDLK_LEFT},
     {2, 0},
     [](MoverStepTest& f) {
         f.Plants()->CreateTombstone({1, 0});
     }},
    {"into another moveId", {SDLK_RIGHT}, {2, 0}},
    {"onto a cell without canMove",
     {SDLK_DOWN},
     {2, 0},
     [](MoverStepTest& f) { f.Cell(2, 1)->canMove = false; }},
    {"off the grid", {SDLK_UP}, {2, 0}},
    {"off the live grid",
     {SDLK_RIGHT},
     {2, 0},
     [](MoverStepTest& f) {
         f.Cell(3, 0)->moveId = 0;
         f.Plants()->gridNum = {3, 5};
     }},
    {"into ice",
     {SDLK_DOWN},
     {2, 0},
     [](MoverStepTest& f) {
         f.Plants()->IceCapSet(1, {256 + 3 * 80 - 1, 0});  // one pixel into column 2
         f.Plants()->IceCapAlive(1);
     }},
    {"beside ice",
     {SDLK_LEFT},
     {1, 0},
     [](MoverStepTest& f) {
         f.Plants()->IceCapSet(0, {256 + 2 * 80 + 1, 0});  // reaches column 2 only
         f.Plants()->IceCapAlive(0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Movers, MoverStepTest, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST_F(MoverFixture, IceOrTheBinEndTheFramesSteering) {
    global->playerNum = 2;
    eng::Weak<game::BattleCharacter> first(PlantAt(2, 0)), second(PlantAt(0, 1));
    Frame();
    Select(2, 0);
    Select(0, 1);
    plants->IceCapSet(1, {256 + 3 * 80 - 1, 0});
    plants->IceCapAlive(1);
    // Player 1's step is refused by ice: player 2's press in the same frame is not handled.
    Keys({SDLK_DOWN, SDLK_d});
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    EXPECT_EQ(plants->movePos[1], eng::Vec2(0, 1));
    // Alone, player 2 steps.
    Keys({SDLK_d});
    EXPECT_EQ(plants->movePos[1], eng::Vec2(1, 1));
    // A bin left of player 1: recycling ends the frame's steering too.
    game::BattleCharacter* bin = PlantAt(1, 0, PlantPacket());
    bin->characterName = "Dustbin";
    Frame();
    Keys({SDLK_LEFT, SDLK_a});
    EXPECT_EQ(plants->movePos[1], eng::Vec2(1, 1));
    EXPECT_TRUE(second);
}

TEST_F(MoverFixture, TheBinRecyclesTheMoversCellInOrderAndTheMoverStays) {
    auto surround = MovablePacket(30);
    surround->surroundPlant = true;
    auto pot = MovablePacket(25, "TestFlowerPot");
    pot->carryType = CARRY::POT;
    eng::Weak<game::BattleCharacter> carrier(PlantAt(2, 0, pot));
    eng::Weak<game::BattleCharacter> plant(PlantAt(2, 0));
    eng::Weak<game::BattleCharacter> outer(PlantAt(2, 0, surround));
    game::BattleCharacter* bin = PlantAt(1, 0, PlantPacket());
    bin->characterName = "Dustbin";
    Frame();
    Select(2, 0);
    // Invincible occupants stop the recycling: nothing goes.
    carrier->processMode = game::PROCESS::INVINCIBLE;
    Keys({SDLK_LEFT});
    Seconds(0.2);
    EXPECT_TRUE(outer && plant && carrier);
    EXPECT_EQ(SunCount(), 0);
    carrier->processMode = game::PROCESS::DEFAULT;
    Keys({SDLK_LEFT});
    EXPECT_FALSE(outer);
    EXPECT_TRUE(plant && carrier);
    Seconds(0.05);
    EXPECT_FALSE(plant);
    EXPECT_TRUE(carrier);
    Seconds(0.05);
    EXPECT_FALSE(carrier);
    EXPECT_EQ(SunCount(), 3);
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    EXPECT_TRUE(Cell(1, 0)->GetCharacter() == bin);
    // The mover stays on its empty cell and carries nothing.
    Keys({SDLK_DOWN});
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 1));
    EXPECT_TRUE(Cell(2, 1)->CheckEmpty());
}

// Even when the plant control runs while paused, a paused game neither hands out cells nor steers.
TEST_F(MoverFixture, NothingWhilePaused) {
    PlantAt(1, 0);
    PlantAt(2, 0);
    Frame();
    Select(2, 0);
    plants->SetProcessMode(eng::ProcessMode::Always);
    tree->SetPaused(true);
    Select(1, 0);
    Keys({SDLK_DOWN});
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    tree->SetPaused(false);
    Keys({SDLK_DOWN});
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 1));
}

TEST_F(MoverFixture, TouchDragsOneCellAtATime) {
    EXPECT_EQ(game::PlantControl::PlatformOf("Android"), Platform::TOUCH);
    for (const char* desktop : {"Windows", "Linux", "macOS"})
        EXPECT_EQ(game::PlantControl::PlatformOf(desktop), Platform::KEYBOARD) << desktop;
    plants->movePlatform = Platform::TOUCH;
    eng::Weak<game::BattleCharacter> carried(PlantAt(2, 0));
    Frame();
    MoveTo(CellMiddle(2, 0));
    Mouse(CellMiddle(2, 0), eng::MouseButton::Left, true);
    Frame();
    EXPECT_TRUE(plants->touch);
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    // Keys do not steer on a touch platform.
    Keys({SDLK_DOWN});
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    // Two cells in one frame is no step; off the grid is none either.
    MoveTo(CellMiddle(0, 0));
    Frame();
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    MoveTo({10, 10});
    Frame();
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 0));
    MoveTo(CellMiddle(1, 1));
    Frame();
    EXPECT_EQ(plants->movePos[0], eng::Vec2(1, 1));
    EXPECT_EQ(Cell(1, 1)->GetCharacter(), carried.Get());
    MoveTo(CellMiddle(0, 1));
    Frame();
    EXPECT_EQ(plants->movePos[0], eng::Vec2(0, 1));
    // Let go, the drag ends.
    Mouse(CellMiddle(0, 1), eng::MouseButton::Left, false);
    Frame();
    EXPECT_FALSE(plants->touch);
    MoveTo(CellMiddle(1, 1));
    Frame();
    EXPECT_EQ(plants->movePos[0], eng::Vec2(0, 1));
}

TEST_F(MoverFixture, TheMarkerFollowsItsRaisedCellWithoutOvershoot) {
    Cell(2, 0)->z = 20.0;
    PlantAt(2, 0);
    Frame();
    Select(2, 0);
    const eng::Vec2 raised = battle->GetCellPos({2, 0}) - eng::Vec2{0, 20};
    // At 0.1-s frames the share would be 1.5: it is held at the whole distance.
    for (int i = 0; i < 3; ++i) {
        tree->Step(0.1);
        EXPECT_NEAR((Marker(0)->GetGlobalPosition() - raised).Length(), 0.0, 1e-9);
    }
    // At 1/60 s it closes a quarter of the way per frame.
    Cell(2, 0)->z = 0.0;
    Frame();
    EXPECT_NEAR(Marker(0)->GetGlobalPosition().y, raised.y + 20.0 * 0.25, 1e-9);
}

TEST_F(MoverFixture, AMoverActsOnTheLiveCellAfterABackgroundChange) {
    eng::Weak<game::BattleCharacter> carried(PlantAt(2, 0));
    Frame();
    Select(2, 0);
    game::PlantGridCell* before = Cell(2, 0);
    plants->BackgroundSet(MoverGround());
    Frame();
    ASSERT_NE(Cell(2, 0), before);
    EXPECT_FALSE(plants->moveCell[0].lock());  // the remembered cell is gone
    Seconds(0.3);
    Keys({SDLK_DOWN});
    EXPECT_EQ(plants->movePos[0], eng::Vec2(2, 1));
    EXPECT_EQ(Cell(2, 1)->GetCharacter(), carried.Get());
    EXPECT_TRUE(Cell(2, 0)->CheckEmpty());
    EXPECT_EQ(plants->moveCell[0].lock().get(), Cell(2, 1));
}

TEST_F(MoverFixture, MovePosByName) {
    eng::Value pos = eng::Value::NewArray();
    for (int i = 0; i < 4; ++i) pos.AsArray()->push_back(eng::Value(eng::Vec2{1.0 + i, 1}));
    plants->Set("movePos", pos);
    EXPECT_EQ(plants->movePos[0], eng::Vec2(1, 1));
    EXPECT_EQ(plants->movePos[2], eng::Vec2(3, 1));  // the fourth entry has no mover to go to
    eng::Value read = plants->Get("movePos");
    ASSERT_TRUE(read.IsArray());
    EXPECT_EQ(read.AsArray()->size(), 3u);
}

}  // namespace
}  // namespace gametest

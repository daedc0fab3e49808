/*
 * Plays the mover level with two players on one keyboard. Plants are put straight on the lawn,
 * picked up with a mouse press and then carried a cell at a time by key presses. The plant
 * control's movePos keeps each player's cell while the grid cells tell who stands where, and the
 * test checks both so that they stay in step. The last move runs a plant into the bin, which
 * removes it and drops its price as sun.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "engine/resource/ResourceLoader.h"
#include "engine/scene/InputEvent.h"
#include "game/Core/BattleManager.h"
#include "game/Core/Global.h"
#include "game/GameMain.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Scene/TestScene/LawnTest/LawnTest.h"
#include "game/Script/Character/BattleCharacter.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

// The development lawn's mover level: two players carry peas with the arrows and W/A/S/D inside
// their areas, and a push onto the bin recycles.
class LawnTestMoverTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(LD_GAME_DATA);
        eng::SetLogCapture(&log);
        tree = std::make_unique<eng::SceneTree>();
        // Taken before the new tree becomes current, so that TearDown can put the earlier one
        // back.
        previous_ = eng::SceneTree::Current();
        eng::SceneTree::SetCurrent(tree.get());
        game::CreateServices(*tree);
        ASSERT_TRUE(tree->ChangeSceneToFile("Scene/TestScene/LawnTest/LawnTestMover"));
        Frames(1);
        lawn = dynamic_cast<game::LawnTest*>(tree->GetCurrentScene());
        ASSERT_TRUE(lawn) << log;
        battle = game::BattleManager::Find(tree.get());
        plants = lawn->plantControl.Get();
        ASSERT_TRUE(plants);
        // The test moves plants with keys, so the control is set to the keyboard whatever it would
        // have chosen.
        plants->movePlatform = game::PlantControl::MovePlatform::KEYBOARD;
    }
    void TearDown() override {
        // The level sets the player count to 2. It is put back to 1 while the tree through which
        // Global is found still exists.
        if (auto* global = game::Global::Find(tree.get())) global->playerNum = 1;
        tree.reset();
        eng::SceneTree::SetCurrent(previous_);
        GameTestEnv::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) tree->Step(1.0 / 60);
    }
    // Plants through the lawn from a packet's path, without a card from the seed bank.
    game::BattleCharacter* PlantAt(const char* packet, int column, int row) {
        auto config = eng::ResourceLoader::Load<game::PacketConfig>(packet);
        EXPECT_TRUE(config) << log;
        return lawn->Plant(config, {double(column), double(row)});
    }
    // Clicks a cell, aiming 30 units less in y than the position GetCellPos gives. Press and
    // release each get a frame of their own, so the lawn handles the one before the other arrives.
    void Press(int column, int row) {
        eng::Vec2 p = battle->GetCellPos({double(column), double(row)}) - eng::Vec2{0, 30};
        for (bool down : {true, false}) {
            auto e = std::make_unique<eng::InputEventMouseButton>();
            e->position = p;
            e->pressed = down;
            e->button = eng::MouseButton::Left;
            tree->PushInput(std::move(e));
            Frames(1);
        }
    }
    // Each call is one full stroke, down and up, and so asks for one move of one cell. The frame
    // after each event lets that move finish before the next key.
    void Key(int key) {
        for (bool down : {true, false}) {
            auto e = std::make_unique<eng::InputEventKey>();
            e->key = key;
            e->pressed = down;
            tree->PushInput(std::move(e));
            Frames(1);
        }
    }
    game::BattleCharacter* At(int column, int row) {
        return battle->GetGridCell({double(column), double(row)})->GetCharacter();
    }

    std::string log;
    std::unique_ptr<eng::SceneTree> tree;
    game::LawnTest* lawn = nullptr;
    game::BattleManager* battle = nullptr;
    game::PlantControl* plants = nullptr;

private:
    eng::SceneTree* previous_ = nullptr;
};

TEST_F(LawnTestMoverTest, TwoPlayersCarryPeasAndTheBinRecycles) {
    game::Global* global = game::Global::Find(tree.get());
    ASSERT_TRUE(global);
    EXPECT_EQ(global->playerNum, 2);
    // Two areas: columns 1 to 3 and 4 to 6 of rows 1 to 3.
    EXPECT_TRUE(battle->GetGridCell({1, 1})->canMove);
    // moveId tells the two areas apart. These cells are neighbours across the border, where the
    // refused move is tried below.
    EXPECT_NE(battle->GetGridCell({3, 2})->moveId, battle->GetGridCell({4, 2})->moveId);
    EXPECT_FALSE(battle->GetGridCell({0, 0})->canMove);

    game::BattleCharacter* first = PlantAt("Resource/Packet/Data/Development/PeaShooterMove", 1, 1);
    game::BattleCharacter* second = PlantAt("Resource/Packet/Data/Development/PeaShooterMove", 5, 2);
    // The bin stands in the second area, one row above the cell the second pea is carried to.
    game::BattleCharacter* bin = PlantAt("Resource/Packet/Data/Dustbin", 6, 1);
    ASSERT_TRUE(first && second && bin) << log;
    EXPECT_EQ(bin->characterName, "Dustbin");
    // The pea is destroyed in the bin, so a raw pointer could not be used to ask whether it is
    // gone.
    eng::Weak<game::BattleCharacter> secondWeak(second);
    Frames(1);
    Press(1, 1);
    Press(5, 2);
    EXPECT_EQ(plants->movePos[0], eng::Vec2(1, 1));
    EXPECT_EQ(plants->movePos[1], eng::Vec2(5, 2));

    // The arrows carry the first pea from (1, 1) to (2, 1) and (2, 2), then to (3, 2), the last
    // column of its area.
    Key(SDLK_RIGHT);
    Key(SDLK_DOWN);
    EXPECT_EQ(At(2, 2), first);
    Key(SDLK_RIGHT);
    Key(SDLK_RIGHT);  // the other area: refused
    EXPECT_EQ(At(3, 2), first);
    EXPECT_EQ(plants->movePos[0], eng::Vec2(3, 2));

    // W/A/S/D carry the second pea: from (5, 2) left to (4, 2), then right twice to (6, 2), just
    // below the bin.
    Key(SDLK_a);
    EXPECT_EQ(At(4, 2), second);
    Key(SDLK_d);
    Key(SDLK_d);
    EXPECT_EQ(At(6, 2), second);
    Key(SDLK_w);  // onto the bin
    Frames(2);
    EXPECT_FALSE(secondWeak);
    // The player's position stays on the last cell the pea stood on, as the bin keeps its own.
    EXPECT_EQ(plants->movePos[1], eng::Vec2(6, 2));
    EXPECT_EQ(At(6, 1), bin);
    // Its full price comes back as a sun to pick up.
    std::vector<int> suns;
    for (auto& child : lawn->sunControl->Children())
        if (auto* drop = dynamic_cast<game::BattleSun*>(child.get())) suns.push_back(drop->sunNum);
    // Comparing the whole list also proves that there is only one drop.
    EXPECT_EQ(suns, std::vector<int>{50});
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

}  // namespace
}  // namespace gametest

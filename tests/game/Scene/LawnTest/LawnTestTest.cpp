/*
 * Opens the development lawn over the game's data and services and checks how its parts work
 * together. One test follows the sun from the battle manager to the cards and back through a
 * collected drop. The other sends mouse events through the tree to pick a card and plant it, which
 * depends on the order in which the plant control and the seed bank are processed. Changes are
 * read only after a step of the tree, as the cards and the input are handled there.
 */
#include <gtest/gtest.h>

#include "engine/gui/Label.h"
#include "engine/input/Input.h"
#include "engine/scene/InputEvent.h"
#include "game/Core/BattleManager.h"
#include "game/Core/DefaultInputMap.h"
#include "game/GameMain.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Scene/TestScene/LawnTest/LawnTest.h"
#include "game/Script/Character/BattleCharacter.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

class LawnTestTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(LD_GAME_DATA);
        eng::SetLogCapture(&log);
        tree = std::make_unique<eng::SceneTree>();
        // Kept before the new tree becomes current, so that TearDown can restore it once this tree
        // is destroyed.
        previous_ = eng::SceneTree::Current();
        eng::SceneTree::SetCurrent(tree.get());
        game::CreateServices(*tree);
        ASSERT_TRUE(tree->ChangeSceneToFile("Scene/TestScene/LawnTest/LawnTest"));
        tree->Step(1.0 / 60);
        lawn = dynamic_cast<game::LawnTest*>(tree->GetCurrentScene());
        ASSERT_TRUE(lawn) << log;
        battle = game::BattleManager::Find(tree.get());
    }
    void TearDown() override {
        tree.reset();
        eng::SceneTree::SetCurrent(previous_);
        GameTestEnv::TearDown();
    }

    std::string log;
    std::unique_ptr<eng::SceneTree> tree;
    game::LawnTest* lawn = nullptr;
    game::BattleManager* battle = nullptr;

private:
    eng::SceneTree* previous_ = nullptr;
};

// The lawn registers itself and starts its bank; the cards light and grey with the sun, and
// collected sun reaches the counter.
TEST_F(LawnTestTest, StartsTheBankAndCollectedSunReachesIt) {
    EXPECT_EQ(battle->GetBattleControl(), static_cast<game::BattleManagerControl*>(lawn));
    game::BattleSeedBank* bank = lawn->seedBank.Get();
    ASSERT_TRUE(bank);
    auto cards = bank->GetPackets();
    ASSERT_GE(cards.size(), 5u);
    EXPECT_EQ(battle->GetSun(), 200);
    EXPECT_TRUE(bank->shovelConfig);
    EXPECT_TRUE(cards[0]->IsReady());  // 100 sun
    // 200 less 150 leaves 50, below the first card's price of 100, so it turns grey on the next
    // frame.
    battle->UseSun(150);
    tree->Step(1.0 / 60);
    EXPECT_FALSE(cards[0]->IsReady());

    game::SunControl* sun = lawn->sunControl.Get();
    ASSERT_TRUE(sun);
    game::BattleSun* drop = sun->CreateSun(50);
    ASSERT_TRUE(drop);
    // Collects the drop without a mouse. The sun needs time to reach the counter, so a second of
    // frames follows before the count is read.
    drop->ButtonPressed();
    for (int i = 0; i < 60; ++i) tree->Step(1.0 / 60);
    // 50 left and 50 collected make 100, exactly the card's price, which is enough to light it
    // again.
    EXPECT_EQ(battle->GetSun(), 100);
    // The label is checked apart from the manager's number, since the bank has to bring it up to
    // date itself.
    EXPECT_EQ(bank->GetNodeAs<eng::Label>("SunLabel")->GetText(), "100");
    EXPECT_TRUE(cards[0]->IsReady());
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

// The plant control handles "Press" before the bank drops the card on it: it comes first in the
// frame's processing, which goes in tree order. A press on the lawn plants, then the card is dropped.
TEST_F(LawnTestTest, PlantControlProcessesBeforeTheBankAndOnePressPlants) {
    eng::Node* plants = lawn->GetNodeOrNull("PlantControl");
    eng::Node* bank = lawn->GetNodeOrNull("SeedBank");
    ASSERT_TRUE(plants && bank);
    EXPECT_LT(plants->GetIndex(), bank->GetIndex());

    game::BattleSeedBank* seedBank = lawn->seedBank.Get();
    game::BattlePacket* card = seedBank->GetPackets()[0];
    // The left button only counts as the game's "Press" action once the default bindings are
    // loaded.
    eng::Input::Get().SetMap(game::DefaultInputMap());
    // Every event gets a frame of its own, so a press is fully handled before the release or the
    // next press is sent.
    auto mouse = [&](eng::Vec2 p, bool down) {
        auto e = std::make_unique<eng::InputEventMouseButton>();
        e->position = p;
        e->pressed = down;
        e->button = eng::MouseButton::Left;
        tree->PushInput(std::move(e));
        tree->Step(1.0 / 60);
    };
    // The card's middle is worked out in its own space and then taken through its global
    // transform, so the click follows the card wherever the bank puts it.
    eng::Vec2 middle = card->GetGlobalTransform().Xform(card->GetSize() * 0.5);
    mouse(middle, true);
    mouse(middle, false);
    ASSERT_EQ(seedBank->choosePacket.Get(), card);
    eng::Vec2 cell = battle->GetCellPos({2, 1}) - eng::Vec2{0, 30};
    // No release follows: the press alone has to plant.
    mouse(cell, true);
    auto* cellRecord = battle->GetGridCell({2, 1});
    ASSERT_TRUE(cellRecord && cellRecord->GetCharacter());
    EXPECT_EQ(cellRecord->GetCharacter()->characterName, "PeaShooterSingle");
    // The plant hangs under the lawn's character node, not under the control that planted it.
    EXPECT_EQ(cellRecord->GetCharacter()->GetParent(), lawn->characterNode.Get());
    EXPECT_FALSE(seedBank->choosePacket);
    // The start's 200 less the pea's 100: the card is paid for once.
    EXPECT_EQ(battle->GetSun(), 100);
    EXPECT_TRUE(card->IsColdDown());
}

}  // namespace
}  // namespace gametest

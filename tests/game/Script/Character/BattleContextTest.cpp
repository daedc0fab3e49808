#include "game/Script/Character/BattleContext.h"

#include <gtest/gtest.h>

#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

class BattleContextTest : public BattleField {};

// The context is resolved when the character becomes ready, but a control registered, replaced or
// gone afterwards is what the character reaches.
TEST_F(BattleContextTest, FollowsTheControlRegisteredWithTheFacade) {
    battle->SetBattleControl(nullptr);
    game::BattlePlant* first = Plant({400, 245}, {1, 1});
    game::BattlePlant* second = Plant({480, 245}, {2, 1});
    game::BattlePlant* third = Plant({560, 245}, {3, 1});
    for (auto* plant : {first, second, third}) plant->dieGameOver = true;

    first->Destroy();  // no control yet: nobody to tell
    EXPECT_EQ(control->battleFail, 0);

    battle->SetBattleControl(control);
    second->Destroy();
    EXPECT_EQ(control->battleFail, 1);

    auto* other = tree->GetRoot()->AddChild(std::make_unique<FieldControl>());
    battle->SetBattleControl(other);
    third->Destroy();
    EXPECT_EQ(control->battleFail, 1);
    EXPECT_EQ(other->battleFail, 1);
}

TEST_F(BattleContextTest, ACharacterMadeBeforeItsBattleFindsIt) {
    // No facade when the plant becomes ready; once there, the plant reaches it.
    auto scene = eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/TestPlant");
    auto tree2 = std::make_unique<eng::SceneTree>();
    eng::SceneTree::SetCurrent(tree2.get());
    auto* plant = tree2->GetRoot()->AddChild(scene->InstantiateAs<game::BattlePlant>());
    ASSERT_TRUE(plant);
    plant->dieGameOver = true;
    auto* facade = tree2->AddService(std::make_unique<game::BattleManager>());
    auto* field2 = tree2->GetRoot()->AddChild(std::make_unique<FieldControl>());
    facade->SetBattleControl(field2);
    plant->Destroy();
    EXPECT_EQ(field2->battleFail, 1);
    tree2.reset();
    eng::SceneTree::SetCurrent(tree.get());
}

}  // namespace
}  // namespace gametest

#include "game/Core/BattleManagerControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

class BattleControlTest : public BattleField {};

// The facade keeps the cast of the registered control; it must still follow every change of it.
TEST_F(BattleControlTest, TheFacadeFollowsTheRegisteredControl) {
    EXPECT_EQ(battle->GetBattleControl(), control);
    EXPECT_EQ(battle->GetBattleGridNum(), eng::Vec2(9, 5));

    auto* other = tree->GetRoot()->AddChild(std::make_unique<FieldControl>());
    other->gridNum = {9, 6};
    battle->SetBattleControl(other);
    EXPECT_EQ(battle->GetBattleControl(), other);
    EXPECT_EQ(battle->GetBattleGridNum(), eng::Vec2(9, 6));

    // Set as a field, as a scene or a reflected call does.
    battle->currentBattleControl = control;
    EXPECT_EQ(battle->GetBattleGridNum(), eng::Vec2(9, 5));
    battle->currentBattleControl = field;  // a node that is no control
    EXPECT_EQ(battle->GetBattleControl(), nullptr);
    EXPECT_EQ(battle->GetBattleGridNum(), eng::Vec2(9, 5));  // the default lawn

    // A freed control is none, and a control made afterwards is not mistaken for it.
    battle->SetBattleControl(other);
    ASSERT_EQ(battle->GetBattleControl(), other);
    tree->GetRoot()->RemoveChild(other).reset();
    EXPECT_EQ(battle->GetBattleControl(), nullptr);
    auto* later = tree->GetRoot()->AddChild(std::make_unique<FieldControl>());
    EXPECT_EQ(battle->GetBattleControl(), nullptr);
    battle->SetBattleControl(later);
    EXPECT_EQ(battle->GetBattleControl(), later);
}

// Characters keep the facade they found; the modifiers they read each frame are still its current ones.
TEST_F(BattleControlTest, CharactersReadTheFacadeEveryFrame) {
    game::BattleZombie* zombie = Zombie({700, 245}, {-1, 1});
    Frames(1);
    EXPECT_EQ(zombie->gridPos.x, 5.0);
    battle->zombieAnimeScale = 3.0;
    control->gridNum = {4, 5};  // column 5 is now off the grid
    Frames(1);
    EXPECT_DOUBLE_EQ(zombie->animeScale, 3.0);
    EXPECT_EQ(zombie->gridPos.x, -1.0);
}

}  // namespace
}  // namespace gametest

#include <gtest/gtest.h>

#include "game/Script/Component/ChangeProjectileComponent.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

class ComponentBattleTest : public ComponentField {};

// A lane of the lawn built from components alone: a shooter fires peas through a shot changer at a
// walker, which walks in by root motion, eats the plant in its way and walks on.
TEST_F(ComponentBattleTest, AShooterAChangerAndAWalkerPlayOutALane) {
    TestShooter* shooter = Shooter({300, Foot(1)}, 1);
    Spawn<game::BattlePlant>("TestTorch", {380, Foot(1)}, {1, 1});
    game::BattlePlant* prey = Prey({520, Foot(1)}, {3, 1});
    eng::Weak<game::BattlePlant> preyAlive = prey;
    TestWalker* walker = Walker({800, Foot(1)}, 1);
    walker->instance->hp = walker->instance->hpMax = 1e6;
    int eatOver = 0;
    walker->Mouth()->EatOver.Connect(walker, [&eatOver] { ++eatOver; });

    bool slowed = false, ate = false;
    double eatX = 0.0;
    for (int i = 0; i < 60 * 40 && preyAlive.Get(); ++i) {
        Frames(1);
        if (!walker->speedDownTimer->IsStopped()) slowed = true;
        if (walker->Chart()->IsInState("Eat") && !ate) {
            ate = true;
            eatX = walker->position.x;
        }
    }
    ASSERT_EQ(preyAlive.Get(), nullptr);
    EXPECT_TRUE(ate);
    EXPECT_NEAR(eatX, 520 + 20 + 8 + 20, 2.0);  // the mouth's front edge meets the plant's back
    EXPECT_EQ(eatOver, 1);
    EXPECT_TRUE(slowed);  // the peas reached it as snow peas
    EXPECT_LT(walker->instance->hp, 1e6);
    EXPECT_GT(shooter->fireReadyCount, 10);

    Seconds(2.0);
    EXPECT_TRUE(walker->Chart()->IsInState("Walk"));
    EXPECT_LT(walker->position.x, eatX - 10.0);
}

}  // namespace
}  // namespace gametest

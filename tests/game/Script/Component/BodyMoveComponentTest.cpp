/*
 * Runs a mover component on a bare node and on a sun spilled by a plant, checking that velocity
 * and gravity move the parent in fixed steps.
 */
#include <gtest/gtest.h>

#include "game/Script/Component/BodyMoveComponent.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

class BodyMoveTest : public ComponentField {};

TEST_F(BodyMoveTest, MovesAnyNodeByItsVelocityAndGravityAtThePhysicsRate) {
    auto* body = field->Make<eng::Node2D>("Body");
    auto* mover = body->Make<game::BodyMoveComponent>();
    Frames(1);
    EXPECT_EQ(mover->parent.Get(), body);
    mover->SetVelocity({60, -200});
    mover->SetGravity(400);
    Seconds(1.0);
    EXPECT_NEAR(body->position.x, 60.0, 1e-6);
    // Gravity is added to the velocity before each step moves the body: 60 steps of 1/60 s sum to
    // -200 + 400 * 1830 / 3600 = 3.33. Moving first would give -3.33.
    EXPECT_NEAR(body->position.y, 400.0 / 60.0 / 2.0, 1e-6);  // up and back, stepwise
    EXPECT_NEAR(mover->velocity.y, 200.0, 1e-6);
    mover->MoveClear();
    eng::Vec2 at = body->position;
    Seconds(1.0);
    EXPECT_EQ(body->position, at);
}

TEST_F(BodyMoveTest, ASpilledSunIsThrownUpThroughItsMover) {
    game::BattlePlant* p = Plant();
    p->CreateSun(25);
    auto suns = Suns();
    ASSERT_EQ(suns.size(), 1u);
    game::BodyMoveComponent* mover = suns[0]->bodyMoveComponent.Get();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->velocity.y, -200.0);
    EXPECT_EQ(mover->gravity, 400.0);
}

}  // namespace
}  // namespace gametest

/*
 * Follows a shed body part from its pool through its flight and back, on the shared battlefield
 * fixture. Throw pops a part, starts it from a fresh marker and hands it over; the tests then step
 * frames and read the part's mover, sprite and flags. The waiting loops also count frames, so a
 * part that fails to land ends in a failed expectation and not in an endless loop.
 */
#include "game/Prefab/Character/BreakPart/BreakPartDrop.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../../Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

class BreakPartDropTest : public BattleField {
protected:
    /// A part popped from its pool onto the field and started from a marker at markerPos.
    game::BreakPartDrop* Throw(eng::Vec2 markerPos, eng::Vec2 velocity, eng::Vec2 markerScale = {1, 1}) {
        auto scene = eng::ResourceLoader::LoadScene("Prefab/Character/BreakPart/BreakPartDrop");
        EXPECT_TRUE(scene) << log;
        auto* pools = tree->GetServiceAs<game::ObjectManager>("ObjectManager");
        auto* drop = dynamic_cast<game::BreakPartDrop*>(pools->PoolPop(scene, field));
        EXPECT_TRUE(drop) << log;
        // The marker is made anew for each throw, so the member points at the marker of the latest
        // one.
        marker = field->Make<eng::Node2D>("Marker");
        marker->position = markerPos;
        marker->scale = markerScale;
        auto config = std::make_shared<game::BreakPartConfig>();
        config->name = "Head";
        drop->Init(config, marker, kGround, velocity);
        return drop;
    }
    double SpriteY(game::BreakPartDrop* drop) const { return drop->GetSprite()->GetGlobalPosition().y; }

    // y grows downwards, so a part in the air has a smaller y than this line. A part at rest is
    // expected one pixel above it, at 244.
    static constexpr double kGround = 245.0;
    eng::Node2D* marker = nullptr;
};

TEST_F(BreakPartDropTest, AThrownHeadRisesLandsBouncesOnceAndGoesBackToThePool) {
    game::BreakPartDrop* drop = Throw({700, 200}, {0, -350});
    eng::Weak<game::BreakPartDrop> weak(drop);
    EXPECT_DOUBLE_EQ(drop->GetMover()->gravity, 1960.0);
    EXPECT_NEAR(drop->GetSprite()->GetGlobalPosition().x, 700.0, 1e-9);

    // Rises for about 350 / 1960 s.
    int frames = 0;
    while (drop->GetMover()->velocity.y < 0.0 && frames < 60) {
        Frames(1);
        ++frames;
    }
    // 350 / 1960 is about 0.179 s, or 10.7 frames, so a count in whole frames needs some slack.
    EXPECT_NEAR(frames / 60.0, 350.0 / 1960.0, 2.0 / 60.0);

    // Lands on the ground line and bounces at 200.
    while (drop->GetMover()->velocity.y >= 0.0 && frames < 300) {
        Frames(1);
        ++frames;
    }
    // The loop ends in the frame that turns the velocity upwards, so the sprite has already left
    // the line by a few pixels.
    EXPECT_LT(SpriteY(drop), kGround);
    EXPECT_NEAR(SpriteY(drop), kGround, 10.0);
    // Bounced at 200 (gravity has had its one tick since).
    EXPECT_NEAR(drop->GetMover()->velocity.y, -200.0 + 1960.0 / 60.0, 1e-9);
    EXPECT_DOUBLE_EQ(drop->jumpSpeed, 100.0);
    EXPECT_EQ(drop->jumpTime, 1);

    // Lands again and lies still.
    while (!drop->over && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(drop->over);
    EXPECT_NEAR(SpriteY(drop), kGround - 1.0, 1e-9);
    EXPECT_EQ(drop->GetMover()->velocity, (eng::Vec2{0, 0}));
    // Still on the field 0.5 s after coming to rest and gone after 0.62 s: the wait before the
    // return ends between the two.
    Seconds(0.5);
    EXPECT_EQ(drop->GetParent(), field);
    EXPECT_NEAR(SpriteY(drop), kGround - 1.0, 1e-9);
    Seconds(0.12);
    // The weak reference must still hold, because a pooled part is kept for reuse and not freed.
    ASSERT_TRUE(weak.Get());
    EXPECT_NE(weak->GetParent(), field);  // asleep in its pool
}

TEST_F(BreakPartDropTest, AMirroredMarkerShedsAMirroredPart) {
    struct Case {
        eng::Vec2 markerScale;
        bool mirrored;
    };
    for (Case c : {Case{{1, 1}, false}, Case{{-1, 1}, true}, Case{{-2, 1}, true}}) {
        game::BreakPartDrop* drop = Throw({600, 150}, {}, c.markerScale);
        eng::Transform2D look = drop->GetSprite()->GetGlobalTransform();
        // Mirroring one axis makes the determinant negative however the part is turned, so the
        // sign alone tells.
        EXPECT_EQ(look.Determinant() < 0.0, c.mirrored);
        EXPECT_NEAR(look.x.Length(), 0.8, 1e-9);  // 0.8 whatever the marker's size
    }
}

TEST_F(BreakPartDropTest, AnArmJustFallsWithoutSpinning) {
    game::BreakPartDrop* drop = Throw({700, 180}, {});
    double turn = drop->GetSprite()->rotation;
    int frames = 0;
    while (!drop->over && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(drop->over);
    // Dropped from rest it lies still at its first landing, without the bounce of a thrown part.
    EXPECT_EQ(drop->jumpTime, 0);
    EXPECT_DOUBLE_EQ(drop->GetSprite()->rotation, turn);

    // Thrown sideways, it spins in the air.
    game::BreakPartDrop* thrown = Throw({700, 180}, {100, -300});
    turn = thrown->GetSprite()->rotation;
    Frames(5);
    EXPECT_GT(thrown->GetSprite()->rotation, turn);
}

}  // namespace
}  // namespace gametest

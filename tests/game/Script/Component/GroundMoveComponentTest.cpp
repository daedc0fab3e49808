/*
 * Checks that a walker's ground speed follows its walk animation, by comparing positions over a
 * known number of frames. The cases cover animation speed, facing, the start delay, the loop seam,
 * freezing and the component's alive flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

class WalkTest : public ComponentField {};

TEST_F(WalkTest, WalksByTheFootsSlideTimesItsAnimationSpeedAndFacing) {
    struct Case {
        double animeScale;
        double facing;
        // 40 px in 2 s is 20 px a second; half the animation speed gives 10, and a facing of -1
        // turns -20 into 20.
        double perSecond;  // signed: left is negative
    };
    // The walk loop slides the foot 40 px in 2 s.
    for (Case c : {Case{1.0, 1.0, -20.0}, Case{0.5, 1.0, -10.0}, Case{1.0, -1.0, 20.0}}) {
        SCOPED_TRACE(testing::Message() << c.animeScale << " " << c.facing);
        Fresh();
        TestWalker* w = Walker({700, Foot(2)}, 2);
        w->animeScaleInit = c.animeScale;
        w->scale.x = c.facing;
        // Lets the start delay pass, so the measured second is all walking.
        Seconds(0.5);
        eng::Vec2 at = w->position;
        Seconds(1.0);
        EXPECT_NEAR(w->position.x - at.x, c.perSecond, 0.1);
        EXPECT_EQ(w->position.y, at.y);
    }
}

TEST_F(WalkTest, StandsForTheStartDelayThenWalksWithoutAJumpAtTheLoop) {
    TestWalker* w = Walker({700, Foot(2)}, 2);
    Frames(12);  // 0.2 s
    EXPECT_EQ(w->position.x, 700.0);
    double last = w->position.x;
    double most = 0.0;
    for (int i = 0; i < 300; ++i) {  // two and a half loops
        Frames(1);
        most = std::max(most, std::abs(w->position.x - last));
        last = w->position.x;
    }
    EXPECT_LT(w->position.x, 700.0 - 90.0);
    // At 20 px a second one frame moves a third of a pixel. A jump when the animation wraps would
    // show up as a larger step.
    EXPECT_LT(most, 20.0 / 60.0 + 1e-6);
}

TEST_F(WalkTest, StandsStillWhileFrozenAndWhileNotWalking) {
    TestWalker* w = Walker({700, Foot(2)}, 2);
    Seconds(0.5);
    w->Icetrap(1.0);
    Frames(1);
    double x = w->position.x;
    // One frame and 0.9 s stay inside the 1 s freeze; the next 0.5 s runs past its end.
    Seconds(0.9);
    EXPECT_EQ(w->position.x, x);
    Seconds(0.5);
    EXPECT_LT(w->position.x, x);

    w->Ground()->alive = false;
    x = w->position.x;
    Seconds(1.0);
    EXPECT_EQ(w->position.x, x);
}

}  // namespace
}  // namespace gametest

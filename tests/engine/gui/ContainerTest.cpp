/*
 * Checks where box and grid containers put their children, how large the containers become, and
 * how a progress bar computes its ratio. Layout takes effect when the tree is stepped, so the
 * layout tests build the controls first, run a frame and then read positions and sizes.
 */
#include <gtest/gtest.h>

#include "engine/gui/Container.h"
#include "engine/gui/ProgressBar.h"
#include "tests/engine/gui/GuiFixture.h"

using namespace eng;
using eng::test::GuiFixture;

using ContainerTest = GuiFixture;

namespace {
// Makes a control with just a minimum size; its position and final size are left to the container.
Control* Sized(Node* parent, Vec2 min) {
    auto* c = parent->Make<Control>();
    c->customMinimumSize = min;
    return c;
}
}  // namespace

TEST_F(ContainerTest, BoxesPlaceChildrenWithSeparation) {
    auto* row = screen->Make<HBoxContainer>();
    // With gaps of 39, a covers x 0 to 10, b starts at 49 and c at 49 + 15 + 39 = 103. The hidden
    // child takes neither width nor a gap, so the row's minimum width is 103 + 5 = 108.
    row->separation = 39;
    auto* a = Sized(row, {10, 20});
    auto* b = Sized(row, {15, 5});
    auto* hidden = Sized(row, {100, 100});
    hidden->visible = false;
    auto* c = Sized(row, {5, 5});
    Frame();  // layout runs after the frame
    EXPECT_EQ(a->position, Vec2(0, 0));
    EXPECT_EQ(b->position, Vec2(49, 0));
    EXPECT_EQ(c->position, Vec2(103, 0));
    EXPECT_EQ(b->size, Vec2(15, 20));  // fills the row's height
    EXPECT_EQ(row->GetCombinedMinimumSize(), Vec2(108, 20));

    auto* col = screen->Make<VBoxContainer>();
    col->separation = 2;
    Sized(col, {10, 10});
    auto* second = Sized(col, {30, 10});
    Frame();
    EXPECT_EQ(second->position, Vec2(0, 12));
    EXPECT_EQ(col->size, Vec2(30, 22));
}

TEST_F(ContainerTest, NestedContainersUseTheirChildrensSize) {
    auto* outer = screen->Make<VBoxContainer>();
    outer->separation = 0;
    auto* inner = outer->Make<HBoxContainer>();
    inner->separation = 5;
    Sized(inner, {10, 10});
    Sized(inner, {10, 30});
    auto* below = Sized(outer, {10, 10});
    // One frame must settle both levels: inner becomes 10 + 5 + 10 = 25 wide and 30 high, and
    // below starts under it.
    Frame();
    EXPECT_EQ(inner->size, Vec2(25, 30));
    EXPECT_EQ(below->position, Vec2(0, 30));
}

TEST_F(ContainerTest, GridColumnsAndRows) {
    auto* grid = screen->Make<GridContainer>();
    grid->columns = 2;
    grid->hSeparation = 4;
    grid->vSeparation = 6;
    Sized(grid, {10, 10});
    Sized(grid, {20, 5});
    auto* c = Sized(grid, {30, 8});
    auto* d = Sized(grid, {5, 5});
    Frame();
    // Columns take their widest child (30 and 20), rows their tallest (10 and 8). So c starts at y
    // 10 + 6 = 16, d at x 30 + 4 = 34, and d is stretched to its 20 by 8 cell.
    EXPECT_EQ(c->position, Vec2(0, 16));
    EXPECT_EQ(d->position, Vec2(34, 16));
    EXPECT_EQ(d->size, Vec2(20, 8));
    EXPECT_EQ(grid->GetCombinedMinimumSize(), Vec2(54, 24));
}

TEST(ProgressBarRange, RatioClampsAndHandlesEmptyRange) {
    ProgressBar bar;
    bar.maxValue = 200;
    bar.SetValue(50);
    EXPECT_DOUBLE_EQ(bar.GetRatio(), 0.25);
    bar.SetValue(500);
    EXPECT_DOUBLE_EQ(bar.GetValue(), 200);
    // Both ends are now equal, so dividing by the range would be 0 / 0; the ratio is expected to
    // be 0 instead.
    bar.maxValue = 0;
    bar.minValue = 0;
    bar.SetValue(0);
    EXPECT_DOUBLE_EQ(bar.GetRatio(), 0);
}

/*
 * Checks how portal pairs are placed on the lawn and what they let through. Init picks the number
 * of pairs, the time between moves and the column range, after which each pair needs 3 s to settle
 * on its cells. Portal1Enter and Portal2Enter take the area that touched an end and move its owner
 * to the other end, provided the lane and direction fit and the pair is not moving. Most tests
 * call them directly with an area that has no shape; one lets the physics find the overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "game/Core/CollisionLayer.h"
#include "game/Prefab/Battle/Portal/Portal.h"
#include "game/Prefab/Battle/Portal/PortalControl.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "tests/game/Prefab/GUI/BattleControl/LawnFixture.h"

namespace gametest {
namespace {

class PortalTest : public LawnFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the portals are added to the lawn it provides.
        LawnFixture::SetUp();
        auto scene = eng::ResourceLoader::LoadScene("Prefab/Battle/Portal/PortalControl");
        ASSERT_TRUE(scene) << log;
        portals = lawn->AddChild(scene->InstantiateAs<game::PortalControl>());
        ASSERT_TRUE(portals);
        circle = portals->portalCircle.Get();
        square = portals->portalSquare.Get();
        ASSERT_TRUE(circle && square);
    }
    /// Started and placed: the 3 s of the first move are over.
    void Start(int pairs) {
        portals->Init(pairs, 30.0, {5, 8});
        Seconds(3.1);
    }
    static eng::Area2D* End(game::Portal* pair, int end) {
        return pair->GetNodeAs<eng::Area2D>(end == 1 ? "%Portal1" : "%Portal2");
    }
    /// A zombie with an area, as the ends see it, at pos in lane `lane`.
    game::BattleZombie* Walker(eng::Vec2 pos, double lane, bool charmed = false) {
        auto scene = TestScene("TestZombie");
        auto made = scene->InstantiateAs<game::BattleZombie>();
        made->Make<eng::Area2D>("HitArea");
        game::BattleZombie* zombie = lawn->field->AddChild(std::move(made));
        // Set once the zombie is in the tree, because a global position depends on its parent.
        zombie->SetGlobalPosition(pos);
        zombie->gridPos = {5, lane};
        if (charmed) zombie->scale.x = -1.0;
        return zombie;
    }
    // The sign of vx sets the direction of flight, and z is the height above the ground.
    game::BattleProjectile* Shot(eng::Vec2 pos, double vx, double z) {
        auto scene = eng::ResourceLoader::LoadScene("Prefab/Projectile/BattleProjectile/BattleProjectile");
        game::BattleProjectile* shot = lawn->field->AddChild(scene->InstantiateAs<game::BattleProjectile>());
        shot->SetGlobalPosition(pos);
        shot->velocity = {vx, 0};
        shot->z = z;
        return shot;
    }
    static eng::Area2D* AreaOf(eng::Node* owner) { return owner->GetNodeAs<eng::Area2D>("HitArea"); }

    game::PortalControl* portals = nullptr;
    game::Portal* circle = nullptr;
    game::Portal* square = nullptr;
};

TEST_F(PortalTest, HiddenAndSilentUntilInit) {
    for (game::Portal* pair : {circle, square}) {
        EXPECT_FALSE(pair->IsVisible());
        EXPECT_FALSE(pair->CanProcess());
    }
    Start(1);
    EXPECT_TRUE(circle->IsVisible());
    EXPECT_FALSE(square->IsVisible());
    // One cell for each end of the single pair; the hidden pair takes none.
    EXPECT_EQ(portals->posList.size(), 2u);
}

TEST_F(PortalTest, TwoPairsOnFourCellsOfTheRange) {
    portals->Init(2, 30.0, {5, 8});
    EXPECT_TRUE(circle->isRefresh && square->isRefresh);
    // At 2.05 s the ends already stand on their new cells although the move goes on until 3 s.
    Seconds(2.05);
    std::vector<eng::Vec2> cells = {circle->gridPos1, circle->gridPos2, square->gridPos1, square->gridPos2};
    for (eng::Vec2 cell : cells) {
        // Columns 5 to 8 and rows 0 to 4 leave 20 cells for the four ends, with both limits
        // included.
        EXPECT_GE(cell.x, 5);
        EXPECT_LE(cell.x, 8);
        EXPECT_GE(cell.y, 0);
        EXPECT_LE(cell.y, 4);
    }
    // std::unique drops only neighbouring duplicates, so the cells are sorted first; if it returns
    // the old end, all four differ.
    std::sort(cells.begin(), cells.end(),
              [](eng::Vec2 a, eng::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());
    EXPECT_EQ(End(circle, 1)->GetGlobalPosition(), battle->GetCellPos(circle->gridPos1));
    EXPECT_EQ(End(square, 2)->GetGlobalPosition(), battle->GetCellPos(square->gridPos2));
    Seconds(1.0);
    EXPECT_FALSE(circle->isRefresh || square->isRefresh);
    // They move again within one interval, counted from the screen's start.
    Seconds(27.0);
    EXPECT_TRUE(circle->isRefresh && square->isRefresh);
    // Still two cells for each pair, so a second move must replace the old cells instead of adding
    // to them.
    EXPECT_EQ(portals->posList.size(), 4u);
}

TEST_F(PortalTest, AZombieGoesThroughAndIsNotSentBack) {
    Start(1);
    eng::Vec2 end1 = End(circle, 1)->GetGlobalPosition();
    eng::Vec2 end2 = End(circle, 2)->GetGlobalPosition();
    // Zombies walk left, so it stands 5 px to the right of the end it is about to pass.
    game::BattleZombie* zombie = Walker(end1 + eng::Vec2{5, 0}, circle->gridPos1.y);
    circle->Portal1Enter(AreaOf(zombie));
    // It comes out 1 px beyond the end in its walking direction, which puts the end behind it and
    // keeps it from being sent straight back. It also takes over the lane of the other end.
    EXPECT_EQ(zombie->GetGlobalPosition(), end2 + eng::Vec2(-1, 1));
    EXPECT_EQ(zombie->gridPos.y, circle->gridPos2.y);
    circle->Portal2Enter(AreaOf(zombie));  // it now stands left of end 2, facing left
    EXPECT_EQ(zombie->GetGlobalPosition(), end2 + eng::Vec2(-1, 1));

    // A charmed zombie walks right, so it enters from the left and comes out 1 px to the right of
    // the other end.
    game::BattleZombie* charmed = Walker(end2 - eng::Vec2{5, 0}, circle->gridPos2.y, true);
    circle->Portal2Enter(AreaOf(charmed));
    EXPECT_EQ(charmed->GetGlobalPosition(), end1 + eng::Vec2(1, 1));

    // The rows run from 0 to 4, so adding 7 gives a lane that can match neither end, although the
    // zombie stands right beside one.
    game::BattleZombie* otherLane = Walker(end1 + eng::Vec2{5, 0}, circle->gridPos1.y + 7);
    circle->Portal1Enter(AreaOf(otherLane));
    EXPECT_EQ(otherLane->GetGlobalPosition(), end1 + eng::Vec2(5, 0));
}

TEST_F(PortalTest, InvincibleZombiesPassOnlyTheFirstEnd) {
    Start(1);
    eng::Vec2 end1 = End(circle, 1)->GetGlobalPosition();
    eng::Vec2 end2 = End(circle, 2)->GetGlobalPosition();
    game::BattleZombie* a = Walker(end2 + eng::Vec2{5, 0}, circle->gridPos2.y);
    a->processMode = game::PROCESS::INVINCIBLE;
    circle->Portal2Enter(AreaOf(a));
    // Not moved from the second end, whereas the same kind of zombie does pass from the first end
    // below.
    EXPECT_EQ(a->GetGlobalPosition(), end2 + eng::Vec2(5, 0));
    game::BattleZombie* b = Walker(end1 + eng::Vec2{5, 0}, circle->gridPos1.y);
    b->processMode = game::PROCESS::INVINCIBLE;
    circle->Portal1Enter(AreaOf(b));
    EXPECT_EQ(b->GetGlobalPosition(), end2 + eng::Vec2(-1, 1));
}

TEST_F(PortalTest, AShotComesOutTenPixelsPastTheOtherEndAtItsHeight) {
    Start(1);
    eng::Vec2 end1 = End(circle, 1)->GetGlobalPosition();
    eng::Vec2 end2 = End(circle, 2)->GetGlobalPosition();
    game::BattleProjectile* right = Shot(end1 - eng::Vec2{5, 0}, 300.0, 25.0);
    circle->Portal1Enter(right->GetHitArea());
    // A shot leaves 10 px further on in its flight direction, and its height is taken off y: at z
    // = 25 it appears 25 px above the end.
    EXPECT_EQ(right->GetGlobalPosition(), eng::Vec2(end2.x + 10, end2.y - 25));
    EXPECT_EQ(right->gridPos.y, circle->gridPos2.y);
    game::BattleProjectile* left = Shot(end2 + eng::Vec2{5, 0}, -300.0, 0.0);
    circle->Portal2Enter(left->GetHitArea());
    EXPECT_EQ(left->GetGlobalPosition(), eng::Vec2(end1.x - 10, end1.y));
    EXPECT_EQ(left->gridPos.y, circle->gridPos1.y);
}

// The ends find a zombie's hit area by themselves.
TEST_F(PortalTest, TheEndsSeeAZombieThatWalksIn) {
    Start(1);
    eng::Vec2 end1 = End(circle, 1)->GetGlobalPosition();
    eng::Vec2 end2 = End(circle, 2)->GetGlobalPosition();
    game::BattleZombie* zombie = Walker(end1 + eng::Vec2{5, 0}, circle->gridPos1.y);
    eng::Area2D* area = AreaOf(zombie);
    // The BODY layer and a shape make the area visible to the ends. The box is 20 wide and 60 high
    // and reaches up from the zombie's feet.
    area->SetCollisionLayer(game::CollisionLayer::BODY);
    auto* shape = area->Make<eng::CollisionShape2D>("Shape");
    shape->SetShapeName("rectangle");
    shape->SetSize({20, 60});
    shape->position = {0, -30};
    Frames(2);
    EXPECT_EQ(zombie->GetGlobalPosition(), end2 + eng::Vec2(-1, 1));
    EXPECT_EQ(zombie->gridPos.y, circle->gridPos2.y);
    // The box still spans end 2, from 11 px left of it to 9 px right, so it is the side the zombie
    // stands on that holds it there.
    Frames(5);  // standing just past end 2, it is not sent back
    EXPECT_EQ(zombie->GetGlobalPosition().x, end2.x - 1);
}

TEST_F(PortalTest, NothingPassesWhileThePairMoves) {
    Start(1);
    eng::Vec2 end1 = End(circle, 1)->GetGlobalPosition();
    // Starts a new move by hand. The zombie is otherwise placed and laned to pass, so only the
    // move can stop it.
    circle->Refresh();
    game::BattleZombie* zombie = Walker(end1 + eng::Vec2{5, 0}, circle->gridPos1.y);
    circle->Portal1Enter(AreaOf(zombie));
    EXPECT_EQ(zombie->GetGlobalPosition(), end1 + eng::Vec2(5, 0));
}

TEST_F(PortalTest, PairsThatDoNotFitStayHidden) {
    struct Case {
        double rows;
        eng::Vec2 range;
        bool circleShown, squareShown;
    };
    // The board has 9 columns, so 8 is the last. Range 8 to 20 is cut to that column: 3 rows give
    // 3 cells, enough for one pair but not for two. Range 8 to 6 is empty, and one row gives a
    // single cell where a pair needs two.
    for (Case c :
         {Case{3, {8, 20}, true, false}, Case{5, {8, 6}, false, false}, Case{1, {8, 8}, false, false}}) {
        SCOPED_TRACE(c.rows);
        plants->gridNum = {9, c.rows};
        // Cleared for each case because exactly one logged line is expected from the Init that
        // follows.
        log.clear();
        // Init runs again on the same control, so it also has to hide the circle pair that the
        // first case left showing.
        portals->Init(2, 30.0, c.range);
        EXPECT_EQ(circle->IsVisible(), c.circleShown);
        EXPECT_EQ(square->IsVisible(), c.squareShown);
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("protalNum"), std::string::npos);
        EXPECT_LE(portals->posList.size(), static_cast<size_t>(c.rows));
    }
}

}  // namespace
}  // namespace gametest

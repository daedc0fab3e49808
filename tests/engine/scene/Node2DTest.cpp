#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node2D.h"

using namespace eng;

namespace {

// The global transform worked out from scratch: the product of the local transforms up the chain
// of drawn parents (a drawn parent that is not a 2D node adds nothing; a plain node ends the chain).
Transform2D FromScratch(const Node* n) {
    Transform2D t;
    for (; n && n->IsCanvasItem(); n = n->GetParent())
        if (n->IsNode2D()) t = static_cast<const Node2D*>(n)->GetTransform() * t;
    return t;
}

void ExpectSame(const Transform2D& got, const Transform2D& want, const std::string& what) {
    const double g[] = {got.x.x, got.x.y, got.y.x, got.y.y, got.origin.x, got.origin.y};
    const double w[] = {want.x.x, want.x.y, want.y.x, want.y.y, want.origin.x, want.origin.y};
    for (int i = 0; i < 6; ++i)
        ASSERT_NEAR(g[i], w[i], 1e-6 * (1.0 + std::abs(w[i]))) << what << " [" << i << "]";
}

}  // namespace

// The cached global transforms are checked against the public fields, which anything may write
// directly: random writes, moves under other parents (of 2D nodes, drawn nodes that are not 2D
// and plain nodes) and chains deeper than a read settles in one go must never leave a stale read,
// and a stamp stays while nothing in or above the node moved.
TEST(Node2DTest, CachedGlobalTransformsFollowEveryWriteAndMove) {
    Node root("Root");
    std::vector<Node*> all;
    std::vector<Node2D*> movable;
    Random rng(11);
    auto add = [&](Node* parent, int kind) -> Node* {
        Node* made = kind == 0   ? parent->Make<Node>("Plain")
                     : kind == 1 ? static_cast<Node*>(parent->Make<CanvasItem>("Drawn"))
                                 : parent->Make<Node2D>("Placed");
        all.push_back(made);
        if (made->IsNode2D()) movable.push_back(static_cast<Node2D*>(made));
        return made;
    };
    // A chain of 80 2D nodes (deeper than one settling pass) with branches of every kind hanging off.
    Node* deep = &root;
    for (int i = 0; i < 80; ++i) {
        deep = add(deep, 2);
        if (i % 9 == 4) add(add(deep, static_cast<int>(i % 3)), 2);
    }
    for (int i = 0; i < 60; ++i)
        add(all[static_cast<size_t>(rng.RandiRange(0, static_cast<int64_t>(all.size()) - 1))],
            static_cast<int>(rng.RandiRange(0, 2)));
    for (Node2D* n : movable) n->position = {rng.RandfRange(-3, 3), rng.RandfRange(-3, 3)};

    auto isAbove = [](const Node* a, const Node* n) {
        for (; n; n = n->GetParent())
            if (n == a) return true;
        return false;
    };
    // Under a drawn node that is not a 2D node nothing is cached: those stamps change at every read.
    auto cached = [](const Node* n) {
        for (n = n->GetParent(); n && n->IsCanvasItem(); n = n->GetParent())
            if (!n->IsNode2D()) return false;
        return true;
    };
    std::vector<uint64_t> stamps(movable.size());
    for (int step = 0; step < 400; ++step) {
        for (size_t i = 0; i < movable.size(); ++i) {
            const Transform2D& t = movable[i]->CachedGlobalTransform(stamps[i]);
            ExpectSame(t, FromScratch(movable[i]), "step " + std::to_string(step));
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Read again: nothing moved, so no stamp changes and the transforms stay.
        for (size_t i = 0; i < movable.size(); ++i) {
            uint64_t again = 0;
            movable[i]->CachedGlobalTransform(again);
            if (cached(movable[i])) {
                ASSERT_EQ(again, stamps[i]) << "step " << step;
            }
            stamps[i] = again;
        }
        Node2D* moved =
            movable[static_cast<size_t>(rng.RandiRange(0, static_cast<int64_t>(movable.size()) - 1))];
        switch (rng.RandiRange(0, 4)) {
            case 0:
                moved->position.x += rng.RandfRange(-1, 1);
                break;
            case 1:
                moved->rotation = rng.Randf() < 0.5 ? 0.0 : rng.RandfRange(-3, 3);
                break;
            case 2:
                moved->scale = {rng.Randf() < 0.3 ? -1.0 : rng.RandfRange(0.5, 1.5),
                                rng.RandfRange(0.5, 1.5)};
                break;
            case 3: {
                Vec2 to{rng.RandfRange(-50, 50), rng.RandfRange(-50, 50)};
                moved->SetGlobalPosition(to);
                ASSERT_NEAR(FromScratch(moved).origin.x, to.x, 1e-6) << "step " << step;
                ASSERT_NEAR(FromScratch(moved).origin.y, to.y, 1e-6) << "step " << step;
                break;
            }
            default: {
                // Under any node but itself or its own descendants, keeping its place or not.
                Node* to = all[static_cast<size_t>(rng.RandiRange(0, static_cast<int64_t>(all.size()) - 1))];
                if (!isAbove(moved, to)) moved->Reparent(to, rng.Randf() < 0.5);
            }
        }
        // Nothing outside the moved node's subtree is remade.
        std::vector<uint64_t> before = stamps;
        for (size_t i = 0; i < movable.size(); ++i) movable[i]->CachedGlobalTransform(stamps[i]);
        for (size_t i = 0; i < movable.size(); ++i) {
            if (cached(movable[i]) && !isAbove(moved, movable[i])) {
                ASSERT_EQ(stamps[i], before[i]) << "step " << step;
            }
        }
    }
}

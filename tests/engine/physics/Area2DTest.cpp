#include "engine/physics/Area2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/AreaSpace.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

class AreaTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the tree, whose teardown still reports exits
    SceneTree tree;
    Node2D* field = nullptr;

    void SetUp() override { field = tree.GetRoot()->Make<Node2D>("Field"); }

    // A character holding an area with one rectangle, the way the game reads "the area's parent".
    Area2D* AddRectArea(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
        auto* body = (parent ? parent : field)->Make<Node2D>(name);
        body->position = pos;
        auto* area = body->Make<Area2D>(name + "Area");
        area->Make<CollisionShape2D>()->SetRect(size);
        return area;
    }
    static std::vector<std::string> Names(const std::vector<Area2D*>& areas) {
        std::vector<std::string> out;
        for (auto* a : areas) out.push_back(a->GetParent()->GetName());
        return out;
    }
};

TEST_F(AreaTest, ReportsOverlapsInEntryOrderWithFilters) {
    Area2D* a = AddRectArea("A", {0, 0}, {100, 100});
    AddRectArea("D", {30, 0}, {20, 20});
    AddRectArea("B", {-30, 0}, {20, 20});
    Area2D* c = AddRectArea("C", {0, 30}, {20, 20});
    AddRectArea("Far", {500, 0}, {20, 20});
    Area2D* hidden = AddRectArea("Hidden", {0, 0}, {10, 10});
    hidden->SetMonitorable(false);
    Area2D* otherLayer = AddRectArea("OtherLayer", {0, 0}, {10, 10});
    otherLayer->SetCollisionLayer(4);
    Area2D* asleep = AddRectArea("Asleep", {0, 0}, {10, 10});
    asleep->GetParent()->Call("QueueFree");  // queued: still in place this frame
    Area2D* off = AddRectArea("Off", {0, 0}, {10, 10});
    dynamic_cast<Node*>(off->GetParent())->SetProcessMode(ProcessMode::Disabled);

    EXPECT_EQ(Names(a->GetOverlappingAreas()), (std::vector<std::string>{"D", "B", "C", "Asleep"}));
    a->SetCollisionMask(1 | 4);
    EXPECT_EQ(Names(a->GetOverlappingAreas()),
              (std::vector<std::string>{"D", "B", "C", "OtherLayer", "Asleep"}));
    tree.Step(1.0 / 60);  // frees "Asleep"
    c->SetEnabled(false);
    EXPECT_EQ(Names(a->GetOverlappingAreas()), (std::vector<std::string>{"D", "B", "OtherLayer"}));
    a->SetMonitoring(false);
    EXPECT_TRUE(a->GetOverlappingAreas().empty());
}

TEST_F(AreaTest, ShapeOverlapCases) {
    struct Case {
        const char* what;
        bool circleA;
        Vec2 sizeA;  // rectangle size, or (radius, 0)
        double rotA;
        bool circleB;
        Vec2 sizeB;
        Vec2 posB;
        bool overlap;
    };
    const Case cases[] = {
        {"rects apart", false, {10, 10}, 0, false, {10, 10}, {20, 0}, false},
        {"rects touching edges", false, {10, 10}, 0, false, {10, 10}, {10, 0}, false},
        {"rects overlapping", false, {10, 10}, 0, false, {10, 10}, {9, 9}, true},
        {"rotated rect reaches", false, {40, 2}, kPi / 2, false, {4, 4}, {0, 18}, true},
        {"rotated rect misses", false, {40, 2}, kPi / 2, false, {4, 4}, {18, 0}, false},
        {"diamond misses corner", false, {20, 20}, kPi / 4, false, {2, 2}, {12, 12}, false},
        {"circles apart", true, {5, 0}, 0, true, {5, 0}, {10.5, 0}, false},
        {"circles overlapping", true, {5, 0}, 0, true, {5, 0}, {9.5, 0}, true},
        {"circle near rect corner", true, {5, 0}, 0, false, {10, 10}, {8.6, 8.6}, false},
        {"circle on rect side", true, {5, 0}, 0, false, {10, 10}, {9.9, 0}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* holder = field->Make<Node2D>("Holder");
        auto* a = holder->Make<Area2D>();
        auto* sa = a->Make<CollisionShape2D>();
        if (k.circleA)
            sa->SetCircle(k.sizeA.x);
        else
            sa->SetRect(k.sizeA);
        sa->rotation = k.rotA;
        auto* b = holder->Make<Area2D>();
        b->position = k.posB;
        auto* sb = b->Make<CollisionShape2D>();
        if (k.circleB)
            sb->SetCircle(k.sizeB.x);
        else
            sb->SetRect(k.sizeB);
        EXPECT_EQ(a->OverlapsArea(b), k.overlap);
        EXPECT_EQ(b->OverlapsArea(a), k.overlap);
        field->RemoveChild(holder).reset();
    }
}

TEST_F(AreaTest, MovesAndResizesCountWithinTheFrame) {
    Area2D* a = AddRectArea("A", {0, 0}, {20, 20});
    Area2D* b = AddRectArea("B", {1000, 0}, {20, 20});
    auto* bBody = static_cast<Node2D*>(b->GetParent());
    tree.Step(1.0 / 60);

    // Between frames the other area's parent jumps by a plain field write: the frame's first query
    // re-reads every area.
    bBody->position = {5, 0};
    EXPECT_EQ(a->GetOverlappingAreas(), std::vector<Area2D*>{b});

    // A move later in the same frame by code outside B's own step is seen once B is refreshed, as
    // its own step or the next frame does.
    bBody->position = {400, 0};
    b->RefreshPlacement();
    EXPECT_TRUE(a->GetOverlappingAreas().empty());
    // Growing a shape through its setter reaches across cells at once.
    b->GetShapes()[0]->SetSize({900, 20});
    EXPECT_EQ(a->GetOverlappingAreas(), std::vector<Area2D*>{b});

    // The asking area's own moves, of its node or of a shape, are always read fresh.
    static_cast<Node2D*>(a->GetParent())->position = {0, 300};
    EXPECT_TRUE(a->GetOverlappingAreas().empty());
    a->GetShapes()[0]->position = {0, -300};
    EXPECT_EQ(a->GetOverlappingAreas(), std::vector<Area2D*>{b});
    // A shape back on its area's own place, and then its area moved, is placed with the area.
    a->GetShapes()[0]->position = {0, 0};
    EXPECT_TRUE(a->GetOverlappingAreas().empty());
    static_cast<Node2D*>(a->GetParent())->position = {0, 0};
    EXPECT_EQ(a->GetOverlappingAreas(), std::vector<Area2D*>{b});
    a->GetShapes()[0]->scale = {1, 40};
    static_cast<Node2D*>(a->GetParent())->position = {0, 300};
    EXPECT_EQ(a->GetOverlappingAreas(), std::vector<Area2D*>{b});
    a->GetShapes()[0]->scale = {1, 1};
    EXPECT_TRUE(a->GetOverlappingAreas().empty());
    static_cast<Node2D*>(a->GetParent())->position = {0, 0};

    // After a frame, wherever things went, the lists agree again.
    bBody->position = {0, 2000};
    tree.Step(1.0 / 60);
    EXPECT_TRUE(a->GetOverlappingAreas().empty());
}

TEST_F(AreaTest, EnteredAndExitedOncePerOverlap) {
    Area2D* a = AddRectArea("A", {0, 0}, {20, 20});
    Area2D* b = AddRectArea("B", {200, 0}, {20, 20});
    a->areaEntered.Connect([&](Area2D* o) { log.push_back("in " + o->GetParent()->GetName()); });
    a->areaExited.Connect([&](Area2D* o) { log.push_back("out " + o->GetParent()->GetName()); });
    auto* bBody = static_cast<Node2D*>(b->GetParent());
    for (int i = 0; i < 40; ++i) {
        bBody->position.x -= 10;  // passes right through A
        tree.Step(1.0 / 60);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"in B", "out B"}));

    // Disabling takes it out of every list at once, with one exit; enabling again starts anew.
    log.clear();
    bBody->position = {0, 0};
    Area2D* c = AddRectArea("C", {5, 0}, {20, 20});
    int cExits = 0;
    c->areaExited.Connect([&](Area2D*) { ++cExits; });
    tree.Step(1.0 / 60);
    b->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"in B", "in C", "out B"}));
    EXPECT_EQ(cExits, 1);
    tree.Step(1.0 / 60);
    b->SetEnabled(true);
    tree.Step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"in B", "in C", "out B", "in B"}));
}

TEST_F(AreaTest, FreeingDuringSignals) {
    Area2D* a = AddRectArea("A", {0, 0}, {20, 20});
    Area2D* b = AddRectArea("B", {0, 0}, {20, 20});
    Area2D* c = AddRectArea("C", {0, 0}, {20, 20});
    Weak<Area2D> weakC(c);
    // Entering B frees C at once: C must neither be announced afterwards nor linger in a list.
    a->areaEntered.Connect([&](Area2D* o) {
        log.push_back("in " + o->GetParent()->GetName());
        if (o == b && weakC) field->RemoveChild(weakC->GetParent()).reset();
    });
    a->areaExited.Connect([&](Area2D* o) { log.push_back("out " + o->GetParent()->GetName()); });
    tree.Step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"in B"}));
    EXPECT_EQ(a->GetOverlappingAreas(), std::vector<Area2D*>{b});

    // An area that frees itself from its own handler, and the other side of a freed area.
    int bExits = 0;
    b->areaExited.Connect([&](Area2D*) { ++bExits; });
    b->areaEntered.Connect([&](Area2D*) {});
    tree.Step(1.0 / 60);
    Weak<Area2D> weakA(a);
    a->areaExited.Connect([&](Area2D*) {
        if (weakA) field->RemoveChild(weakA->GetParent()).reset();
    });
    b->SetEnabled(false);  // A hears the exit and frees itself inside it
    EXPECT_FALSE(weakA.IsValid());
    EXPECT_EQ(bExits, 1);
    tree.Step(1.0 / 60);
    b->SetEnabled(true);
    tree.Step(1.0 / 60);
    EXPECT_TRUE(b->GetOverlappingAreas().empty());
}

TEST_F(AreaTest, LargeAreasAndSceneShapes) {
    // A check area covering a whole lane and far beyond, and shapes described in a scene.
    auto scene = std::make_shared<PackedScene>();
    scene->SetPath("test/AreaScene");
    scene->SetData(Json::parse(R"({"root": {"class": "Node2D", "name": "Plant", "children": [
        {"class": "Area2D", "name": "CheckArea", "props": {"collisionMask": 3}, "children": [
            {"class": "CollisionShape2D", "props": {"shape": "rect", "size": [100000, 40], "position": [50000, 0]}},
            {"class": "CollisionShape2D", "props": {"shape": "circle", "radius": 5, "position": [0, -95]}}]}]}})"));
    auto* plant = static_cast<Node2D*>(field->AddChildNode(scene->Instantiate()));
    auto* check = plant->GetNodeAs<Area2D>("CheckArea");
    ASSERT_TRUE(check);
    Area2D* far = AddRectArea("Far", {40000, 0}, {10, 10});
    Area2D* above = AddRectArea("Above", {0, -100}, {10, 10});
    AddRectArea("Behind", {-50, 0}, {10, 10});
    far->SetCollisionLayer(2);
    EXPECT_EQ(check->GetOverlappingAreas(), (std::vector<Area2D*>{far, above}));
    EXPECT_EQ(far->GetOverlappingAreas(),
              std::vector<Area2D*>{check});  // the huge area is found from afar too
}

TEST_F(AreaTest, BrokenPlacementFindsNothingAndBreaksNothing) {
    Area2D* a = AddRectArea("A", {0, 0}, {20, 20});
    Area2D* lost = AddRectArea("Lost", {std::nan(""), 0}, {20, 20});
    Area2D* far = AddRectArea("Far", {1e300, -1e300}, {20, 20});
    tree.Step(1.0 / 60);
    EXPECT_TRUE(a->GetOverlappingAreas().empty());
    EXPECT_TRUE(lost->GetOverlappingAreas().empty());
    EXPECT_TRUE(far->GetOverlappingAreas().empty());
}

// The grid must agree with a plain all-pairs check however areas move between and within frames.
// Queries and signals against all pairs, on a spread field and on one whose areas crowd into one
// small spot after another (cells fill up to many blocks and empty again, contact lists grow and
// shrink), for jumps and for creeping within a frame.
TEST_F(AreaTest, GridAgreesWithAllPairs) {
    struct Field {
        const char* name;
        double spread;  // areas are placed within a square this wide
        int count;
    };
    for (const Field& f : {Field{"spread", 1600, 150}, Field{"crowded", 160, 120}}) {
        // What the handlers saw outlives the tree, whose teardown still reports exits.
        std::vector<std::vector<Area2D*>> entered(static_cast<size_t>(f.count));
        SceneTree t;
        auto* root = t.GetRoot()->Make<Node2D>("Field");
        Random rng(7);
        std::vector<Area2D*> areas;
        for (int i = 0; i < f.count; ++i) {
            Vec2 size{rng.RandfRange(2, 150), rng.RandfRange(2, 150)};
            std::string name = "N";
            name += std::to_string(i);
            Area2D* a =
                AddRectArea(name, {rng.RandfRange(0, f.spread), rng.RandfRange(0, f.spread)}, size, root);
            auto& mine = entered[static_cast<size_t>(i)];
            a->areaEntered.Connect(a, [&mine](Area2D* o) { mine.push_back(o); });
            a->areaExited.Connect(a, [&mine](Area2D* o) { std::erase(mine, o); });
            areas.push_back(a);
        }
        auto boxOf = [](Area2D* a) {
            Vec2 size = a->GetShapes()[0]->GetSize();
            return Rect2(static_cast<Node2D*>(a->GetParent())->position - size * 0.5, size);
        };
        auto brute = [&](Area2D* a) {
            std::vector<Area2D*> out;
            for (Area2D* b : areas)
                if (b != a && boxOf(a).Intersects(boxOf(b))) out.push_back(b);
            return out;
        };
        auto moveAll = [&](double reach) {
            // A crowd moves on to a new spot of the wider field; a spread field jumps in place.
            Vec2 spot{rng.RandfRange(-300, 1300), rng.RandfRange(-300, 1300)};
            for (Area2D* a : areas) {
                auto* body = static_cast<Node2D*>(a->GetParent());
                if (reach > AreaSpace::kMargin && f.spread < 1000)
                    body->position = spot + Vec2{rng.RandfRange(0, f.spread), rng.RandfRange(0, f.spread)};
                else
                    body->position += Vec2{rng.RandfRange(-reach, reach), rng.RandfRange(-reach, reach)};
            }
        };
        auto check = [&](bool signals) {
            for (size_t i = 0; i < areas.size(); ++i) {
                Area2D* a = areas[i];
                std::vector<Area2D*> want = brute(a);
                ASSERT_EQ(a->GetOverlappingAreas(), want) << f.name << " " << a->GetParent()->GetName();
                if (!signals) continue;
                std::vector<Area2D*> got = entered[i];
                std::sort(got.begin(), got.end(),
                          [](Area2D* x, Area2D* y) { return x->GetEntryOrder() < y->GetEntryOrder(); });
                ASSERT_EQ(got, want) << f.name << " signals of " << a->GetParent()->GetName();
            }
        };
        for (int frame = 0; frame < 6; ++frame) {
            moveAll(300);  // jumps, then a frame in which every area refreshes itself
            t.Step(1.0 / 60);
            check(false);
            // Moved outside any step, the others are seen where they went from the next frame on.
            t.Step(1.0 / 60);
            check(true);
            moveAll(AreaSpace::kMargin / 2);  // creeping within the frame, then refreshed
            for (Area2D* a : areas) a->RefreshPlacement();
            check(false);
        }
    }
}

}  // namespace

// Unfindable and disabled areas are not listed at all; every way back to being findable, and a
// move anywhere above an area, must still be seen by the next query.
TEST_F(AreaTest, ListingFollowsFindabilityLayersAndMovesAbove) {
    using Change = std::function<void(Area2D*, Node2D*)>;
    struct Case {
        const char* name;
        Vec2 holderAt;  // B sits at (100, 0) under its holder
        Change change;
        bool found;
    };
    const Vec2 over{-100, 0};  // B right on A
    const Vec2 off{0, 0};      // B 100 px right of A
    const std::vector<Case> cases = {
        {"monitorable again", over,
         [](Area2D* b, Node2D*) { b->SetMonitorable(false), b->SetMonitorable(true); }, true},
        {"enabled again", over, [](Area2D* b, Node2D*) { b->SetEnabled(false), b->SetEnabled(true); }, true},
        {"unfindable", over, [](Area2D* b, Node2D*) { b->SetMonitorable(false); }, false},
        {"disabled", over, [](Area2D* b, Node2D*) { b->SetEnabled(false); }, false},
        {"layer left the mask", over, [](Area2D* b, Node2D*) { b->SetCollisionLayer(2); }, false},
        {"layer back in the mask", over,
         [](Area2D* b, Node2D*) { b->SetCollisionLayer(2), b->SetCollisionLayer(3); }, true},
        {"holder moved away", over,
         [](Area2D*, Node2D* h) {
             h->position = {0, 500};
         },
         false},
        {"holder moved onto A", off,
         [](Area2D*, Node2D* h) {
             h->position = {-100, 0};
         },
         true},
        {"holder turned onto A",
         {50, 0},
         [](Area2D*, Node2D* h) {
             h->rotation = kPi / 2, h->position = {0, -100};
         },
         true},
        {"holder scaled onto A", off,
         [](Area2D*, Node2D* h) {
             h->scale = {0.1, 0.1};
         },
         true},
        {"shape moved away", over,
         [](Area2D* b, Node2D*) {
             b->GetShapes()[0]->position = {0, 500};
         },
         false},
    };
    for (const Case& c : cases) {
        SceneTree t;
        auto* f = t.GetRoot()->Make<Node2D>("Field");
        Area2D* a = AddRectArea("A", {0, 0}, {40, 40}, f);
        auto* holder = f->Make<Node2D>("Holder");
        holder->position = c.holderAt;
        Area2D* b = AddRectArea("B", {100, 0}, {40, 40}, holder);
        t.Step(1.0 / 60);
        t.Step(1.0 / 60);
        c.change(b, holder);
        t.Step(1.0 / 60);
        EXPECT_EQ(a->OverlapsArea(b), c.found) << c.name;
    }
}

namespace {
// Runs a callback from its own per-frame step, at its place in tree order.
class FrameHook : public Node {
public:
    using Node::Node;
    std::function<void()> fn;
    void Process(double) override {
        if (fn) fn();
    }
};
}  // namespace

// A disabled area leaves the process walk; enabled again by a node that steps before it, it reports
// in that very frame, by one after it in the next, and a processing switch of its own is kept.
TEST_F(AreaTest, ReEnabledAreaReportsInTheSameFrameAsBefore) {
    struct Case {
        const char* name;
        bool hookFirst;  // the enabling node steps before the area
        bool ownSwitchOff;
        int reportFrame;  // -1: never
    };
    for (const Case& c :
         {Case{"enabled before its turn", true, false, 3}, Case{"enabled after its turn", false, false, 4},
          Case{"processing switched off by its owner", true, true, -1}}) {
        int frame = 0, reported = -1;
        SceneTree t;
        auto* f = t.GetRoot()->Make<Node2D>("Field");
        FrameHook* hook = c.hookFirst ? f->Make<FrameHook>("Hook") : nullptr;
        AddRectArea("A", {0, 0}, {40, 40}, f);
        Area2D* b = AddRectArea("B", {10, 0}, {40, 40}, f);
        if (!hook) hook = f->Make<FrameHook>("Hook");
        b->areaEntered.Connect(b, [&](Area2D*) { reported = frame; });
        if (c.ownSwitchOff) b->SetProcess(false);
        b->SetEnabled(false);
        EXPECT_FALSE(b->IsProcessing()) << c.name;
        hook->fn = [&] {
            if (frame == 3) b->SetEnabled(true);
        };
        for (frame = 0; frame < 6; ++frame) t.Step(1.0 / 60);
        EXPECT_EQ(reported, c.reportFrame) << c.name;
        EXPECT_EQ(b->IsProcessing(), !c.ownSwitchOff) << c.name;
    }
}

// An unfindable area nobody listens to leaves the walk (nothing of its step would be seen); every
// change that makes its step worth something again must bring it back in time.
TEST_F(AreaTest, RestingUnfindableAreaComesBackWhenItMatters) {
    // Called before each frame (inFrame false) and from a node's step within it.
    using Act = std::function<void(Area2D * s, Node2D * sHolder, Node2D * bHolder, int frame, bool inFrame)>;
    struct Case {
        const char* name;
        bool hookFirst;  // the acting node steps before the area
        Act act;
        std::vector<std::string> expected;
    };
    auto connectAt = [this](int at, bool inFrame, bool entered) -> Act {
        return [=, this](Area2D* s, Node2D*, Node2D*, int frame, bool in) {
            if (frame != at || in != inFrame) return;
            Area2D::AreaSignal& sig = entered ? s->areaEntered : s->areaExited;
            sig.Connect(s, [this, entered](Area2D* o) {
                log.push_back((entered ? "in " : "out ") + o->GetParent()->GetName());
            });
        };
    };
    const std::vector<Case> cases = {
        {"entered connected between frames", true, connectAt(3, false, true), {"3: in B", "x -20"}},
        {"entered connected before its turn", true, connectAt(3, true, true), {"3: in B", "x -20"}},
        {"entered connected after its turn", false, connectAt(3, true, true), {"4: in B", "x -20"}},
        {"only exited connected, then the other leaves",
         true,
         [connect = connectAt(3, false, false)](Area2D* s, Node2D* sh, Node2D* bh, int frame, bool in) {
             connect(s, sh, bh, frame, in);
             if (frame == 5 && !in) bh->position.x = 300;
         },
         {"5: out B", "x -20"}},
        {"made findable, then moved",
         true,
         [](Area2D* s, Node2D* sh, Node2D*, int frame, bool in) {
             if (frame == 3 && !in) s->SetMonitorable(true);
             if (frame == 4 && !in) sh->position.x = 10;
         },
         {"x -10"}},
    };
    for (const Case& c : cases) {
        log.clear();
        SceneTree t;
        auto* f = t.GetRoot()->Make<Node2D>("Field");
        int frame = 0;
        auto* hook = c.hookFirst ? f->Make<FrameHook>("Hook") : nullptr;
        Area2D* b = AddRectArea("B", {0, 0}, {40, 40}, f);
        Area2D* s = AddRectArea("S", {0, 0}, {40, 40}, f);
        s->SetMonitorable(false);
        if (!hook) hook = f->Make<FrameHook>("Hook");
        auto* sHolder = static_cast<Node2D*>(s->GetParent());
        auto* bHolder = static_cast<Node2D*>(b->GetParent());
        hook->fn = [&] { c.act(s, sHolder, bHolder, frame, true); };
        for (frame = 0; frame < 7; ++frame) {
            c.act(s, sHolder, bHolder, frame, false);
            size_t before = log.size();
            t.Step(1.0 / 60);
            for (size_t i = before; i < log.size(); ++i) log[i] = std::to_string(frame) + ": " + log[i];
        }
        EXPECT_TRUE(s->IsProcessing()) << c.name;
        log.push_back("x " + std::to_string(static_cast<int>(s->GetBounds().position.x)));
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// A layer is listed in the space's cells only from the first query that looks for it: whatever
// its areas did before (moved, grew past the cells, switched) must be found as it is then.
TEST_F(AreaTest, LayersAreListedAtTheFirstQueryThatLooksForThem) {
    using Change = std::function<void(Area2D*, Node2D*)>;
    struct Case {
        const char* name;
        uint32_t firstMask;  // what A looks for first, a frame before it looks for layer 8
        Change change;       // done to B (on layer 8) between the two queries
        bool found;
    };
    const std::vector<Case> cases = {
        {"never looked for, still", 1, [](Area2D*, Node2D*) {}, true},
        {"never looked for, moved onto A", 1,
         [](Area2D*, Node2D* h) {
             h->position = {0, 0};
         },
         true},
        {"never looked for, moved away", 1,
         [](Area2D*, Node2D* h) {
             h->position = {900, 0};
         },
         false},
        {"never looked for, grown past the cells", 1,
         [](Area2D* b, Node2D*) {
             b->GetShapes()[0]->SetSize({40000, 40});
         },
         true},
        {"never looked for, unfindable", 1, [](Area2D* b, Node2D*) { b->SetMonitorable(false); }, false},
        {"never looked for, made findable", 1,
         [](Area2D* b, Node2D*) { b->SetMonitorable(false), b->SetMonitorable(true); }, true},
        {"never looked for, from another layer", 1, [](Area2D* b, Node2D*) { b->SetCollisionLayer(16); },
         false},
        {"looked for, moved onto A", 8,
         [](Area2D*, Node2D* h) {
             h->position = {0, 0};
         },
         true},
        {"another bit of its layer looked for", 2, [](Area2D* b, Node2D*) { b->SetCollisionLayer(8 | 2); },
         true},
    };
    for (const Case& c : cases) {
        SceneTree t;
        auto* f = t.GetRoot()->Make<Node2D>("Field");
        Area2D* a = AddRectArea("A", {0, 0}, {40, 40}, f);
        a->SetCollisionMask(c.firstMask);
        auto* holder = f->Make<Node2D>("Holder");
        holder->position = {20, 0};
        Area2D* b = AddRectArea("B", {0, 0}, {40, 40}, holder);
        b->SetCollisionLayer(8);
        AddRectArea("C", {10, 0}, {40, 40}, f);  // on layer 1, always in A's reach
        t.Step(1.0 / 60);
        a->GetOverlappingAreas();
        t.Step(1.0 / 60);
        c.change(b, holder);
        t.Step(1.0 / 60);
        a->SetCollisionMask(8 | 1);
        const std::vector<std::string> expected =
            c.found ? std::vector<std::string>{"B", "C"} : std::vector<std::string>{"C"};
        EXPECT_EQ(Names(a->GetOverlappingAreas()), expected) << c.name;
    }
}

// An unfindable area rests (is no longer placed) while nobody listens: the count its signals keep
// of their lasting connections must follow connecting, disconnecting, spent one-shots and freed
// owners.
TEST_F(AreaTest, UnfindableAreaRestsExactlyWhileNobodyListens) {
    using Act = std::function<void(Area2D * s, Node * other)>;
    struct Case {
        const char* name;
        Act act;
        bool resting;
    };
    auto noop = [](Area2D*) {};
    const std::vector<Case> cases = {
        {"nobody connected", [](Area2D*, Node*) {}, true},
        {"connected by itself", [=](Area2D* s, Node*) { s->areaEntered.Connect(s, noop); }, false},
        {"connected without owner", [=](Area2D* s, Node*) { s->areaExited.Connect(noop); }, false},
        {"connected by itself, disconnected",
         [=](Area2D* s, Node*) { s->areaEntered.Disconnect(s->areaEntered.Connect(s, noop)); }, true},
        {"both connected, one disconnected",
         [=](Area2D* s, Node*) {
             s->areaEntered.Connect(noop);
             s->areaExited.Disconnect(s->areaExited.Connect(s, noop));
         },
         false},
        {"both connected, all disconnected",
         [=](Area2D* s, Node*) {
             s->areaEntered.Connect(noop);
             s->areaEntered.Connect(s, noop);
             s->areaExited.Connect(noop);
             s->areaEntered.DisconnectAll();
             s->areaExited.DisconnectAll();
         },
         true},
        {"a one-shot spent",
         [=](Area2D* s, Node*) {
             s->areaEntered.ConnectOnce(noop, s->GetId());
             s->areaEntered.Emit(s);
         },
         true},
        {"a one-shot waiting", [=](Area2D* s, Node*) { s->areaEntered.ConnectOnce(noop, s->GetId()); },
         false},
        {"connected by another node", [=](Area2D* s, Node* o) { s->areaEntered.Connect(o, noop); }, false},
        {"connected by another node, then freed",
         [=](Area2D* s, Node* o) {
             s->areaEntered.Connect(o, noop);
             o->QueueFree();
         },
         true},
    };
    for (const Case& c : cases) {
        SceneTree t;
        auto* f = t.GetRoot()->Make<Node2D>("Field");
        Area2D* s = AddRectArea("S", {0, 0}, {40, 40}, f);
        s->SetMonitorable(false);
        Node* other = f->Make<Node>("Other");
        t.Step(1.0 / 60);
        c.act(s, other);
        t.Step(1.0 / 60);
        // A resting area is not placed again: its bounds stay where they were.
        const double before = s->GetBounds().position.x;
        static_cast<Node2D*>(s->GetParent())->position.x = 100;
        t.Step(1.0 / 60);
        t.Step(1.0 / 60);
        EXPECT_EQ(s->GetBounds().position.x, c.resting ? before : 80.0) << c.name;
    }
}

// Cells skip queries by the bins their boxes reached: boxes a hair apart or a hair over each
// other, at a cell's or a bin's edge and beyond the grid, must still be told apart exactly.
TEST_F(AreaTest, NearMissesAtCellAndBinEdges) {
    const double edges[] = {128.0, 130.0, 127.0, 191.5, -4096.0, 9000.0};
    const double gaps[] = {-0.001, 0.0, 0.001, 0.75, 1.5, 4.5};  // below zero: overlapping
    for (double edge : edges)
        for (double gap : gaps)
            for (bool alongY : {false, true}) {
                SceneTree t;
                auto* f = t.GetRoot()->Make<Node2D>("Field");
                // B ends at the edge, A begins gap past it; both 20 wide.
                Vec2 bAt = alongY ? Vec2{300, edge - 10} : Vec2{edge - 10, 300};
                Vec2 aAt = alongY ? Vec2{305, edge + gap + 10} : Vec2{edge + gap + 10, 305};
                Area2D* b = AddRectArea("B", bAt, {20, 20}, f);
                Area2D* a = AddRectArea("A", aAt, {20, 20}, f);
                t.Step(1.0 / 60);
                EXPECT_EQ(a->OverlapsArea(b), gap < 0)
                    << "edge " << edge << " gap " << gap << " y " << alongY;
                EXPECT_EQ(b->OverlapsArea(a), gap < 0)
                    << "edge " << edge << " gap " << gap << " y " << alongY;
            }
}

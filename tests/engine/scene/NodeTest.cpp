/*
 * Builds small node trees and checks what they report about lifecycle order, names, paths, groups,
 * transforms and deferred work. Recorder nodes write their hooks and their destruction to one
 * shared list, which SetUp empties so that expected sequences start from nothing. Each test has
 * its own SceneTree, and calling Step on it runs the deferred calls and then the queued frees. Raw
 * pointers here only borrow: parents own their children, and RemoveChild hands that ownership back
 * to the caller.
 */
#include <gtest/gtest.h>

#include <set>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

std::vector<std::string> g_events;

class Recorder : public Node2D {
public:
    explicit Recorder(std::string name) : Node2D(std::move(name)) {}
    // This body runs before the base class part is torn down, so the name can still be read, and a
    // parent logs its own free before those of its children.
    ~Recorder() override { g_events.push_back("free " + GetName()); }

protected:
    void OnEnterTree() override { g_events.push_back("enter " + GetName()); }
    void OnReady() override { g_events.push_back("ready " + GetName()); }
    void OnExitTree() override { g_events.push_back("exit " + GetName()); }
};

// A tree A(B(C), D) built off the tree, then added in one go.
std::unique_ptr<Recorder> MakeABCD() {
    auto a = std::make_unique<Recorder>("A");
    auto* b = a->Make<Recorder>("B");
    b->Make<Recorder>("C");
    a->Make<Recorder>("D");
    return a;
}

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    SceneTree tree;
    Node* root() { return tree.GetRoot(); }
};

}  // namespace

TEST_F(NodeTest, EnterIsParentFirstReadyChildrenFirstExitChildrenFirst) {
    root()->AddChild(MakeABCD());
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D", "ready C",
                                                  "ready B", "ready D", "ready A"}));
    g_events.clear();
    // The exits and frees come from Step, not from this call. All exits precede the first free, so
    // no hook sees a half-destroyed subtree. The frees go A, D, B, C: a parent logs first, then
    // its children from last to first.
    root()->GetNodeOrNull("A")->QueueFree();
    tree.Step(0.016);
    EXPECT_EQ(g_events, (std::vector<std::string>{"exit D", "exit C", "exit B", "exit A", "free A", "free D",
                                                  "free B", "free C"}));
}

TEST_F(NodeTest, ReadyRunsOnceAcrossRemoveAndReAdd) {
    Node* a = root()->AddChild(MakeABCD());
    g_events.clear();
    // The returned pointer must be kept, as dropping it would destroy the subtree. The same four
    // nodes go back in, so the second entry logs no ready.
    auto held = root()->RemoveChild(a);
    EXPECT_FALSE(held->IsInsideTree());
    root()->AddChild(std::move(held));
    EXPECT_EQ(g_events, (std::vector<std::string>{"exit D", "exit C", "exit B", "exit A", "enter A",
                                                  "enter B", "enter C", "enter D"}));
}

TEST_F(NodeTest, AChildAddedByAnEnterHookEntersOnce) {
    // Two paths could enter the kid: the AddChild call inside the hook, and the walk that is
    // entering the parent and goes on to its children. Only one enter and one ready may result.
    struct Spawner : Node {
        void OnEnterTree() override {
            if (GetChildCount() == 0) AddChild(std::make_unique<Recorder>("Kid"));
        }
    };
    root()->Make<Spawner>();
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter Kid", "ready Kid"}));
    Node* kid = root()->GetNodeOrNull("Node/Kid");
    ASSERT_NE(kid, nullptr);
    kid->AddToGroup("g");
    EXPECT_EQ(tree.GetNodesInGroup("g").size(), 1u);
}

TEST_F(NodeTest, TreeDestructionSendsExitWhileNodesAreWhole) {
    {
        // The inner scope ends the tree's life before the checks. A virtual call from a base
        // destructor would no longer reach Recorder's override, so these log entries show that
        // exits were sent before the nodes' destruction began.
        SceneTree t;
        t.GetRoot()->AddChild(MakeABCD());
        g_events.clear();
    }
    // Must be fatal, because the range below reads four entries and would run past the end of a
    // shorter log.
    ASSERT_GE(g_events.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(g_events.begin(), g_events.begin() + 4),
              (std::vector<std::string>{"exit D", "exit C", "exit B", "exit A"}));
}

TEST_F(NodeTest, SiblingNamesAreMadeUnique) {
    Node* a = root()->Make<Node>("Pea");
    Node* b = root()->Make<Node>("Pea");
    EXPECT_EQ(a->GetName(), "Pea");
    EXPECT_EQ(b->GetName(), "Pea2");
    b->SetName("Pea");
    EXPECT_NE(b->GetName(), "Pea");
}

// A parent with many children counts their names; uniqueness must survive adds, removals,
// renames and moves in and out, as a battle layer sees with pooled shots of one scene.
TEST_F(NodeTest, ManySiblingsKeepUniqueNamesThroughChurn) {
    Node* layer = root()->Make<Node>("Layer");
    Node* other = root()->Make<Node>("Other");
    std::vector<Node*> shots;
    for (int i = 0; i < 200; ++i) shots.push_back(layer->Make<Node>("Shot"));
    for (int i = 0; i < 200; i += 3) other->AddChildNode(layer->RemoveChild(shots[i]));
    for (int i = 0; i < 50; ++i) layer->Make<Node>("Shot");
    for (int i = 1; i < 200; i += 3) shots[i]->SetName("Shot");  // clashes get a number
    // Index 2 is in neither stride (0, 3, 6 or 1, 4, 7), so this node stays in the layer and holds
    // the name before the next Make asks for it.
    shots[2]->SetName("Renamed");
    layer->Make<Node>("Renamed");
    for (int i = 0; i < 200; i += 3) shots[i]->Reparent(layer);

    std::set<std::string> names;
    for (const auto& c : layer->Children()) EXPECT_TRUE(names.insert(c->GetName()).second) << c->GetName();
    EXPECT_EQ(names.size(), layer->GetChildCount());
    EXPECT_EQ(layer->GetNodeOrNull("Renamed"), shots[2]);
}

// Removals leave later siblings' indices to be settled when read: every child must still read
// its true place, and be found for removal, through any mix of removals, adds and moves.
TEST_F(NodeTest, SiblingIndicesStayTrueThroughRemovalsAddsAndMoves) {
    Node* layer = root()->Make<Node>("Layer");
    std::vector<Node*> model;
    // Keeping removed nodes alive means a new node can't get the address of an old one, so pointer
    // comparisons stay meaningful.
    std::vector<std::unique_ptr<Node>> detached;
    Random rng(5);
    for (int i = 0; i < 60; ++i) model.push_back(layer->Make<Node>("N"));
    for (int step = 0; step < 400; ++step) {
        int op = static_cast<int>(rng.RandiRange(0, 3));
        // An empty list must not reach size() - 1, which would wrap around to a huge number. Two
        // of the four operations remove and one adds, so the list tends to shrink; once it is
        // empty, everything but an add does nothing.
        size_t at = model.empty() ? 0 : static_cast<size_t>(rng.RandiRange(0, model.size() - 1));
        if (op <= 1 && !model.empty()) {
            detached.push_back(layer->RemoveChild(model[at]));
            ASSERT_TRUE(detached.back()) << "step " << step;
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (op == 2) {
            model.push_back(layer->Make<Node>("N"));
        } else if (!model.empty()) {
            size_t to = static_cast<size_t>(rng.RandiRange(0, model.size() - 1));
            Node* moving = model[at];
            // The target index counts with the node already taken out, as the erase and insert
            // below mirror: moving a to 2 in a, b, c gives b, c, a.
            layer->MoveChild(moving, to);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), moving);
        }
        // Read only now and then, so stale indices pile up between reads.
        if (step % 7 != 0) continue;
        ASSERT_EQ(layer->GetChildCount(), model.size());
        for (size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(layer->GetChild(i), model[i]) << "step " << step;
            ASSERT_EQ(model[i]->GetIndex(), static_cast<int>(i)) << "step " << step;
        }
    }
}

// A crowded parent counts its children's names; a name given up is free again at once.
TEST_F(NodeTest, ANameLeftByAChildOfACrowdedParentIsFreeAgain) {
    Node* layer = root()->Make<Node>("Layer");
    std::vector<Node*> shots;
    for (int i = 0; i < 100; ++i) shots.push_back(layer->Make<Node>("Shot"));
    std::string name = shots[40]->GetName();
    auto gone = layer->RemoveChild(shots[40]);
    EXPECT_EQ(layer->Make<Node>(name)->GetName(), name);
    // A clash numbers the whole name.
    EXPECT_EQ(layer->AddChildNode(std::move(gone))->GetName(), name + "2");
    // Many names given up and never reused are swept; the names still in use stay taken.
    for (int i = 0; i < 300; ++i) layer->RemoveChild(layer->Make<Node>("Once" + std::to_string(i)));
    EXPECT_EQ(layer->Make<Node>(shots[10]->GetName())->GetName(), shots[10]->GetName() + "2");
}

TEST_F(NodeTest, GetNodeOrNullFollowsPaths) {
    Node* a = root()->AddChild(MakeABCD());
    Node* c = a->GetNodeOrNull("B/C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetName(), "C");
    EXPECT_EQ(c->GetNodeOrNull("../../D"), a->GetNodeOrNull("D"));
    EXPECT_EQ(c->GetNodeOrNull("/root/A/B"), a->GetNodeOrNull("B"));
    EXPECT_EQ(c->GetNodeOrNull("."), c);
    EXPECT_EQ(c->GetNodeOrNull(""), c);
    EXPECT_EQ(c->GetPath(), "/root/A/B/C");
    // Four steps up from A go past the root. X/../B fails because each part is looked up in turn,
    // so a missing X is not cancelled by the step back. C was never marked unique, so the % form
    // doesn't find it.
    for (const char* missing : {"B/X", "../../../..", "/other/A", "X/../B", "%C"})
        EXPECT_EQ(a->GetNodeOrNull(missing), nullptr) << missing;
}

TEST_F(NodeTest, UniqueNamesResolveWithinTheOwningScene) {
    auto scene = std::make_unique<Node>("Screen");
    Node* panel = scene->Make<Node>("Panel");
    Node* button = panel->Make<Node>("Button");
    // The owner is the scope in which % finds the name. The pointer from scene.get() stays valid
    // after the move below, since moving a unique_ptr leaves the node itself where it is.
    button->SetOwner(scene.get());
    button->SetUniqueName(true);
    panel->SetOwner(scene.get());
    Node* s = root()->AddChild(std::move(scene));
    EXPECT_EQ(s->GetNodeOrNull("%Button"), button);
    EXPECT_EQ(panel->GetNodeOrNull("%Button"), button);  // through its owner
    EXPECT_EQ(root()->GetNodeOrNull("%Button"), nullptr);
    EXPECT_EQ(s->FindUnique("Button"), button);
}

TEST_F(NodeTest, ReparentKeepsTheGlobalTransform) {
    auto* left = root()->Make<Node2D>("Left");
    left->position = {100, 0};
    left->scale = {2, 2};
    auto* right = root()->Make<Node2D>("Right");
    right->position = {0, 50};
    right->rotation = kPi / 2;
    auto* mover = left->Make<Node2D>("Mover");
    mover->position = {10, 5};
    mover->scale = {-1, 1};  // mirrored: facing is read from the sign of scale.x
    Vec2 before = mover->GetGlobalPosition();

    mover->Reparent(right);
    EXPECT_EQ(mover->GetParent(), right);
    Vec2 after = mover->GetGlobalPosition();
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    // Flipping x equals flipping y plus a half turn, so the same transform could also come back
    // with a positive scale.x and a negative scale.y; the checks insist on the x form. The -2 is
    // the old -1 times left's 2, now carried by the node itself.
    EXPECT_LT(mover->scale.x, 0.0);
    EXPECT_NEAR(mover->scale.x, -2.0, 1e-9);
    EXPECT_NEAR(mover->scale.y, 2.0, 1e-9);

    mover->Reparent(root(), false);  // plain move: local values stay
    EXPECT_NEAR(mover->scale.x, -2.0, 1e-9);

    // Refused moves leave everything as it was.
    left->Reparent(left);
    auto* inner = left->Make<Node2D>("Inner");
    left->Reparent(inner);
    EXPECT_EQ(left->GetParent(), root());
}

TEST_F(NodeTest, QueuedNodeStaysInPlaceAndInItsGroupsUntilTheFrameEnds) {
    Node* a = root()->AddChild(MakeABCD());
    a->AddToGroup("zombies");
    Weak<Node> weak(a);
    a->QueueFree();
    a->QueueFree();  // twice is fine
    EXPECT_TRUE(a->IsQueuedForDeletion());
    EXPECT_EQ(root()->GetNodeOrNull("A"), a);
    EXPECT_EQ(tree.GetNodesInGroup("zombies").size(), 1u);
    bool seenDuringDeferred = false;
    root()->CallDeferred([&] { seenDuringDeferred = weak.IsValid(); });
    tree.Step(0.016);
    EXPECT_TRUE(seenDuringDeferred);  // deferred calls run before the frees
    EXPECT_FALSE(weak);
    EXPECT_EQ(tree.GetNodesInGroup("zombies").size(), 0u);
}

TEST_F(NodeTest, FreeingAParentAndItsChildInOneFrameIsSafe) {
    Node* a = root()->AddChild(MakeABCD());
    Node* c = a->GetNodeOrNull("B/C");
    // A's place between its two descendants matters: taken in order, A's free destroys B before
    // B's own entry comes up, and taken in reverse, B's free destroys C before C's.
    c->QueueFree();
    a->QueueFree();
    a->GetNodeOrNull("B")->QueueFree();
    tree.Step(0.016);
    EXPECT_EQ(root()->GetChildCount(), 0u);
}

TEST_F(NodeTest, DeferredCallsRunInOrderAskedAndSkipFreedOwners) {
    std::vector<int> order;
    Node* n = root()->Make<Node>("N");
    Node* doomed = root()->Make<Node>("Doomed");
    // The calls asked for before the Step are 1, 99, 2, 3. The 99 is dropped with its owner, and
    // running 1 puts 4 at the end, behind 2 and 3.
    n->CallDeferred([&] {
        order.push_back(1);
        tree.CallDeferred([&] { order.push_back(4); });  // asked during the flush: still this frame
    });
    doomed->CallDeferred([&] { order.push_back(99); });
    tree.CallDeferred([&] { order.push_back(2); });
    n->CallDeferred([&] { order.push_back(3); });
    root()->RemoveChild(doomed).reset();
    EXPECT_TRUE(order.empty());
    tree.Step(0.016);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(NodeTest, GroupsListMembersInTreeOrderNotJoinOrder) {
    Node* a = root()->AddChild(MakeABCD());
    Node* b = a->GetNodeOrNull("B");
    Node* c = a->GetNodeOrNull("B/C");
    Node* d = a->GetNodeOrNull("D");
    for (Node* n : {d, c, a, b}) n->AddToGroup("g");
    auto names = [&] {
        std::string s;
        for (Node* n : tree.GetNodesInGroup("g")) s += n->GetName();
        return s;
    };
    EXPECT_EQ(names(), "ABCD");
    // The tree goes from A(B(C), D) to A(D, B(C)), and the reparent after it makes A(D(C), B).
    a->MoveChild(d, 0);
    EXPECT_EQ(names(), "ADBC");
    c->Reparent(d);
    EXPECT_EQ(names(), "ADCB");
    b->RemoveFromGroup("g");
    EXPECT_EQ(names(), "ADC");
    EXPECT_EQ(tree.GetFirstNodeInGroup("g"), a);
    EXPECT_TRUE(c->IsInGroup("g"));
    EXPECT_EQ(tree.GetNodesInGroup("nobody").size(), 0u);
    EXPECT_EQ(tree.GetFirstNodeInGroup("nobody"), nullptr);
}

TEST_F(NodeTest, GroupOrderAcrossDeepAndWideTrees) {
    // Many members at different depths, joined in reverse; compare against a depth-first walk.
    Node* top = root()->Make<Node>("Top");
    std::vector<Node*> all;
    for (int i = 0; i < 6; ++i) {
        Node* p = top->Make<Node>(std::string("P").append(std::to_string(i)));
        all.push_back(p);
        for (int k = 0; k < 3; ++k) {
            Node* q = p->Make<Node>(std::string("Q").append(std::to_string(k)));
            all.push_back(q);
            all.push_back(q->Make<Node>("R"));
        }
    }
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->AddToGroup("g");
    EXPECT_EQ(tree.GetNodesInGroup("g"), all);
}

TEST_F(NodeTest, ServicesLiveUnderTheRootAheadOfTheScreen) {
    tree.ChangeSceneToNode(std::make_unique<Node>("Screen"));
    tree.Step(0.016);
    // Added once the screen is in place, so a plain append would put it behind; the index check
    // requires it to land in front.
    Node* svc = tree.AddService(std::make_unique<Node>("Global"));
    EXPECT_EQ(tree.GetService("Global"), svc);
    EXPECT_EQ(tree.GetService("Nope"), nullptr);
    EXPECT_LT(svc->GetIndex(), tree.GetCurrentScene()->GetIndex());
    EXPECT_EQ(tree.GetCurrentScene()->GetNodeOrNull("/root/Global"), svc);
}

TEST_F(NodeTest, WalkingAGroupWhileMembersLeaveOrJoinIsSafe) {
    std::vector<Node*> made;
    for (int i = 0; i < 50; ++i) {
        Node* n = root()->Make<Node>("Z");
        n->AddToGroup("z");
        made.push_back(n);
    }
    int visited = 0;
    // Each step takes one member out and puts one in. A walk over the live membership could skip
    // nodes or never end, so exactly 50 visits means the loop sees the members as they were at the
    // call.
    for (Node* n : tree.GetNodesInGroup("z")) {
        ++visited;
        n->RemoveFromGroup("z");
        root()->Make<Node>("New")->AddToGroup("z");
    }
    EXPECT_EQ(visited, 50);
    EXPECT_EQ(tree.GetGroupSize("z"), 50u);
    for (Node* n : made) EXPECT_FALSE(n->IsInGroup("z"));
}

TEST_F(NodeTest, RenamingAUniqueNodeKeepsItFindable) {
    auto scene = std::make_unique<Node>("Screen");
    Node* label = scene->Make<Node>("Label");
    label->SetOwner(scene.get());
    label->SetUniqueName(true);
    label->SetName("Title");
    EXPECT_EQ(scene->GetNodeOrNull("%Title"), label);
    EXPECT_EQ(scene->GetNodeOrNull("%Label"), nullptr);
}

TEST_F(NodeTest, ADetachedQueuedNodeBelongsToItsHolderAndCanBeQueuedAgainLater) {
    Node* n = root()->Make<Node>("Held");
    n->QueueFree();
    std::unique_ptr<Node> held = root()->RemoveChild(n);
    // The node left the tree with its free still pending. Step must neither destroy it, as held
    // now owns it, nor leave the mark set, since it is to be queued again below.
    tree.Step(0.016);
    ASSERT_NE(held, nullptr);  // not freed under its holder's feet
    EXPECT_FALSE(held->IsQueuedForDeletion());
    Weak<Node> weak(held.get());
    root()->AddChild(std::move(held))->QueueFree();
    tree.Step(0.016);
    EXPECT_FALSE(weak);
}

TEST_F(NodeTest, AUniqueNameRenamedByASiblingClashIsStillFound) {
    auto scene = std::make_unique<Node>("Screen");
    scene->Make<Node>("Slot");
    auto second = std::make_unique<Node>("Slot");
    second->SetOwner(scene.get());
    second->SetUniqueName(true);
    // Owner and flag are set while the name is still Slot. Adding is what renames the node, so the
    // scene's lookup must use the name given after the clash.
    Node* added = scene->AddChild(std::move(second));
    EXPECT_EQ(added->GetName(), "Slot2");
    EXPECT_EQ(scene->GetNodeOrNull("%Slot2"), added);
}

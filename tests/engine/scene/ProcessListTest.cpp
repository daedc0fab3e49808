#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

// The tree keeps its process lists up to date as nodes move, leave, join and switch modes, rather
// than rebuilding them. These tests hold it to what a rebuild gives: the order of the steps, and the
// frame in which a moved or added node first steps.

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Stepper : public Node {
public:
    Stepper(std::string name, std::vector<std::string>* log) : Node(std::move(name)), log_(log) {}
    std::function<void()> onProcess;
    void Process(double) override {
        log_->push_back(GetName());
        if (onProcess) onProcess();
    }
    void PhysicsProcess(double) override { log_->push_back("p" + GetName()); }

private:
    std::vector<std::string>* log_;
};

// Root: A, Mover, B (with B1), C, Home. The mover acts on the frame it is armed.
struct Lawn {
    SceneTree tree;
    std::vector<std::string> log;
    Stepper* a;
    Stepper* mover;
    Stepper* b;
    Stepper* b1;
    Stepper* c;
    Stepper* home;
    std::unique_ptr<Node> held;

    Lawn() {
        Node* root = tree.GetRoot();
        a = root->Make<Stepper>("A", &log);
        mover = root->Make<Stepper>("Mover", &log);
        b = root->Make<Stepper>("B", &log);
        b1 = b->Make<Stepper>("B1", &log);
        c = root->Make<Stepper>("C", &log);
        home = root->Make<Stepper>("Home", &log);
        tree.Step(kFrame);
    }
    // The steps of one frame, physics ticks left out.
    std::vector<std::string> Frame() {
        log.clear();
        tree.Step(kFrame);
        std::vector<std::string> steps;
        for (auto& s : log)
            if (s[0] != 'p') steps.push_back(s);
        return steps;
    }
};

using Steps = std::vector<std::string>;

}  // namespace

TEST(ProcessList, ChangesDuringTheWalkTakeEffectAsARebuildWould) {
    struct Case {
        const char* name;
        std::function<void(Lawn&)> act;  // run by the mover's step
        Steps during, next;
    };
    const Case cases[] = {
        {"a later node freed is not stepped",
         [](Lawn& l) { l.tree.GetRoot()->RemoveChild(l.b).reset(); },
         {"A", "Mover", "C", "Home"},
         {"A", "Mover", "C", "Home"}},
        {"a later node detached is not stepped",
         [](Lawn& l) { l.held = l.tree.GetRoot()->RemoveChild(l.b); },
         {"A", "Mover", "C", "Home"},
         {"A", "Mover", "C", "Home"}},
        {"a later node moved back steps at its old place, then at its new one",
         [](Lawn& l) { l.b->Reparent(l.a, false); },
         {"A", "Mover", "B", "B1", "C", "Home"},
         {"A", "B", "B1", "Mover", "C", "Home"}},
        {"a later node moved further on steps once, at its old place",
         [](Lawn& l) { l.b->Reparent(l.home, false); },
         {"A", "Mover", "B", "B1", "C", "Home"},
         {"A", "Mover", "C", "Home", "B", "B1"}},
        {"an earlier node moved on is not stepped again",
         [](Lawn& l) { l.a->Reparent(l.home, false); },
         {"A", "Mover", "B", "B1", "C", "Home"},
         {"Mover", "B", "B1", "C", "Home", "A"}},
        {"a node put back under its own parent goes last",
         [](Lawn& l) { l.tree.GetRoot()->AddChildNode(l.tree.GetRoot()->RemoveChild(l.b)); },
         {"A", "Mover", "B", "B1", "C", "Home"},
         {"A", "Mover", "C", "Home", "B", "B1"}},
        {"a node added joins next frame",
         [](Lawn& l) { l.b->Make<Stepper>("New", &l.log); },
         {"A", "Mover", "B", "B1", "C", "Home"},
         {"A", "Mover", "B", "B1", "New", "C", "Home"}},
        {"a later node disabled still steps this frame",
         [](Lawn& l) { l.b->SetProcessMode(ProcessMode::Disabled); },
         {"A", "Mover", "B", "B1", "C", "Home"},
         {"A", "Mover", "C", "Home"}},
        {"a later node moved and disabled steps at its old place, then no more",
         [](Lawn& l) {
             l.b->Reparent(l.a, false);
             l.b->SetProcessMode(ProcessMode::Disabled);
         },
         {"A", "Mover", "B", "B1", "C", "Home"},
         {"A", "Mover", "C", "Home"}},
        {"a moved node switched off is passed over at its old place",
         [](Lawn& l) {
             l.b->Reparent(l.a, false);
             l.b->SetProcess(false);
         },
         {"A", "Mover", "B1", "C", "Home"},
         {"A", "B1", "Mover", "C", "Home"}},
        {"a node switched off after a removal is passed over this frame",
         [](Lawn& l) {
             l.tree.GetRoot()->RemoveChild(l.a).reset();
             l.c->SetProcess(false);
         },
         {"A", "Mover", "B", "B1", "Home"},
         {"Mover", "B", "B1", "Home"}},
    };
    for (const Case& c : cases) {
        Lawn lawn;
        bool armed = true;
        lawn.mover->onProcess = [&] {
            if (std::exchange(armed, false)) c.act(lawn);
        };
        EXPECT_EQ(lawn.Frame(), c.during) << c.name;
        EXPECT_EQ(lawn.Frame(), c.next) << c.name;
    }
}

TEST(ProcessList, ModeSwitchesBetweenFramesCountFromTheNextWalk) {
    // A pool's way: a shot is taken (moved and woken at the end of the frame) and put back (moved
    // and disabled), the modes switched by deferred calls after the walk.
    Lawn lawn;
    Node* root = lawn.tree.GetRoot();
    lawn.b->SetProcessMode(ProcessMode::Disabled);
    EXPECT_EQ(lawn.Frame(), (Steps{"A", "Mover", "C", "Home"}));
    lawn.mover->onProcess = [&] {
        lawn.b->Reparent(lawn.home, false);
        lawn.tree.CallDeferred([&] { lawn.b->SetProcessMode(ProcessMode::Inherit); });
    };
    EXPECT_EQ(lawn.Frame(), (Steps{"A", "Mover", "C", "Home"}));
    lawn.mover->onProcess = nullptr;
    EXPECT_EQ(lawn.Frame(), (Steps{"A", "Mover", "C", "Home", "B", "B1"}));
    // Its parent disabled: the whole subtree stops, modes of its own aside.
    lawn.b1->SetProcessMode(ProcessMode::Always);
    lawn.home->SetProcessMode(ProcessMode::Disabled);
    EXPECT_EQ(lawn.Frame(), (Steps{"A", "Mover", "C", "B1"}));
    lawn.home->SetProcessMode(ProcessMode::Inherit);
    root->MoveChild(lawn.home, 0);
    EXPECT_EQ(lawn.Frame(), (Steps{"Home", "B", "B1", "A", "Mover", "C"}));
}

// Many siblings leave a layer and others join it between walks (shots hitting and fired): the
// entries left by the leavers are dropped and the joiners merged in one pass, in tree order.
TEST(ProcessList, CompactingAndMergingKeepTreeOrder) {
    SceneTree tree;
    std::vector<std::string> log;
    Node* root = tree.GetRoot();
    Node* before = root->Make<Stepper>("Before", &log);
    Node* layer = root->Make<Node>("Layer");
    root->Make<Stepper>("After", &log);
    for (int i = 0; i < 60; ++i) layer->Make<Stepper>("S" + std::to_string(i), &log);
    tree.Step(kFrame);
    int made = 60;
    for (int round = 0; round < 4; ++round) {
        // Every third leaves (freed or moved to the other end of the tree), new ones join the
        // layer and under the node before it.
        for (size_t i = layer->GetChildCount(); i-- > 0;) {
            if (i % 3 != static_cast<size_t>(round % 3)) continue;
            Node* s = layer->GetChild(i);
            if (i % 2)
                layer->RemoveChild(s).reset();
            else
                s->Reparent(before, false);
        }
        for (int k = 0; k < 5; ++k) layer->Make<Stepper>("S" + std::to_string(made++), &log);
        before->Make<Stepper>("S" + std::to_string(made++), &log);
        std::vector<std::string> want;
        std::function<void(Node*)> walk = [&](Node* n) {
            if (n != root && n != layer) want.push_back(n->GetName());
            for (auto& ch : n->Children()) walk(ch.get());
        };
        walk(root);
        log.clear();
        tree.Step(kFrame);
        std::vector<std::string> steps;
        for (auto& s : log)
            if (s[0] != 'p') steps.push_back(s);
        ASSERT_EQ(steps, want) << "round " << round;
        for (size_t i = 0; i < layer->GetChildCount(); ++i)
            ASSERT_EQ(layer->GetChild(i)->GetIndex(), static_cast<int>(i)) << "round " << round;
    }
}

namespace {

// A tree whose nodes move, leave, join and switch as they step, driven by a seeded random source.
// With `rebuild`, the lists are rebuilt before every walk and every walk checks each node itself:
// the reference the kept-up lists must match step for step.
struct Churn {
    SceneTree tree;
    std::vector<std::string> log;
    Random rng;
    std::vector<Weak<Node>> nodes;
    std::vector<std::unique_ptr<Node>> held;
    int made = 0;
    bool rebuild;

    Churn(uint64_t seed, bool rebuildEveryWalk) : rng(seed), rebuild(rebuildEveryWalk) {
        if (rebuild) tree.AddPreFrameHook([this](double) { tree.NotifyStructureChanged(); });
        // First in every walk: from it on, the walk is on the path that checks every node.
        auto* first = tree.GetRoot()->Make<Stepper>("First", &log);
        first->onProcess = [this] {
            if (rebuild) tree.NotifyStructureChanged();
        };
        for (int i = 0; i < 12; ++i) Add(tree.GetRoot());
    }
    Node* Add(Node* parent) {
        auto* s = parent->Make<Stepper>("N" + std::to_string(made++), &log);
        s->onProcess = [this] {
            if (rng.RandiRange(0, 3) == 0) Act();
        };
        nodes.emplace_back(s);
        return s;
    }
    Node* Pick() {
        std::erase_if(nodes, [](const Weak<Node>& w) { return !w.Get(); });
        if (nodes.empty()) return nullptr;
        return nodes[static_cast<size_t>(rng.RandiRange(0, static_cast<int64_t>(nodes.size()) - 1))].Get();
    }
    void Act() {
        Node* n = Pick();
        Node* to = Pick();
        if (!to || !to->IsInsideTree()) to = tree.GetRoot();
        if (!n) {
            Add(to);
            return;
        }
        bool inTree = n->IsInsideTree() && n->GetParent();
        // Kept to a few dozen nodes: while there are fewer, most changes are additions.
        switch (std::max<int64_t>(rng.RandiRange(nodes.size() < 40 ? -8 : 0, 8), 0)) {
            case 0:
                Add(to);
                break;
            case 1:
                if (inTree && to != n && !n->IsAncestorOf(to)) n->Reparent(to, false);
                break;
            case 2:
                if (inTree) n->GetParent()->RemoveChild(n).reset();
                break;
            case 3:
                if (inTree) held.push_back(n->GetParent()->RemoveChild(n));
                break;
            case 4:
                if (!held.empty()) {
                    to->AddChildNode(std::move(held.back()));
                    held.pop_back();
                }
                break;
            case 5: {
                static constexpr ProcessMode kModes[] = {ProcessMode::Inherit, ProcessMode::Disabled,
                                                         ProcessMode::Always, ProcessMode::Pausable};
                ProcessMode m = kModes[rng.RandiRange(0, 3)];
                if (rng.RandiRange(0, 1))
                    n->SetProcessMode(m);
                else
                    tree.CallDeferred([w = Weak<Node>(n), m] {
                        if (Node* d = w.Get()) d->SetProcessMode(m);
                    });
                break;
            }
            case 6:
                n->SetProcess(!n->IsProcessing());
                break;
            case 7:
                if (inTree) n->QueueFree();
                break;
            default:
                if (inTree)
                    tree.CallDeferred([this, w = Weak<Node>(n)] {
                        if (Node* d = w.Get(); d && d->GetParent()) d->Reparent(tree.GetRoot(), false);
                    });
                break;
        }
    }
};

}  // namespace

TEST(ProcessList, KeptUpListsStepLikeListsRebuiltEveryWalk) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Churn kept(seed, false);
        Churn rebuilt(seed, true);
        for (int frame = 0; frame < 300; ++frame) {
            kept.log.clear();
            rebuilt.log.clear();
            // Some changes between frames too, as the game's input and timers make them.
            for (int k = 0; k < 2; ++k) {
                kept.Act();
                rebuilt.Act();
            }
            kept.tree.Step(kFrame);
            rebuilt.tree.Step(kFrame);
            ASSERT_EQ(kept.log, rebuilt.log) << "seed " << seed << ", frame " << frame;
        }
        EXPECT_GT(kept.made, 200) << "seed " << seed;  // the churn did happen
    }
}

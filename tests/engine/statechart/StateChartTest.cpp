/*
 * Checks a state chart that calls handlers on its parent node by name, built from an optional
 * prefix, the state's name and Entered, Processing or Exited. The owner classes log each handler
 * call, so a test sends events or steps the tree and compares the log with the expected order.
 * Adding the owner to the tree enters the initial state at once, which is why most tests clear the
 * log after building. Charts are set up both through method calls and from scene JSON. The hook on
 * the owner lets a test act from inside a handler, for example to send further events or free the
 * owner.
 */
#include "engine/statechart/StateChart.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ClassDB.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

// Owner with handlers for Idle and Fire (Fire has no exit handler, Done has none at all).
class ChartOwner : public Node {
    ENG_CLASS(ChartOwner, Node)
public:
    using Node::Node;
    std::vector<std::string> log;
    // Runs after the call is logged, so a hook sees its own entry as the last one.
    std::function<void(ChartOwner&, const std::string&)> onHook;
    bool wasReadyAtFirstEntry = false;
    bool readySeen = false;
    // Not owned; stays null until the test sets it, which FireEntered allows for.
    StateChart* chart = nullptr;

    // Nothing may touch members after onHook returns, because one test's hook destroys this
    // object.
    void Hook(const std::string& what) {
        log.push_back(what);
        if (onHook) onHook(*this, what);
    }
    void IdleEntered() {
        // Must come before Hook, which adds to the log and would make this condition false.
        if (log.empty()) wasReadyAtFirstEntry = readySeen;
        Hook("IdleEntered");
    }
    void IdleProcessing(double delta) { Hook("IdleProcessing " + std::to_string(delta)); }
    void IdleExited() { Hook("IdleExited"); }
    // Logging the current state shows that the chart has already switched when the entry handler
    // runs.
    void FireEntered() { Hook("FireEntered:" + (chart ? chart->GetCurrentState() : std::string())); }
    void FireProcessing(double) { Hook("FireProcessing"); }

protected:
    void OnReady() override { readySeen = true; }
};

}  // namespace

// Registration lets the chart find these methods by name. FireExited is left out on purpose, as
// tests rely on a missing handler being skipped.
ENG_REGISTER(ChartOwner, "TestChartOwner") {
    ENG_METHOD(IdleEntered);
    ENG_METHOD(IdleProcessing);
    ENG_METHOD(IdleExited);
    ENG_METHOD(FireEntered);
    ENG_METHOD(FireProcessing);
}

namespace {

class StateChartTest : public ::testing::Test {
protected:
    SceneTree tree;
    ChartOwner* owner = nullptr;
    StateChart* chart = nullptr;

    // A shooter's chart: Idle <-> Fire, with Fire re-entering itself; Done is a dead end.
    void Build() {
        // Owner and chart are completed outside the tree, since joining it starts the chart.
        auto o = std::make_unique<ChartOwner>("Plant");
        auto c = std::make_unique<StateChart>();
        c->AddState("Idle");
        c->AddState("Fire");
        c->AddState("Done");
        c->AddTransition("IdleToFire", "Idle", "Fire");
        c->AddTransition("FireToFire", "Fire", "Fire");
        c->AddTransition("FireToIdle", "Fire", "Idle");
        c->AddTransition("FireToDone", "Fire", "Done");
        c->SetInitialState("Idle");
        // AddChild takes ownership and returns the raw pointer that the test keeps.
        chart = o->AddChild(std::move(c));
        o->chart = chart;
        // Runs OnReady and then the initial entry before it returns, so the log already holds
        // IdleEntered.
        owner = tree.GetRoot()->AddChild(std::move(o));
    }
    void ClearLog() { owner->log.clear(); }
};

TEST_F(StateChartTest, StartsInInitialStateOnceOwnerIsReady) {
    Build();
    // No Step has run: joining the tree is enough to start the chart.
    EXPECT_EQ(chart->GetCurrentState(), "Idle");
    EXPECT_TRUE(owner->wasReadyAtFirstEntry);
    EXPECT_EQ(owner->log, std::vector<std::string>{"IdleEntered"});
}

TEST_F(StateChartTest, TransitionsSelfReentryAndIgnoredEvents) {
    Build();
    ClearLog();
    chart->SendEvent("IdleToFire");
    // A transition to the same state is a real one and calls the entry handler again.
    chart->SendEvent("FireToFire");
    chart->SendEvent("IdleToFire");  // no such transition out of Fire
    chart->SendEvent("NoSuchEvent");
    EXPECT_EQ(owner->log, (std::vector<std::string>{"IdleExited", "FireEntered:Fire", "FireEntered:Fire"}));
    EXPECT_EQ(chart->GetCurrentState(), "Fire");
    chart->SendEvent("FireToDone");  // neither Fire's exit nor Done's handlers exist: nothing is called
    EXPECT_TRUE(chart->IsInState("Done"));
    // Still the three calls from before, although the state did change.
    EXPECT_EQ(owner->log.size(), 3u);
}

TEST_F(StateChartTest, EventsSentFromHandlersWaitForTheTransitionAndKeepOrder) {
    Build();
    ClearLog();
    owner->onHook = [](ChartOwner& o, const std::string& what) {
        // The size check limits this to the first entry into Fire. On the second the log has 6
        // entries, so the hook sends nothing and the chain ends.
        if (what == "FireEntered:Fire" && o.log.size() == 2) {
            o.chart->SendEvent("FireToIdle");
            o.chart->SendEvent("IdleToFire");
            // Logged before IdleEntered, which proves that SendEvent inside a handler queues the
            // event and returns.
            o.log.push_back("sent");
        }
    };
    chart->SendEvent("IdleToFire");
    // Both queued events ran, in order, after the first transition and before SendEvent returned.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"IdleExited", "FireEntered:Fire", "sent", "IdleEntered",
                                                    "IdleExited", "FireEntered:Fire"}));
    EXPECT_EQ(chart->GetCurrentState(), "Fire");
}

TEST_F(StateChartTest, HandlersSendingEventsInACycleCannotHangTheSend) {
    Build();
    owner->onHook = [](ChartOwner& o, const std::string& what) {
        // Each entry into Fire asks for another, so the queue would never empty by itself; the
        // chart has to cut it off and log that.
        if (what == "FireEntered:Fire") o.chart->SendEvent("FireToFire");
    };
    std::string captured;
    SetLogCapture(&captured);
    chart->SendEvent("IdleToFire");
    // The capture holds a pointer to a local string, so it is switched off before the string goes
    // away.
    SetLogCapture(nullptr);
    EXPECT_NE(captured.find("in a cycle"), std::string::npos);
    EXPECT_EQ(chart->GetCurrentState(), "Fire");
    // The chart still works afterwards.
    owner->onHook = nullptr;
    chart->SendEvent("FireToIdle");
    EXPECT_EQ(chart->GetCurrentState(), "Idle");
}

TEST_F(StateChartTest, ProcessesWithItsNode) {
    Build();
    ClearLog();
    tree.SetTimeScale(2.0);
    tree.Step(0.25);
    ASSERT_EQ(owner->log.size(), 1u);
    // The handler gets scaled time: 0.25 * 2 = 0.5.
    EXPECT_EQ(owner->log[0], "IdleProcessing " + std::to_string(0.5));

    tree.SetPaused(true);
    tree.Step(0.25);
    // Pause is lifted before the node is disabled, so each of the two idle steps tests one cause
    // alone.
    tree.SetPaused(false);
    owner->SetProcessMode(ProcessMode::Disabled);
    tree.Step(0.25);
    EXPECT_EQ(owner->log.size(), 1u);

    owner->SetProcessMode(ProcessMode::Inherit);
    chart->SendEvent("IdleToFire");
    // Drops the exit and entry lines of the transition, leaving just what the next frame adds.
    ClearLog();
    tree.Step(0.25);
    EXPECT_EQ(owner->log, std::vector<std::string>{"FireProcessing"});
}

TEST_F(StateChartTest, EventFromProcessingActsAtOnce) {
    Build();
    ClearLog();
    owner->onHook = [](ChartOwner& o, const std::string& what) {
        // Matches by prefix, because the logged text ends with the delta.
        if (what.rfind("IdleProcessing", 0) == 0) o.chart->SendEvent("IdleToFire");
    };
    tree.Step(0.1);
    EXPECT_EQ(chart->GetCurrentState(), "Fire");
    // Being last in the log, the entry also shows that Fire's processing does not run in the same
    // Step.
    EXPECT_EQ(owner->log.back(), "FireEntered:Fire");
}

TEST_F(StateChartTest, HandlerThatFreesTheOwnerIsSafe) {
    Build();
    owner->onHook = [this](ChartOwner&, const std::string& what) {
        if (what == "IdleExited") {
            // Takes the owner, and the chart under it, out of the tree while the chart is still
            // inside SendEvent.
            std::unique_ptr<Node> gone = tree.GetRoot()->RemoveChild(owner);
            // Both pointers are cleared before the reset, because destroying the owner also
            // destroys this closure and its captured this.
            owner = nullptr;
            chart = nullptr;
            gone.reset();
        }
    };
    // Tells whether the chart still exists without reading through a raw pointer to it.
    Weak<StateChart> weak(chart);
    chart->SendEvent("IdleToFire");
    EXPECT_FALSE(weak.IsValid());
    tree.Step(0.1);
}

TEST(StateChartScene, BuiltFromSceneProperties) {
    SceneTree tree;
    auto scene = std::make_shared<PackedScene>();
    scene->SetPath("test/ChartScene");
    // The last transition names a state that is not in the list. It must be reported while the
    // rest of the chart still loads.
    scene->SetData(Json::parse(R"({"root": {"class": "TestChartOwner", "name": "Plant", "children": [
        {"class": "StateChart", "name": "Chart", "props": {
            "states": ["Idle", "Fire"],
            "transitions": [{"event": "IdleToFire", "from": "Idle", "to": "Fire"},
                            {"event": "FireToIdle", "from": "Fire", "to": "Idle"},
                            {"event": "Broken", "from": "Idle", "to": "Nowhere"}],
            "initialState": "Fire"}}]}})"));
    std::string captured;
    SetLogCapture(&captured);
    auto root = scene->InstantiateAs<ChartOwner>();
    ASSERT_TRUE(root);
    auto* chart = root->GetNodeAs<StateChart>("Chart");
    // Set before the owner joins the tree, because the chart starts in Fire and FireEntered reads
    // this pointer.
    root->chart = chart;
    auto* owner = tree.GetRoot()->AddChild(std::move(root));
    SetLogCapture(nullptr);
    EXPECT_NE(captured.find("Nowhere"), std::string::npos);
    // The initial state comes from the property and not from the order of the list, where Idle is
    // first.
    EXPECT_EQ(chart->GetCurrentState(), "Fire");
    chart->SendEvent("Broken");
    chart->SendEvent("FireToIdle");
    EXPECT_EQ(chart->GetCurrentState(), "Idle");
    EXPECT_EQ(owner->log, (std::vector<std::string>{"FireEntered:Fire", "IdleEntered"}));
}

// A body chart and a head chart on one owner: the head's handlers carry the prefix "Plant".
class TwoChartOwner : public ChartOwner {
    ENG_CLASS(TwoChartOwner, ChartOwner)
public:
    using ChartOwner::ChartOwner;
    // Only the prefixed handlers are new; the plain ones for the body chart are inherited.
    void PlantIdleEntered() { Hook("PlantIdleEntered"); }
    void PlantIdleExited() { Hook("PlantIdleExited"); }
    void PlantFireEntered() { Hook("PlantFireEntered"); }
    void PlantFireProcessing(double) { Hook("PlantFireProcessing"); }
};

}  // namespace

// The base class's registered handlers are still found through this class, as the body chart's
// calls show.
ENG_REGISTER(TwoChartOwner, "TestTwoChartOwner") {
    ENG_METHOD(PlantIdleEntered);
    ENG_METHOD(PlantIdleExited);
    ENG_METHOD(PlantFireEntered);
    ENG_METHOD(PlantFireProcessing);
}

namespace {

TEST(StateChartScene, TwoChartsOnOneOwnerCallTheirOwnHandlers) {
    SceneTree tree;
    auto scene = std::make_shared<PackedScene>();
    scene->SetPath("test/TwoCharts");
    // No initial state is given, and both charts start in Idle, the first in the list.
    const char* chart = R"({"states": ["Idle", "Fire"],
        "transitions": [{"event": "IdleToFire", "from": "Idle", "to": "Fire"},
                        {"event": "FireToIdle", "from": "Fire", "to": "Idle"}]})";
    Json j = Json::parse(R"({"root": {"class": "TestTwoChartOwner", "name": "Zombie", "children": [
        {"class": "StateChart", "name": "BodyChart"}, {"class": "StateChart", "name": "HeadChart"}]}})");
    j["root"]["children"][0]["props"] = Json::parse(chart);
    j["root"]["children"][1]["props"] = Json::parse(chart);
    // The sole difference between the two charts' properties. Without it both would call the plain
    // handlers.
    j["root"]["children"][1]["props"]["handlerPrefix"] = "Plant";
    scene->SetData(j);
    auto root = scene->InstantiateAs<TwoChartOwner>();
    ASSERT_TRUE(root);
    auto* body = root->GetNodeAs<StateChart>("BodyChart");
    auto* head = root->GetNodeAs<StateChart>("HeadChart");
    root->chart = body;
    auto* owner = tree.GetRoot()->AddChild(std::move(root));
    // The charts start in child order, body before head.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"IdleEntered", "PlantIdleEntered"}));

    struct Step {
        StateChart* chart;  // null: one frame
        const char* event;
        std::vector<std::string> heard;
    };
    // The steps build on each other: each starts from the states the previous one left. By the
    // last frame the body is in Fire and the head is back in Idle, so one handler is heard.
    const Step steps[] = {
        {head, "IdleToFire", {"PlantIdleExited", "PlantFireEntered"}},
        {nullptr, "", {"IdleProcessing " + std::to_string(0.1), "PlantFireProcessing"}},
        {body, "IdleToFire", {"IdleExited", "FireEntered:Fire"}},
        {head, "FireToIdle", {"PlantIdleEntered"}},  // no PlantFireExited: nothing called
        {nullptr, "", {"FireProcessing"}},           // the head's Idle has no PlantIdleProcessing
    };
    for (const Step& st : steps) {
        owner->log.clear();
        if (st.chart)
            st.chart->SendEvent(st.event);
        else
            tree.Step(0.1);
        EXPECT_EQ(owner->log, st.heard) << (st.chart ? st.chart->GetName() : "frame") << " " << st.event;
    }
    EXPECT_TRUE(body->IsInState("Fire"));
    EXPECT_TRUE(head->IsInState("Idle"));
}

TEST_F(StateChartTest, AStateWithoutHandlersIsReportedOnceAndUnknownEventsOnlyAtDebugLevel) {
    std::string captured;
    // Capture starts before Build so that messages from the chart's start are checked too.
    SetLogCapture(&captured);
    Build();
    tree.Step(0.1);
    chart->SendEvent("IdleToDone");  // no transition from Idle: quiet unless debug lines are on
    EXPECT_EQ(captured, "");
    // The debug level is global, so it is on for this one event and then off again.
    SetLogDebug(true);
    chart->SendEvent("IdleToDone");
    SetLogDebug(false);
    EXPECT_NE(captured.find("event 'IdleToDone' has no transition from 'Idle'"), std::string::npos)
        << captured;
    captured.clear();

    // Fire lacks only its exit handler, which is fine; Done has none at all and is named once.
    for (const char* ev : {"IdleToFire", "FireToDone"}) chart->SendEvent(ev);
    // Two frames in Done would repeat the report if it were made on each frame.
    tree.Step(0.1);
    tree.Step(0.1);
    SetLogCapture(nullptr);
    EXPECT_EQ(captured.find("'Fire'"), std::string::npos) << captured;
    size_t first = captured.find("state 'Done' has no handler on TestChartOwner");
    EXPECT_NE(first, std::string::npos) << captured;
    // Searches on from just past the first report. If there was none, npos + 1 wraps to 0 and the
    // whole text is searched.
    EXPECT_EQ(captured.find("state 'Done'", first + 1), std::string::npos) << captured;
}

}  // namespace

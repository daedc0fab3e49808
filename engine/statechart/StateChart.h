#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Node.h"

namespace eng {

struct MethodInfo;
class ClassInfo;

/// A flat state chart that drives its owner (the `target` node, else the parent) by name: each
/// state S calls the owner's operations `SEntered()`, `SProcessing(delta)` every frame while S is
/// active, and `SExited()`, when the owner has them.
///
/// Events are named transitions out of the current state. An event that the current state has no
/// transition for is ignored. A transition to the state itself exits and re-enters it. Events sent
/// while a transition (or the start) is running wait in order and are acted on before the outer
/// send returns, so handlers never see a half-finished change.
///
/// Scene form: props "states" (list of names), "transitions" (list of {"event", "from", "to"}),
/// "initialState" (a name; the first state when empty), optionally "target" ({"node": path}) and
/// "handlerPrefix", put before every handler name so two charts on one owner call their own
/// (with "Plant", state Idle calls `PlantIdleEntered`).
/// The chart enters its initial state once its owner is ready, so entry handlers can use what the
/// owner set up in its own ready callback.
class StateChart : public Node {
    ENG_CLASS(StateChart, Node)
public:
    StateChart();
    explicit StateChart(std::string name);
    ~StateChart() override;

    // Building from code (the scene properties add to these when the chart becomes ready).
    void AddState(const std::string& name);
    /// False (with a diagnostic line) when either state is unknown.
    bool AddTransition(const std::string& event, const std::string& from, const std::string& to);
    void SetInitialState(const std::string& name) { initialState = name; }

    /// Enters the initial state now if the chart has not started yet.
    void Start();
    bool IsStarted() const { return started_; }

    void SendEvent(const std::string& event);
    /// The active state's name; empty before the start or without states.
    const std::string& GetCurrentState() const;
    bool IsInState(std::string_view name) const { return GetCurrentState() == name; }
    bool HasState(std::string_view name) const { return FindState(name) >= 0; }

    /// The node whose handlers the states call.
    Node* GetOwnerNode() const;

    void Process(double delta) override;

    // Scene properties.
    ArrayPtr states;
    ArrayPtr transitions;
    std::string initialState;
    Weak<Node> target;
    std::string handlerPrefix;

protected:
    void OnReady() override;

private:
    struct Transition {
        std::string event;
        int to = -1;
    };
    struct State {
        std::string name;
        std::vector<Transition> transitions;
        // Handlers looked up once per owner class.
        const ClassInfo* resolvedFor = nullptr;
        std::string resolvedPrefix;
        const MethodInfo* entered = nullptr;
        const MethodInfo* processing = nullptr;
        const MethodInfo* exited = nullptr;
        // A state whose owner has none of the three handlers is reported once.
        bool reportedNoHandler = false;
    };
    enum class Hook { Entered, Processing, Exited };

    int FindState(std::string_view name) const;
    void BuildFromProperties();
    void Act(const std::string& event);
    /// Runs queued events until none is left; false when the chart was freed by a handler.
    bool Drain();
    void CallHook(int state, Hook hook, double delta = 0.0);
    /// The state with its handlers looked up on the owner's class.
    State& Resolved(int state, const ClassInfo& owner);
    static void CallProcessing(Node& owner, const MethodInfo& m, double delta);

    // The processing handler of the state last processed, for the owner class and prefix it was
    // found for (each frame of a state that goes on reads only these).
    int hookState_ = -1;
    const ClassInfo* hookClass_ = nullptr;
    const MethodInfo* hookProcessing_ = nullptr;
    std::string hookPrefix_;
    std::vector<State> states_;
    int current_ = -1;
    bool started_ = false;
    bool busy_ = false;
    bool builtFromProps_ = false;
    std::deque<std::string> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng

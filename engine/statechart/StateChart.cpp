/*
 * Runs a flat state machine whose states call handler methods, found by name, on another node's
 * class. Scene properties and code both fill states_, in which a transition holds its destination
 * as an index. Start enters the initial state; after that SendEvent queues events, and Drain hands
 * them one by one to Act, which exits the old state and enters the new one. busy_ is set while a
 * hook or a drain is running, so a send from inside a handler only queues. A handler may destroy
 * the chart, so code that goes on after a hook first checks a shared flag.
 */
#include "engine/statechart/StateChart.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"

namespace eng {

ENG_REGISTER(StateChart, "StateChart") {
    ENG_PROP(states);
    ENG_PROP(transitions);
    ENG_PROP(initialState);
    ENG_PROP(target);
    ENG_PROP(handlerPrefix);
    ENG_METHOD(SendEvent);
    ENG_METHOD(GetCurrentState);
    ENG_METHOD(AddState);
    ENG_METHOD(AddTransition);
}

StateChart::StateChart() : Node("StateChart") {}
StateChart::StateChart(std::string name) : Node(std::move(name)) {}
// Running calls hold their own copy of the shared pointer, so after a handler has destroyed the
// chart they can still read false from it without touching the freed object.
StateChart::~StateChart() {
    *alive_ = false;
}

// The index stays good for the chart's life because states are only ever appended; transitions and
// current_ rely on that.
int StateChart::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void StateChart::AddState(const std::string& name) {
    // A repeated name is ignored, so a state built in code keeps its transitions when the scene's
    // list names it again.
    if (name.empty() || FindState(name) >= 0) return;
    State s;
    s.name = name;
    states_.push_back(std::move(s));
}

bool StateChart::AddTransition(const std::string& event, const std::string& from, const std::string& to) {
    // Names become indices here, so both states must have been added before the transition.
    int f = FindState(from), t = FindState(to);
    if (event.empty() || f < 0 || t < 0) {
        LogLine("StateChart '" + GetPath() + "': transition '" + event + "' from '" + from + "' to '" + to +
                "' names a missing state");
        return false;
    }
    // A state holds at most one transition per event, which lets Act stop at the first match.
    for (auto& tr : states_[f].transitions)
        if (tr.event == event) {
            tr.to = t;  // a later definition replaces an earlier one of the same name
            return true;
        }
    states_[f].transitions.push_back(Transition{event, t});
    return true;
}

void StateChart::BuildFromProperties() {
    // Both OnReady and Start come through here. The flag makes the two lists count once, so later
    // edits to them have no effect.
    if (builtFromProps_) return;
    builtFromProps_ = true;
    if (states) {
        for (size_t i = 0; i < states->size(); ++i) {
            const Value& v = (*states)[i];
            if (!v.IsString() || v.AsString().empty()) {
                LogLine("StateChart '" + GetPath() + "': states[" + std::to_string(i) +
                        "] is not a state name");
                continue;
            }
            AddState(v.AsString());
        }
    }
    // Read after the states, because AddTransition refuses names that are not in states_ yet.
    if (transitions) {
        for (size_t i = 0; i < transitions->size(); ++i) {
            const Value& v = (*transitions)[i];
            const Value& ev = v["event"];
            const Value& from = v["from"];
            const Value& to = v["to"];
            if (!ev.IsString() || !from.IsString() || !to.IsString()) {
                LogLine("StateChart '" + GetPath() + "': transitions[" + std::to_string(i) +
                        "] needs text fields \"event\", \"from\" and \"to\"");
                continue;
            }
            AddTransition(ev.AsString(), from.AsString(), to.AsString());
        }
    }
}

Node* StateChart::GetOwnerNode() const {
    if (Node* t = target.Get()) return t;
    return GetParent();
}

void StateChart::OnReady() {
    BuildFromProperties();
    Node* owner = GetOwnerNode();
    // The parent becomes ready after its children; wait for it so entry handlers see a ready owner.
    if (owner && !owner->IsReady() && owner != this) {
        // SendEvent or Process may start the chart before this signal fires; the started_ check in
        // Start then turns this call into a no-op.
        owner->readySignal.Connect([this] { Start(); }, GetId(), true);
        return;
    }
    Start();
}

void StateChart::Start() {
    if (started_) return;
    BuildFromProperties();
    // started_ stays false here, so a chart that gets its states later still starts on the next
    // Process or SendEvent.
    if (states_.empty()) return;
    int initial = initialState.empty() ? 0 : FindState(initialState);
    if (initial < 0) {
        LogLine("StateChart '" + GetPath() + "': initial state '" + initialState + "' is missing; using '" +
                states_[0].name + "'");
        initial = 0;
    }
    // All three are set before the entry hook: a handler that asks for the current state gets the
    // new one, and an event it sends is queued instead of starting a second drain.
    started_ = true;
    busy_ = true;
    current_ = initial;
    auto alive = alive_;
    CallHook(current_, Hook::Entered);
    if (!*alive) return;
    // Needed even when the entry handler sent nothing, since Drain is what clears busy_.
    Drain();
}

const std::string& StateChart::GetCurrentState() const {
    // The name is returned by reference, so the case without a state needs a string that outlives
    // the call.
    static const std::string none;
    return current_ >= 0 ? states_[current_].name : none;
}

void StateChart::SendEvent(const std::string& event) {
    // The first send starts the chart even if the owner is not ready yet, and the entry hook runs
    // before the event is acted on.
    if (!started_) Start();
    if (!started_) return;
    pending_.push_back(event);
    if (busy_) return;
    busy_ = true;
    Drain();
}

bool StateChart::Drain() {
    auto alive = alive_;
    // Handlers that keep sending each other events would never let the send return; past this
    // many the rest are dropped with a diagnostic instead of hanging the frame.
    constexpr int kMaxEventsPerSend = 1000;
    int handled = 0;
    while (!pending_.empty()) {
        // The first 1000 events are acted on and the 1001st trips this. With three events still
        // queued, the line names the front one and reports 2 more.
        if (++handled > kMaxEventsPerSend) {
            LogLine("StateChart '" + GetPath() + "': more than " + std::to_string(kMaxEventsPerSend) +
                    " events in one send (handlers sending events in a cycle); dropping '" +
                    pending_.front() + "' and " + std::to_string(pending_.size() - 1) + " more");
            pending_.clear();
            break;
        }
        std::string ev = std::move(pending_.front());
        pending_.pop_front();
        Act(ev);
        // Returns without resetting busy_, because the members no longer exist.
        if (!*alive) return false;
    }
    busy_ = false;
    return true;
}

void StateChart::Act(const std::string& event) {
    if (current_ < 0) return;
    int to = -1;
    for (const auto& tr : states_[current_].transitions)
        if (tr.event == event) {
            // Copied out before the hooks run, since an exit handler that adds states or
            // transitions may move the vectors.
            to = tr.to;
            break;
        }
    if (to < 0) {
        if (LogDebugOn())
            LogDebug("StateChart '" + GetPath() + "': event '" + event + "' has no transition from '" +
                     states_[current_].name + "'");
        return;
    }
    auto alive = alive_;
    CallHook(current_, Hook::Exited);
    if (!*alive) return;
    // Changed between the two hooks, so the exit handler still sees the old state and the entry
    // handler sees the new one.
    current_ = to;
    CallHook(current_, Hook::Entered);
}

void StateChart::Process(double delta) {
    if (!started_) Start();
    Node* owner = GetOwnerNode();
    if (!owner || current_ < 0) return;
    const ClassInfo* cls = &owner->GetClassInfo();
    if (hookState_ != current_ || hookClass_ != cls || hookPrefix_ != handlerPrefix) {
        // Frames of the same state and owner class reuse the handler found for them without reading
        // the state's record again (a block of its own, rarely in the cache).
        hookProcessing_ = Resolved(current_, *cls).processing;
        hookState_ = current_;
        hookClass_ = cls;
        hookPrefix_ = handlerPrefix;
    }
    // Null is a cached answer too: a state without a processing handler costs no lookup on later
    // frames.
    if (hookProcessing_) CallProcessing(*owner, *hookProcessing_, delta);
}

void StateChart::CallProcessing(Node& owner, const MethodInfo& m, double delta) {
    Value arg(delta);
    // A handler that can take one argument gets delta, one that takes none is called bare, and one
    // that requires two or more is skipped.
    if (m.minArgs <= 1 && m.maxArgs >= 1)
        m.call(owner, std::span<const Value>(&arg, 1));
    else if (m.minArgs == 0)
        m.call(owner, {});
}

StateChart::State& StateChart::Resolved(int stateIndex, const ClassInfo& owner) {
    State& s = states_[stateIndex];
    const ClassInfo* cls = &owner;
    // The result is kept per state, so returning to a state repeats no lookup while the owner's
    // class and the prefix are unchanged.
    if (s.resolvedFor != cls || s.resolvedPrefix != handlerPrefix) {
        s.resolvedFor = cls;
        s.resolvedPrefix = handlerPrefix;
        const std::string base = handlerPrefix + s.name;
        s.entered = cls->FindMethod(base + "Entered");
        s.processing = cls->FindMethod(base + "Processing");
        s.exited = cls->FindMethod(base + "Exited");
        if (!s.entered && !s.processing && !s.exited && !s.reportedNoHandler) {
            s.reportedNoHandler = true;
            LogLine("StateChart '" + GetPath() + "': state '" + s.name + "' has no handler on " +
                    cls->Name() + " (" + base + "Entered, " + base + "Processing or " + base + "Exited)");
        }
    }
    return s;
}

void StateChart::CallHook(int stateIndex, Hook hook, double delta) {
    Node* owner = GetOwnerNode();
    if (!owner || stateIndex < 0) return;
    State& s = Resolved(stateIndex, owner->GetClassInfo());
    const MethodInfo* m = hook == Hook::Entered ? s.entered : hook == Hook::Exited ? s.exited : s.processing;
    if (!m) return;
    if (hook == Hook::Processing) {
        CallProcessing(*owner, *m, delta);
        return;
    }
    // Entry and exit handlers get no arguments, so one that requires any is not called.
    if (m->minArgs == 0) m->call(*owner, {});
}

}  // namespace eng

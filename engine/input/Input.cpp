/*
 * Translates raw input events into named actions that game code can poll. Attach hooks this object
 * into a scene tree; events then reach Feed, which sorts them by type, and OnInput, which matches
 * them to the bindings in bound_. Press and Release count the inputs holding each action and stamp
 * the frame of a change, and the queries compare those stamps with frame_. Replacing the map
 * rebuilds all of this state.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/scene/SceneTree.h"

namespace eng {

Input& Input::Get() {
    // Never destroyed: nodes may still ask during the process's static teardown.
    static Input* instance = new Input();
    return *instance;
}

Input::Input() {
    Rebuild();
}

void Input::Attach(SceneTree& tree) {
    // Each attachment's hooks capture their own number, and only the latest equals attachment_.
    // This also holds when the same tree is attached twice, so events are not counted double.
    uint64_t mine = ++attachment_;
    ClearState();
    // Hooks cannot be removed from a tree, so an older tree's hooks go quiet instead.
    tree.AddPreFrameHook([this, mine](double) {
        if (attachment_ == mine) BeginFrame();
    });
    tree.AddInputObserver([this, mine](const InputEvent& e) {
        if (attachment_ == mine) Feed(e);
    });
}

bool Input::LoadMap(const std::string& dataPath) {
    std::string error;
    // The file is applied to a copy of the current map, so a failure halfway through leaves the
    // working map and the held inputs alone.
    InputMap next = map_;
    if (!next.ApplyFile(Paths::Resolve(dataPath).string(), &error)) {
        LogLine(error + " (input map unchanged)");
        return false;
    }
    SetMap(std::move(next));
    return true;
}

void Input::SetMap(InputMap map) {
    map_ = std::move(map);
    Rebuild();
}

// Bindings refer to actions by index, not by pointer, because actions_ may reallocate while it
// grows. A key held during the rebuild starts as not down, so its later release is ignored and it
// acts again from its next press.
void Input::Rebuild() {
    // Held inputs are forgotten: a binding that changed must not leave its action stuck down.
    actions_.clear();
    bound_.clear();
    index_.clear();
    for (const auto& a : map_.Actions()) {
        index_[a.name] = actions_.size();
        for (const auto& b : a.bindings) bound_.push_back(Bound{b, actions_.size(), false});
        actions_.push_back(ActionState{a.name});
    }
}

void Input::ClearState() {
    // The names and their order stay, so index_ and the indices in bound_ remain valid.
    for (auto& a : actions_) a = ActionState{a.name};
    for (auto& b : bound_) b.down = false;
    joypads_.clear();
    pointer_ = Vec2{};
}

const Input::ActionState* Input::Find(std::string_view action) const {
    auto it = index_.find(action);
    if (it != index_.end()) return &actions_[it->second];
    // The insert succeeds only the first time, so a misspelt name polled every frame is logged
    // once.
    if (warned_.insert(std::string(action)).second)
        LogLine("input: unknown action '" + std::string(action) + "'");
    return nullptr;
}

bool Input::HasAction(std::string_view action) const {
    // Looks in the index directly, so testing for an optional action logs no warning.
    return index_.find(action) != index_.end();
}

bool Input::IsActionPressed(std::string_view action) const {
    const ActionState* a = Find(action);
    return a && a->held > 0;
}

bool Input::IsActionJustPressed(std::string_view action) const {
    const ActionState* a = Find(action);
    // The stamp simply stops matching once frame_ moves on, so no flag has to be cleared, and
    // asking repeatedly within a frame gives the same answer.
    return a && a->pressedFrame == frame_;
}

bool Input::IsActionJustReleased(std::string_view action) const {
    const ActionState* a = Find(action);
    return a && a->releasedFrame == frame_;
}

void Input::Press(ActionState& a) {
    // held counts inputs, not presses of the action. With two keys bound to one action, pressing
    // both gives 2 but stamps only the first; letting one go leaves 1, and the action stays
    // pressed.
    if (a.held++ == 0) a.pressedFrame = frame_;
}

void Input::Release(ActionState& a) {
    if (a.held > 0 && --a.held == 0) a.releasedFrame = frame_;
}

void Input::OnInput(InputBinding::Kind kind, int code, int device, bool pressed) {
    bool notch = kind == InputBinding::Kind::Mouse && (code == static_cast<int>(MouseButton::WheelUp) ||
                                                       code == static_cast<int>(MouseButton::WheelDown));
    // A wheel notch acts entirely on its press event, so a matching release must not count as a
    // second notch.
    if (notch && !pressed) return;
    for (auto& b : bound_) {
        const InputBinding& in = b.binding;
        if (in.kind != kind || in.code != code) continue;
        // A negative device in the binding accepts any pad.
        if (kind == InputBinding::Kind::Joypad && in.device >= 0 && in.device != device) continue;
        ActionState& a = actions_[b.action];
        if (notch) {
            // Both stamps land in the same frame, so a notch reads as just pressed and just
            // released, but not as held unless another input holds the action.
            Press(a);
            Release(a);
        } else if (pressed && !b.down) {
            b.down = true;
            b.downDevice = device;
            Press(a);
        } else if (!pressed && b.down && b.downDevice == device) {
            b.down = false;
            Release(a);
        }
    }
}

void Input::Feed(const InputEvent& event) {
    if (auto* k = dynamic_cast<const InputEventKey*>(&event)) {
        // Key repeats are dropped here, so a held key presses its action once.
        if (!k->echo) OnInput(InputBinding::Kind::Key, k->key, -1, k->pressed);
    } else if (auto* mb = dynamic_cast<const InputEventMouseButton*>(&event)) {
        pointer_ = mb->position;
        OnInput(InputBinding::Kind::Mouse, static_cast<int>(mb->button), -1, mb->pressed);
    } else if (auto* mm = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        pointer_ = mm->position;
    } else if (auto* jb = dynamic_cast<const InputEventJoypadButton*>(&event)) {
        OnInput(InputBinding::Kind::Joypad, jb->button, jb->device, jb->pressed);
    } else if (auto* jc = dynamic_cast<const InputEventJoypadConnection*>(&event)) {
        auto it = std::find(joypads_.begin(), joypads_.end(), jc->device);
        // A pad reported as connected twice is listed once.
        if (jc->connected && it == joypads_.end()) joypads_.push_back(jc->device);
        if (!jc->connected && it != joypads_.end()) {
            joypads_.erase(it);
            // Buttons of a pad that went away must not stay held.
            for (auto& b : bound_) {
                if (b.down && b.binding.kind == InputBinding::Kind::Joypad && b.downDevice == jc->device) {
                    b.down = false;
                    Release(actions_[b.action]);
                }
            }
        }
        // Emitted after the list and the held buttons are updated, so handlers see the new state.
        // Repeated reports are passed on too.
        joyConnectionChanged.Emit(jc->device, jc->connected);
    }
}

}  // namespace eng

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/InputMap.h"
#include "engine/scene/InputEvent.h"

namespace eng {

class SceneTree;

/// The process-wide input state: named actions, the pointer and the joypads, fed by the tree's input
/// events (the SDL backend and tests both push them with SceneTree::PushInput).
///
/// Frames: the state is per frame of the attached tree. An input's press and release seen in one frame
/// are both reported in that frame: "just pressed" and "just released" are then true together while
/// "pressed" is false. A mouse-wheel notch is always such a press and release in one frame (the backend
/// may send the notch as a press alone or as a press and a release; the release is ignored).
/// Queries between frames (after SceneTree::Step returns) answer for the frame that just ran.
///
/// What a backend pushes: InputEventKey with the SDL keycode (keysym.sym) and `echo` for key repeats;
/// InputEventMouseButton/-Motion in view coordinates, a wheel notch as a WheelUp or WheelDown press;
/// InputEventJoypadButton with the SDL game-controller button and the pad's device number (its player
/// index, 0 for the first pad); InputEventJoypadConnection when a pad comes or goes.
class Input {
public:
    static Input& Get();

    /// Feeds this tree's input into the state from its next frame on. Clears the held inputs, the
    /// pointer and the joypad list (not the signal's listeners); a tree attached earlier no longer feeds it.
    void Attach(SceneTree& tree);

    /// Applies an input map file (a data path such as "Assets/Config/InputMap"). On any error the
    /// map stays as it was and one line names the file and the field.
    bool LoadMap(const std::string& dataPath);
    void SetMap(InputMap map);
    const InputMap& GetMap() const { return map_; }

    bool HasAction(std::string_view action) const;
    /// Held now (some bound input is down). An unknown action is false, with one line per name.
    bool IsActionPressed(std::string_view action) const;
    /// Went down in this frame.
    bool IsActionJustPressed(std::string_view action) const;
    /// Went up in this frame.
    bool IsActionJustReleased(std::string_view action) const;

    /// The pointer in view coordinates, from the latest mouse event.
    Vec2 GetPointerPosition() const { return pointer_; }
    const std::vector<int>& GetConnectedJoypads() const { return joypads_; }

    /// A joypad was connected (true) or disconnected (false), with its device number.
    Signal<int, bool> joyConnectionChanged;

    /// Starts a new frame and takes one event; the attached tree calls these.
    void BeginFrame() { ++frame_; }
    void Feed(const InputEvent& event);

private:
    Input();
    struct ActionState {
        std::string name;
        int held = 0;  // bound inputs that are down
        uint64_t pressedFrame = 0;
        uint64_t releasedFrame = 0;
    };
    struct Bound {
        InputBinding binding;
        size_t action;
        bool down = false;
        int downDevice = -1;  // the joypad that holds it down
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Rebuild();
    void ClearState();
    const ActionState* Find(std::string_view action) const;
    void OnInput(InputBinding::Kind kind, int code, int device, bool pressed);
    void Press(ActionState& a);
    void Release(ActionState& a);

    InputMap map_;
    std::vector<ActionState> actions_;
    std::vector<Bound> bound_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
    mutable std::unordered_set<std::string, NameHash, std::equal_to<>> warned_;
    std::vector<int> joypads_;
    Vec2 pointer_{};
    uint64_t frame_ = 1;  // action frames start at 0, so nothing counts as "just" before the first press
    uint64_t attachment_ = 0;
};

}  // namespace eng

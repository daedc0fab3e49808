#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

/// Base of every input event the tree dispatches. Backends (SDL, tests) create the concrete kinds below
/// and push them with SceneTree::PushInput; the input map turns them into named actions.
struct InputEvent {
    virtual ~InputEvent() = default;
};

/// A keyboard key; `key` is an SDL keycode value (SDLK_*), so bindings can be written as names.
struct InputEventKey : InputEvent {
    int key = 0;
    bool pressed = false;
    bool echo = false;
};

enum class MouseButton { None = 0, Left = 1, Middle = 2, Right = 3, WheelUp = 4, WheelDown = 5 };

/// A mouse button press or release at a position in view coordinates (the 1050 by 600 view).
struct InputEventMouseButton : InputEvent {
    MouseButton button = MouseButton::None;
    bool pressed = false;
    Vec2 position{};
};

struct InputEventMouseMotion : InputEvent {
    Vec2 position{};
    Vec2 relative{};
};

struct InputEventJoypadButton : InputEvent {
    int device = 0;
    int button = 0;
    bool pressed = false;
};

/// A joypad was connected or disconnected.
struct InputEventJoypadConnection : InputEvent {
    int device = 0;
    bool connected = false;
};

/// Text typed while text entry is on (line edits).
struct InputEventText : InputEvent {
    std::string text;
};

}  // namespace eng

#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// One physical input that can drive an action: a key (SDL keycode), a mouse button (the wheel
/// directions count as buttons) or a joypad button (SDL game-controller button number).
struct InputBinding {
    enum class Kind { Key, Mouse, Joypad };
    Kind kind = Kind::Key;
    int code = 0;
    /// Joypad bindings only: the joypad's device number, or -1 for any joypad.
    int device = -1;

    bool operator==(const InputBinding&) const = default;
    /// The name the input map file uses, e.g. "key Return", "mouse WheelUp", "joypad 1 dpup".
    std::string Describe() const;
};

/// SDL keycode for a key name ("Return", "Space", "F5", "Up", "a", "Left Shift" ...), case-insensitive.
std::optional<int> KeyFromName(std::string_view name);
std::string KeyName(int key);
/// "Left", "Right", "Middle", "WheelUp", "WheelDown".
std::optional<int> MouseButtonFromName(std::string_view name);
std::string MouseButtonName(int button);
/// Game-controller button names ("a", "b", "x", "y", "start", "dpup" ...).
std::optional<int> JoypadButtonFromName(std::string_view name);
std::string JoypadButtonName(int button);

}  // namespace eng

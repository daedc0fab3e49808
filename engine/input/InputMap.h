#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBinding.h"
#include "engine/resource/Json.h"

namespace eng {

/// Named actions and the inputs bound to each, in a fixed order.
///
/// File format (JSON): {"actions": {"Name": [binding, ...], ...}}, where a binding is one of
///   {"key": "Return"}              an SDL key name
///   {"mouse": "Left"}              Left, Right, Middle, WheelUp, WheelDown
///   {"joypad": "a", "device": 0}   a game-controller button name (or number); device -1 or absent = any
/// An action listed in the file replaces that action's bindings (an empty list unbinds it); actions the
/// file does not list keep theirs.
class InputMap {
public:
    struct Action {
        std::string name;
        std::vector<InputBinding> bindings;
    };

    /// The game's bindings when no input map file says otherwise.

    void SetAction(std::string name, std::vector<InputBinding> bindings);
    const Action* Find(std::string_view name) const;
    const std::vector<Action>& Actions() const { return actions_; }

    /// Applies a parsed file onto this map. On any error nothing changes and `error` names the field.
    bool Apply(const Json& file, std::string* error);
    /// Reads and applies a JSON file; on error nothing changes and `error` names the file and field.
    bool ApplyFile(const std::string& file, std::string* error);
    /// The map in the file format (the shipped input map is written from it).
    Json ToJson() const;

private:
    std::vector<Action> actions_;
};

}  // namespace eng

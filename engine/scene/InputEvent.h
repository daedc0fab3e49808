#pragma once

namespace eng {

/// Base of every input event the tree dispatches. The presentation layer defines the concrete kinds
/// (keys, mouse buttons and motion, wheel, joypad).
struct InputEvent {
    virtual ~InputEvent() = default;
};

}  // namespace eng

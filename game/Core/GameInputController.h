#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace game {

/// Records whether a joypad was ever connected or disconnected. Nothing reads it yet.
class GameInputController : public eng::Node {
    ENG_CLASS(GameInputController, eng::Node)
public:
    GameInputController() : eng::Node("GameInputController") {}

    bool joyUse = false;
    eng::Vec2 mousePos{525.0, 300.0};

    bool OnInput(const eng::InputEvent& event) override;
};

}  // namespace game

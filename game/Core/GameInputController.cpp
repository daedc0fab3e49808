#include "game/Core/GameInputController.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(GameInputController, "GameInputController") {
    c.Prop("joyUse", &GameInputController::joyUse);
    c.Prop("mousePos", &GameInputController::mousePos);
}

bool GameInputController::OnInput(const eng::InputEvent& event) {
    if (dynamic_cast<const eng::InputEventJoypadConnection*>(&event)) joyUse = true;
    // Only noted: the notice still reaches everyone else.
    return false;
}

}  // namespace game

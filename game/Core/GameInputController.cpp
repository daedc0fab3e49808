#include "game/Core/GameInputController.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(GameInputController, "GameInputController") {
    ENG_PROP(joyUse);
    ENG_PROP(mousePos);
}

bool GameInputController::OnInput(const eng::InputEvent& event) {
    if (dynamic_cast<const eng::InputEventJoypadConnection*>(&event)) joyUse = true;
    // Only noted: the notice still reaches everyone else.
    return false;
}

}  // namespace game

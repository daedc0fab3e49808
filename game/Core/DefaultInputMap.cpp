#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "engine/scene/InputEvent.h"
#include "game/Core/DefaultInputMap.h"

namespace game {

using eng::InputBinding;
using eng::InputMap;
using eng::MouseButton;

namespace {
InputBinding Key(int key) {
    return {InputBinding::Kind::Key, key, -1};
}
InputBinding Mouse(MouseButton b) {
    return {InputBinding::Kind::Mouse, static_cast<int>(b), -1};
}
InputBinding Pad(SDL_GameControllerButton b, int device = -1) {
    return {InputBinding::Kind::Joypad, b, device};
}
}  // namespace

// Kept in step with Assets/Config/InputMap.json and docs/INPUT.md (a test compares the file with this).
// "PressUI" sits on a key, not on a click: a click already works the buttons, and the hovered button
// would otherwise act twice for one click. "Release" (drop what the pointer holds) is the right button,
// because the left button's release ends the very click that picked the thing up.
InputMap DefaultInputMap() {
    InputMap m;
    m.SetAction("Press", {Mouse(MouseButton::Left)});
    m.SetAction("Release", {Mouse(MouseButton::Right)});
    m.SetAction("PressUI", {Key(SDLK_RETURN), Key(SDLK_KP_ENTER)});
    m.SetAction("Pause", {Key(SDLK_SPACE), Pad(SDL_CONTROLLER_BUTTON_START)});
    const struct {
        const char* prefix;
        int up, down, left, right;
    } players[] = {
        {"P1", SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT},
        {"P2", SDLK_w, SDLK_s, SDLK_a, SDLK_d},
        {"P3", SDLK_i, SDLK_k, SDLK_j, SDLK_l},
    };
    for (int p = 0; p < 3; ++p) {
        std::string n = players[p].prefix;
        m.SetAction(n + "Up", {Key(players[p].up), Pad(SDL_CONTROLLER_BUTTON_DPAD_UP, p)});
        m.SetAction(n + "Down", {Key(players[p].down), Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, p)});
        m.SetAction(n + "Left", {Key(players[p].left), Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, p)});
        m.SetAction(n + "Right", {Key(players[p].right), Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, p)});
    }
    m.SetAction("RollUp", {Mouse(MouseButton::WheelUp)});
    m.SetAction("RollDown", {Mouse(MouseButton::WheelDown)});
    m.SetAction("Update", {Key(SDLK_e), Pad(SDL_CONTROLLER_BUTTON_Y)});
    m.SetAction("EvolutionLeft", {Key(SDLK_z), Pad(SDL_CONTROLLER_BUTTON_X)});
    m.SetAction("EvolutionDown", {Key(SDLK_x), Pad(SDL_CONTROLLER_BUTTON_A)});
    m.SetAction("EvolutionRight", {Key(SDLK_c), Pad(SDL_CONTROLLER_BUTTON_B)});
    m.SetAction("ReStart", {Key(SDLK_F5)});
    m.SetAction("Debug", {Key(SDLK_F6)});
    m.SetAction("DebugClear", {Key(SDLK_F7)});
    m.SetAction("DebugSun", {Key(SDLK_F8)});
    return m;
}

}  // namespace game

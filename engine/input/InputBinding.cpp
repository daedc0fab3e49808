/*
 * Translates between the names an input map file uses and the integer codes an InputBinding holds.
 * The name lookups return an empty optional for a name they do not know, while the code-to-name
 * functions fall back to a number in text form. Describe builds its text from those same
 * code-to-name functions. The only data shared here are two constant tables, each searched in both
 * directions.
 */
#include "engine/input/InputBinding.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/InputEvent.h"

namespace eng {

namespace {
// "#" followed by the number, for codes that have no name. Built by appending: GCC 12 warns
// falsely about overlapping copies in operator+ of a literal and a temporary string.
std::string NumberName(int code) {
    std::string s = "#";
    s += std::to_string(code);
    return s;
}
}  // namespace

namespace {

// The size test must come first, because std::equal with three iterators reads as many characters
// of b as a has. The casts matter because std::tolower is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Keys whose keycode is a character, so the scancode table below cannot give it. SDL's own
// name lookup needs an initialised keyboard, which the input map must not wait for.
struct NamedKey {
    const char* name;
    int key;
};
// Order matters where two names share a code: KeyName takes the first match, so "enter" is read as
// SDLK_RETURN and comes back as "Return".
constexpr NamedKey kCharacterKeys[] = {
    {"Return", SDLK_RETURN}, {"Enter", SDLK_RETURN}, {"Escape", SDLK_ESCAPE}, {"Backspace", SDLK_BACKSPACE},
    {"Tab", SDLK_TAB},       {"Space", SDLK_SPACE},  {"Delete", SDLK_DELETE},
};

constexpr NamedKey kMouseButtons[] = {
    {"Left", static_cast<int>(MouseButton::Left)},
    {"Right", static_cast<int>(MouseButton::Right)},
    {"Middle", static_cast<int>(MouseButton::Middle)},
    {"WheelUp", static_cast<int>(MouseButton::WheelUp)},
    {"WheelDown", static_cast<int>(MouseButton::WheelDown)},
};

}  // namespace

std::optional<int> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Searched before the scancode lookup, which also knows "Return" but would lead to a keycode
    // with the scancode mask set, not to SDLK_RETURN.
    for (const auto& k : kCharacterKeys)
        if (SameName(name, k.name)) return k.key;
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (c < 0x20 || c >= 0x7f) return std::nullopt;
        // SDL's letter keycodes are the lower-case characters, so both "A" and "a" give 97.
        return std::tolower(c);
    }
    // A string_view need not end in a null character, which SDL's C string parameter requires.
    std::string text(name);
    SDL_Scancode sc = SDL_GetScancodeFromName(text.c_str());
    if (sc == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<int>(SDL_SCANCODE_TO_KEYCODE(sc));
}

std::string KeyName(int key) {
    for (const auto& k : kCharacterKeys)
        if (k.key == key) return k.name;
    if (key > 0x20 && key < 0x7f) return std::string(1, static_cast<char>(std::toupper(key)));
    if (key & SDLK_SCANCODE_MASK) {
        const char* n = SDL_GetScancodeName(static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK));
        // SDL returns an empty string for a scancode without a name; that case falls through to
        // the number.
        if (n && *n) return n;
    }
    return NumberName(key);
}

std::optional<int> MouseButtonFromName(std::string_view name) {
    for (const auto& b : kMouseButtons)
        if (SameName(name, b.name)) return b.key;
    return std::nullopt;
}

std::string MouseButtonName(int button) {
    for (const auto& b : kMouseButtons)
        if (b.key == button) return b.name;
    return NumberName(button);
}

std::optional<int> JoypadButtonFromName(std::string_view name) {
    std::string text(name);
    // SDL's button strings are lower case, so "DpUp" is looked up as "dpup".
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(text.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return static_cast<int>(b);
}

std::string JoypadButtonName(int button) {
    const char* n = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // SDL returns null for a number outside its button range, and a std::string must not be built
    // from null.
    return n ? std::string(n) : NumberName(button);
}

std::string InputBinding::Describe() const {
    switch (kind) {
        case Kind::Key:
            return "key " + KeyName(code);
        case Kind::Mouse:
            return "mouse " + MouseButtonName(code);
        case Kind::Joypad:
            // A negative device adds nothing, so a binding for any joypad reads "joypad dpup".
            return "joypad " + (device < 0 ? std::string() : std::to_string(device) + " ") +
                   JoypadButtonName(code);
    }
    return "?";
}

}  // namespace eng

#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "game/Script/Button/ParseButton.h"

namespace game {

/// One profile in the profile list; its caption is the profile's name.
class UserItem : public ParseButton {
    ENG_CLASS(UserItem, ParseButton)
public:
    /// Wired to the item's press in its scene.
    void Pressed();

    eng::Signal<const std::string&> choose;
};

}  // namespace game

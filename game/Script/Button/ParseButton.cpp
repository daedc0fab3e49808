/*
 * Checks in each process step whether "PressUI" applies, and if so clicks itself.
 */
#include "game/Script/Button/ParseButton.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Button/PressUI.h"

namespace game {

ENG_REGISTER(ParseButton, "ParseButton") {}

void ParseButton::Process(double) {
    if (PressUIReaches(*this)) ClickButton(*this);
}

}  // namespace game

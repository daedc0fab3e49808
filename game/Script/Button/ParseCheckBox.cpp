/*
 * Polls the "PressUI" action in each process step and turns a hit into a simulated click.
 */
#include "game/Script/Button/ParseCheckBox.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Button/PressUI.h"

namespace game {

ENG_REGISTER(ParseCheckBox, "ParseCheckBox") {}

void ParseCheckBox::Process(double) {
    if (PressUIReaches(*this)) ClickButton(*this);
}

}  // namespace game

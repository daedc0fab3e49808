/*
 * Clicks itself on "PressUI"; the sound is played before the click, whose handlers may remove the
 * button.
 */
#include "game/Script/Button/ParseImageButton.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Button/ButtonSound.h"
#include "game/Script/Button/PressUI.h"

namespace game {

ENG_REGISTER(ParseImageButton, "ParseImageButton") {}

void ParseImageButton::Process(double) {
    if (!PressUIReaches(*this)) return;
    PlayButtonSound();
    ClickButton(*this);
}

}  // namespace game

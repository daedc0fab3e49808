/*
 * Registers a character's health data together with the shared permission flags, and refuses on
 * load an armour list with an empty entry.
 */
#include "game/Resource/Character/CharacterConfig.h"

#include <string>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::CharacterConfig, "CharacterConfig") {
    ENG_PROP(initHp);
    ENG_PROP(breakPoint);
    ENG_PROP(maxHurt);
    ENG_PROP(armorlist);
    RegisterPermissions(c);
}

void CharacterConfig::OnLoaded() {
    // The message carries the zero-based index, so an empty second entry is reported as
    // armorlist[1].
    for (size_t i = 0; i < armorlist.size(); ++i)
        if (!armorlist[i])
            throw eng::RecordError{"field 'armorlist[" + std::to_string(i) +
                                   "]': an armour piece is required"};
}

}  // namespace game

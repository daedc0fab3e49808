/*
 * Registers an armour piece's name, layer, hit points, thresholds, hit sound and damage cap as
 * record properties.
 */
#include "game/Resource/Character/ArmorConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::ArmorConfig, "ArmorConfig") {
    ENG_PROP(name);
    ENG_PROP(type);
    ENG_PROP(initHp);
    ENG_PROP(breakPoint);
    ENG_PROP(hitAudioStream);
    ENG_PROP(maxHurt);
    ENG_PROP(penetrateDefend);
}

}  // namespace game

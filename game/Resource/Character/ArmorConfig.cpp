#include "game/Resource/Character/ArmorConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::ArmorConfig, "ArmorConfig") {
    c.Prop("name", &ArmorConfig::name);
    c.Prop("type", &ArmorConfig::type);
    c.Prop("initHp", &ArmorConfig::initHp);
    c.Prop("breakPoint", &ArmorConfig::breakPoint);
    c.Prop("hitAudioStream", &ArmorConfig::hitAudioStream);
    c.Prop("maxHurt", &ArmorConfig::maxHurt);
    c.Prop("penetrateDefend", &ArmorConfig::penetrateDefend);
}

void ArmorConfig::OnLoaded() {
    if (type != ARMORTYPE::BODY && type != ARMORTYPE::FRONT)
        throw eng::RecordError{"field 'type': armour kind must be 0 (BODY) or 1 (FRONT)"};
}

}  // namespace game

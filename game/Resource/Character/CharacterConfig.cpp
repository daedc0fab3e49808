#include "game/Resource/Character/CharacterConfig.h"

#include <string>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::CharacterConfig, "CharacterConfig") {
    c.Prop("initHp", &CharacterConfig::initHp);
    c.Prop("breakPoint", &CharacterConfig::breakPoint);
    c.Prop("maxHurt", &CharacterConfig::maxHurt);
    c.Prop("armorlist", &CharacterConfig::armorlist);
    c.Prop("canControl", &CharacterConfig::canControl);
    c.Prop("canCharm", &CharacterConfig::canCharm);
    c.Prop("canButter", &CharacterConfig::canButter);
    c.Prop("canFraze", &CharacterConfig::canFraze);
    c.Prop("canSpeedDown", &CharacterConfig::canSpeedDown);
    c.Prop("canMove", &CharacterConfig::canMove);
    c.Prop("canCover", &CharacterConfig::canCover);
    c.Prop("canRecordNum", &CharacterConfig::canRecordNum);
    c.Prop("canAsh", &CharacterConfig::canAsh);
}

void CharacterConfig::OnLoaded() {
    for (size_t i = 0; i < armorlist.size(); ++i)
        if (!armorlist[i])
            throw eng::RecordError{"field 'armorlist[" + std::to_string(i) +
                                   "]': an armour piece is required"};
}

}  // namespace game

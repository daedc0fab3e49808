#pragma once
#include "game/Resource/Character/CharacterConfig.h"

namespace game {

/// Character data of a plant; a separate type only so designers keep plant records apart.
class PlantConfig : public CharacterConfig {
    ENG_CLASS(PlantConfig, CharacterConfig)
};

}  // namespace game

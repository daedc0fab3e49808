#pragma once
#include "game/Resource/Character/CharacterConfig.h"

namespace game {

/// Character data of a zombie; a separate type only so designers keep zombie records apart.
class ZombieConfig : public CharacterConfig {
    ENG_CLASS(ZombieConfig, CharacterConfig)
};

}  // namespace game

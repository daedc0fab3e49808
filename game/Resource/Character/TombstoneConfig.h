#pragma once
#include "game/Resource/Character/CharacterConfig.h"

namespace game {

/// Character data of a tombstone; a separate type only so designers keep tombstone records apart.
class TombstoneConfig : public CharacterConfig {
    ENG_CLASS(TombstoneConfig, CharacterConfig)
};

}  // namespace game

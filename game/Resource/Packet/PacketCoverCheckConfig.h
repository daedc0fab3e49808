#pragma once
#include "engine/resource/Resource.h"

namespace game {

class BattleCharacter;

/// Which characters a held packet may be planted over. The base refuses every character.
class PacketCoverCheckConfig : public eng::Resource {
    ENG_CLASS(PacketCoverCheckConfig, eng::Resource)
public:
    virtual bool Check(BattleCharacter* character);
};

}  // namespace game

#pragma once
#include <memory>
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/resource/Resource.h"
#include "game/Resource/Packet/PacketConfig.h"

namespace game {

/// The prize placed when a level is won.
class BattleAwardConfig : public eng::Resource {
    ENG_CLASS(BattleAwardConfig, eng::Resource)
public:
    enum class TYPE { WALLET = 0, PACKET = 1, EVOLUTION = 2, CUP = 3 };
    ENG_MEMBER_ENUM(TYPE, WALLET, PACKET, EVOLUTION, CUP)

    TYPE type = TYPE::WALLET;
    /// The key unlocked in the profile's "Packet" (PACKET) or "Evolution" (EVOLUTION) record;
    /// empty unlocks nothing.
    std::string saveKey;
    /// Data path of the picture of an EVOLUTION, WALLET or CUP award.
    std::string texture;
    /// The card a PACKET award shows.
    std::shared_ptr<PacketConfig> packet;
};

}  // namespace game

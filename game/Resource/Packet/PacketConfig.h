#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Math.h"
#include "engine/resource/Resource.h"
#include "game/Core/CharacterTypes.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Resource/Packet/PacketCharacterEventConfig.h"
#include "game/Resource/Packet/PacketCoverCheckConfig.h"

namespace eng {
class PackedScene;
}

namespace game {

class BattleCharacter;

/// A seed packet: what it plants and where, what it covers, what it costs and how it recharges.
class PacketConfig : public eng::Resource {
    ENG_CLASS(PacketConfig, eng::Resource)
public:
    using CARRY = PlantGridCell::CARRY;
    /// The currency of the cost.
    enum class ITEMTYPE { SUN = 0, EXP = 1 };
    ENG_MEMBER_ENUM(ITEMTYPE, SUN, EXP)

    // Genaral
    /// The group the created character joins with the group limit on, and the group it counts.
    std::string packetGroupName;
    std::string packetName;
    /// Goes on any cell whatever it holds, and takes no slot there; the plant-count limit is not
    /// tested.
    bool allPlacePlant = false;
    /// Goes into the cell's surround slot.
    bool surroundPlant = false;
    /// POT or LILYPAD: a carrier packet, which goes into the carrier slot.
    CARRY carryType = CARRY::NOONE;
    /// May go onto ground that needs a carrier and has none; the cell's default carrier is then
    /// planted under it.
    bool carrayPlant = false;
    /// Data paths of the card's background and of the character's picture (card, held packet,
    /// ghost); empty for none.
    std::string layoutTexture;
    std::string characterTexture;
    /// Offset of the ghost from its cell point.
    eng::Vec2 characterTextureOffset{};
    /// Kept for the records that carry it; nothing reads it.
    bool packetCoverOnly = false;
    /// On a cell with a coverable occupant, run packetCoverEvent on it instead of planting.
    bool packetCoverOnlyEvent = false;
    std::shared_ptr<PacketCoverCheckConfig> packetCoverCheck;
    std::vector<std::shared_ptr<PacketCharacterEventConfig>> packetCoverEvent;

    // Character
    /// Planting is tested against the "PlantNum" limit (except when covering).
    bool characterRecordNum = true;
    std::shared_ptr<eng::PackedScene> characterScene;
    CAMP characterCamp = CAMP::PLANT;
    /// The character is mirrored, and so is the card's picture.
    bool characterFlip = false;

    // Event
    std::vector<std::shared_ptr<PacketCharacterEventConfig>> charactreEvent;
    /// A button packet: pressing the card runs `buttonEvent` instead of picking it up.
    bool isButton = false;
    std::vector<std::shared_ptr<LevelEventConfig>> buttonEvent;

    // Item
    ITEMTYPE itemType = ITEMTYPE::SUN;
    /// The cost; also the created character's sunRecycle.
    int itemNum = 100;
    bool itemCost = true;

    // ColdTime
    bool onceUse = false;
    /// Recharges as soon as the character of its last use is gone.
    bool dieCold = false;
    double coldTime = 5.0;
    /// Cool-down when the card is made.
    double coldTimeInit = 0.0;

    // Limit
    bool limitPacketGroupNumUse = false;
    /// With the group limit on, the card is usable only while fewer members of packetGroupName exist.
    int limitPacketGroupNum = -1;

    /// Runs every character event on the character, in list order.
    void ExecuteCharacterEvent(BattleCharacter* character);
    /// Runs every cover event on the covered character, in list order.
    void ExecuteCoverEvent(BattleCharacter* character);
    /// Runs every button event, in list order.
    void ExecuteButtonEvent();
};

}  // namespace game

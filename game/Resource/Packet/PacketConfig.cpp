/*
 * Registers a seed packet's data and runs its event lists. The character and cover lists share
 * RunList, which marks each event with this packet's path before running it, so that a report
 * names the packet. The button list goes to LevelEventConfig instead.
 */
#include "game/Resource/Packet/PacketConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/PackedScene.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(PacketConfig, "PacketConfig") {
    ENG_PROP(packetGroupName);
    ENG_PROP(packetName);
    ENG_PROP(allPlacePlant);
    ENG_PROP(surroundPlant);
    ENG_PROP(carryType);
    ENG_PROP(carrayPlant);
    ENG_PROP(layoutTexture);
    ENG_PROP(characterTexture);
    ENG_PROP(characterTextureOffset);
    ENG_PROP(packetCoverOnly);
    ENG_PROP(packetCoverOnlyEvent);
    ENG_PROP(packetCoverCheck);
    ENG_PROP(packetCoverEvent);
    ENG_PROP(characterRecordNum);
    ENG_PROP(characterScene);
    ENG_PROP(characterCamp);
    ENG_PROP(characterFlip);
    ENG_PROP(charactreEvent);
    ENG_PROP(isButton);
    ENG_PROP(buttonEvent);
    ENG_PROP(itemType);
    ENG_PROP(itemNum);
    ENG_PROP(itemCost);
    ENG_PROP(onceUse);
    ENG_PROP(dieCold);
    ENG_PROP(coldTime);
    ENG_PROP(coldTimeInit);
    ENG_PROP(limitPacketGroupNumUse);
    ENG_PROP(limitPacketGroupNum);
    ENG_METHOD(ExecuteCharacterEvent);
    ENG_METHOD(ExecuteCoverEvent);
    ENG_METHOD(ExecuteButtonEvent);
}

namespace {

void RunList(const PacketConfig& packet, const std::vector<std::shared_ptr<PacketCharacterEventConfig>>& list,
             BattleCharacter* character) {
    // Leaves before any event is marked, so a call without a character has no effect at all.
    if (!character) return;
    // By index, holding each event: an event may call into code that changes the character.
    for (size_t i = 0; i < list.size(); ++i) {
        // The copy shares ownership, so the event outlives its own Execute even if that call drops
        // it from the list. The size is read again on each round for the same reason.
        std::shared_ptr<PacketCharacterEventConfig> event = list[i];
        if (!event) continue;
        // Checked on every run, because one event object can sit in the lists of two packets; it
        // then carries the path of whichever runs it now. The comparison spares the assignment
        // when the path is unchanged.
        if (event->origin != packet.GetPath()) event->origin = packet.GetPath();
        event->Execute(character);
    }
}

}  // namespace

void PacketConfig::ExecuteCharacterEvent(BattleCharacter* character) {
    RunList(*this, charactreEvent, character);
}

void PacketConfig::ExecuteCoverEvent(BattleCharacter* character) {
    RunList(*this, packetCoverEvent, character);
}

void PacketConfig::ExecuteButtonEvent() {
    // Button events act without a character, so there is nothing to test or pass on.
    LevelEventConfig::ExecuteList(buttonEvent);
}

}  // namespace game

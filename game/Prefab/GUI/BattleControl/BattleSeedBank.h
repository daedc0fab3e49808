#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/scene/Node2D.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/SeedBankConfig.h"
#include "game/Resource/Packet/ShovelConfig.h"

namespace eng {
class CanvasItem;
class Label;
class Node;
}  // namespace eng

namespace game {

class BattlePacket;

/// The battle's bar of packet cards with the sun and experience counters and the shovel slot. It
/// holds at most one card or the shovel and tells the plant control through its signals.
///
/// Children by name: "PacketContainer" (a row box for the cards), "SunLabel", "ShovelBankButton",
/// "ShovelSprite", "ExpBoxTexture", "ExpLabel".
class BattleSeedBank : public eng::Node2D {
    ENG_CLASS(BattleSeedBank, eng::Node2D)
public:
    BattleSeedBank();

    std::shared_ptr<SeedBankConfig> seedBankConfig;
    int sunNum = 50;
    int expNum = 0;
    std::shared_ptr<ShovelConfig> shovelConfig;
    bool shovelUse = false;
    /// The card held; a card freed by a rebuild counts as released.
    eng::Weak<BattlePacket> choosePacket;
    /// Packet name to the path of its record, in card order (the adventure packet list).
    eng::DictPtr adventurePacketDictionary;

    eng::Signal<BattlePacket*> packetChoose;
    eng::Signal<BattlePacket*> packetRelease;
    eng::Signal<std::shared_ptr<ShovelConfig>> shovelPick;
    eng::Signal<> shovelRelease;

    /// Rebuilds the cards from `config` (or, with usePacketConfig, from the packets the current
    /// profile has unlocked), then the battle's added packets, then the shovel. A counter given
    /// as -1 keeps its value.
    void Init(std::shared_ptr<SeedBankConfig> config, int sun = -1, int exp = -1);
    /// One more card at the end of the row.
    BattlePacket* AddPacket(std::shared_ptr<PacketConfig> packetConfig);
    void PacketChoose(BattlePacket* packet);
    void PacketRelease();
    void ShovelPick();
    void ShovelRelease();
    /// Frees every card at the end of the frame (a held one is released first).
    void PacketClear();
    void ShovelInit(std::shared_ptr<ShovelConfig> shovel);
    void AddSun(int num);
    void AddExp(int num);

    /// The cards in row order, without the ones freed by a rebuild.
    std::vector<BattlePacket*> GetPackets() const;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void FindParts();
    /// The unlocked packets of the adventure list, in its order.
    std::shared_ptr<SeedBankConfig> UnlockedPackets() const;

    eng::Weak<eng::Node> container_;
    eng::Weak<eng::Label> sunLabel_;
    eng::Weak<eng::Label> expLabel_;
    eng::Weak<eng::CanvasItem> shovelSprite_;
    /// The frame in which a card or the shovel was picked up: that frame's "Press" does not drop it.
    uint64_t pickFrame_ = UINT64_MAX;
    int shownSun_ = INT32_MIN;
    int shownExp_ = INT32_MIN;
};

}  // namespace game

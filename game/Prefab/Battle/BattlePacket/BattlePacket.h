#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"
#include "game/Resource/Packet/PacketConfig.h"

namespace eng {
class BaseButton;
class Label;
class ProgressBar;
class TextureRect;
class Timer;
}  // namespace eng

namespace game {

class BattleCharacter;
class BattleSeedBank;

/// One card of the seed bank. It decides each frame whether its packet can be used (cost,
/// cool-down, single use, group limit) and greys out when not; a click on a ready card picks it up
/// (the plant control then plants it) or, for a button packet, runs its level events at once.
///
/// Children by name: "CardLayoutTexture", "CharacterTexture", "ItemLabel", "ColdDownProgressBar",
/// "ColdDownTimer" (one-shot: the cool-down) and "Button", which acts on a completed click.
class BattlePacket : public eng::Control {
    ENG_CLASS(BattlePacket, eng::Control)
public:
    using ITEMTYPE = PacketConfig::ITEMTYPE;

    static constexpr const char* kScene = "Prefab/Battle/BattlePacket/BattlePacket";
    static constexpr const char* kGroupLimitBroadCast = "Preset/BroadCast/BroadCastPlantUpperThree";
    static constexpr const char* kPickUpSound = "Assets/Audio/Effect/General/PacketPickUp.ogg";
    static constexpr const char* kErrorSound = "Assets/Audio/Effect/General/Error.ogg";
    static constexpr eng::Color kNotReadyTint{0x50 / 255.0, 0x50 / 255.0, 0x50 / 255.0, 1.0};

    BattlePacket() : eng::Control("BattlePacket") {}

    std::shared_ptr<PacketConfig> config;
    /// Used at least once since it last recharged by dieCold.
    bool used = false;
    /// The player holds this card.
    bool isChoose = false;
    ITEMTYPE itemType = ITEMTYPE::SUN;
    int itemNum = 50;
    eng::Weak<BattleSeedBank> seedBank;
    /// The character of the last use (dieCold).
    eng::Weak<BattleCharacter> checkCharacter;

    eng::Signal<BattlePacket*> choose;

    void Init(std::shared_ptr<PacketConfig> packetConfig, BattleSeedBank* bank);
    /// The card's button: picks the card up or runs a button packet when ready, else the error sound.
    void PacketPressed();
    /// The packet was planted (or covered) with `character`: pays, cools down, marks it used.
    void Use(BattleCharacter* character = nullptr);
    void Release();
    void ColdDownOver() {}

    /// All five conditions: not spent, not cooling down, not held, affordable, under its group limit.
    bool IsReady() const;
    /// The group limit is on and reached.
    bool IsGroupLimitReached() const;
    bool IsColdDown() const;
    /// Seconds of cool-down left, 0 when none runs.
    double GetColdDownLeft() const;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void FindParts();
    void StartColdDown(double seconds);

    eng::Weak<eng::TextureRect> layout_;
    eng::Weak<eng::TextureRect> character_;
    eng::Weak<eng::Label> itemLabel_;
    eng::Weak<eng::ProgressBar> coldDownBar_;
    eng::Weak<eng::Timer> coldDownTimer_;
    eng::Weak<eng::BaseButton> button_;
};

}  // namespace game

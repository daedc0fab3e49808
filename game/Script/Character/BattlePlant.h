#pragma once
#include "engine/core/EnumInfo.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

/// Base of every plant behaviour: joins "Plant" and "Character" and is destroyed the moment its
/// hit points run out.
class BattlePlant : public BattleCharacter {
    ENG_CLASS(BattlePlant, BattleCharacter)
public:
    /// BULWICK: a nut body zombies may set a ladder against; SPIKE: bursts vehicles that run onto it.
    enum class BODYTYPE { DEFAULT = 0, BULWICK = 1, SPIKE = 2 };
    ENG_MEMBER_ENUM(BODYTYPE, DEFAULT, BULWICK, SPIKE)
    /// A HIGH plant cannot be jumped over; LOW and MID are treated alike.
    enum class HEIGHT { LOW = 0, MID = 1, HIGH = 2 };
    ENG_MEMBER_ENUM(HEIGHT, LOW, MID, HIGH)
    /// HUG: a huge plant that destruction events and eating plants hurt instead of destroying.
    enum class PHYSIQUE { NORMAL = 0, HUG = 1 };
    ENG_MEMBER_ENUM(PHYSIQUE, NORMAL, HUG)

    BattlePlant() {
        SetName("BattlePlant");
        kind_ = Kind::PLANT;
    }

    PHYSIQUE physique = PHYSIQUE::NORMAL;
    HEIGHT height = HEIGHT::MID;
    BODYTYPE bodyType = BODYTYPE::DEFAULT;
    /// The ladder picture; required for a BULWICK body.
    eng::Weak<eng::CanvasItem> ladderNode;
    /// Damage the plant takes when a vehicle bursts on its spikes.
    double spikeHurt = 1000.0;
    /// The carrier under the plant goes with it.
    bool dieDestroyCarray = false;

    /// A ladder stands against the plant.
    bool ladder = false;
    eng::Weak<BattleCharacter> dieDestroyCarrayTarget;

    void Init(std::shared_ptr<CharacterConfig> characterConfig) override;
    void Ladder();

    void Process(double delta) override;

protected:
    void OnReady() override;
    void JoinGroups() override;
    void ApplyLevelScales(double& speed) override;
    bool LeavesOffField() const override { return true; }
    void OnDestroy() override;
};

}  // namespace game

#pragma once
#include "engine/core/EnumInfo.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

/// Base of every zombie behaviour: joins "Zombie" and "Character", keeps its column, comes near
/// death below a threshold and bleeds to death, gives the battle's rewards once, can change lane
/// and may leave a tombstone.
class BattleZombie : public BattleCharacter {
    ENG_CLASS(BattleZombie, BattleCharacter)
public:
    /// HUG (giants) and CAR (vehicles) survive destruction events and take their damage instead;
    /// SMALL and MID are treated like NORMAL.
    enum class PHYSIQUE { NORMAL = 0, SMALL = 1, MID = 2, HUG = 3, CAR = 4 };
    ENG_MEMBER_ENUM(PHYSIQUE, NORMAL, SMALL, MID, HUG, CAR)

    static constexpr double kTombstoneChance = 0.3;

    BattleZombie() {
        SetName("BattleZombie");
        kind_ = Kind::ZOMBIE;
    }

    PHYSIQUE physique = PHYSIQUE::NORMAL;
    /// Hit points at or below which the zombie is near death, before the level's hit-point scale.
    double nearDeathHp = 70.0;

    void Init(std::shared_ptr<CharacterConfig> characterConfig) override;
    /// Behaviours bring their state chart to idle (previews of the opening sequence).
    virtual void Idle() {}
    /// Gives the rewards once and marks the instance near death.
    void NearDie();
    /// Moves the zombie to a neighbouring lane.
    void Garlic();
    /// nearDeathHp times the level's zombie hit-point scale.
    double NearDeathThreshold() const;

    void Process(double delta) override;

protected:
    void OnReady() override;
    void JoinGroups() override;
    void ApplyLevelScales(BattleManager* battle, double& speed) override;
    bool IsZombieBody() const override { return true; }
    bool LeavesOffField() const override { return charm; }
    void OnDestroy() override;

private:
    double NearDeathThreshold(const BattleManager* battle) const;
    eng::Task SettleDown();
};

}  // namespace game

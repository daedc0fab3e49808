#pragma once
#include <string>

#include "engine/core/EnumInfo.h"
#include "game/Script/Character/BattleCharacter.h"

namespace eng {
class StateChart;
}

namespace game {

/// Base of every plant behaviour: joins "Plant" and "Character" and is destroyed the moment its
/// hit points run out.
///
/// The behaviours built on it take their parts from their own scene by unique name when ready
/// (the chart "StateChart", the sprites, the components), after this base's set-up; their frame
/// work runs after this base's, which has just recomputed `animeScale`. Their waits are tasks of
/// the plant (one-shot tree timers: they follow the time scale, run while the tree is paused or
/// the plant's processing is off, and die with the plant).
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

    /// The plant's behaviour chart, none for plants that work from their frame step alone.
    eng::StateChart* GetStateChart() const { return stateChart_.Get(); }
    /// Sends the event to the chart, which acts on it only when its current state knows it.
    void SendChart(const std::string& event);

protected:
    void OnReady() override;
    /// The node of the plant's own scene with that unique name, as T; none when absent.
    template <typename T>
    T* FindUnique(const char* name) const {
        return dynamic_cast<T*>(GetNodeOrNull(std::string("%") + name));
    }
    void JoinGroups() override;
    void ApplyLevelScales(BattleManager* battle, double& speed) override;
    bool LeavesOffField() const override { return true; }
    void OnDestroy() override;

private:
    eng::Weak<eng::StateChart> stateChart_;
};

}  // namespace game

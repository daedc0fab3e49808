#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/Resource/Character/CharacterConfig.h"
#include "game/Script/Character/ArmorInstance.h"

namespace game {

/// What the hit-point model reads of the shot that lands (the projectile's configuration supplies it).
struct ShotTraits {
    bool targeHead = false;
    bool penetrate = false;
    bool penetrateBreakFrontArmor = false;
    bool aoe = false;
    bool aoeCheckArmor = false;
};

/// The live hit points, break stage, worn armour and permission flags of one character. All damage
/// ends in HpDecrease; the character classes answer its signals (skins, dropped parts, death).
class CharacterInstance : public eng::Object, public CharacterPermissions {
    ENG_CLASS(CharacterInstance, eng::Object)
public:
    // An instance that was never initialised (tombstones) keeps these values.
    double hpMax = 200.0;
    double hp = 200.0;
    /// Body thresholds; scaled by hpScale, never shifted by the hit-point addition.
    std::vector<double> breakPoint;
    /// Pieces still worn, in absorbing order; a piece leaves the moment it breaks.
    std::vector<std::shared_ptr<ArmorInstance>> armorList;
    double hpScale = 1.0;
    /// Set during a damage pass when a FRONT piece is reached; read right after the hit.
    bool hasFrontArmor = false;
    bool die = false;
    /// Near death: armour is ignored.
    bool nearDie = false;
    /// -1 while intact.
    int breakPointStage = -1;
    std::shared_ptr<CharacterConfig> config;

    eng::Signal<double> bodyHurt;
    eng::Signal<std::string, double> armorHurt;
    eng::Signal<> hpEmpty;
    eng::Signal<std::string> armorHpEmpty;
    eng::Signal<int> breakPointConvert;
    eng::Signal<std::string, int> armorBreakPointConvert;

    void Init(std::shared_ptr<CharacterConfig> characterConfig, double scale = 1.0, double hpAdd = 0.0);
    /// Applies one hit: capped, then front armour, body armour and the body. Returns the damage
    /// beyond the body's remaining hit points (0 when it survives, was dead, or armour took it all).
    /// Armour sounds play only for a direct hit (not isAoeEffect) with hitAudioPlay.
    double HpDecrease(double num, const ShotTraits* shot = nullptr, bool isAoeEffect = false,
                      bool hitAudioPlay = true);
    /// Every piece worn now takes 100000 through its own cap, silently.
    void ArmorClear();
    /// Removes the first piece of that name without a signal.
    void ArmorDelete(const std::string& armorName);

    void ArmorHurt(ArmorInstance* piece, double num);
    void ArmorBreakPoint(ArmorInstance* piece, int stage);
    void ArmorBreak(ArmorInstance* piece);

private:
    void FrontPass(double& num, bool special, bool headShot, bool sound);
    void BodyArmorPass(double& num, bool sound);
};

}  // namespace game

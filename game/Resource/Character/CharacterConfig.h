#pragma once
#include <memory>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Character/ArmorConfig.h"
#include "game/Resource/Character/CharacterPermissions.h"

namespace game {

/// Designer data for a character: body hit points, break points, damage cap, worn armour and what
/// may be done to it. Break points follow the rule documented on ArmorConfig: list them from highest
/// to lowest and end with 0 when the last stage must be reached before death.
class CharacterConfig : public eng::Resource, public CharacterPermissions {
    ENG_CLASS(CharacterConfig, eng::Resource)
public:
    double initHp = 300.0;
    std::vector<double> breakPoint;
    /// Caps one hit before armour sees it, so it also bounds what armour can take.
    static constexpr double kMaxHurtDefault = 100000.0;
    double maxHurt = kMaxHurtDefault;
    /// Pieces in the order in which they absorb.
    std::vector<std::shared_ptr<ArmorConfig>> armorlist;

    void OnLoaded() override;
};

}  // namespace game

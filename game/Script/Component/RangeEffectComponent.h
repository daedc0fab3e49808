#pragma once
#include <memory>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/physics/Area2D.h"
#include "game/Resource/Character/CharacterEventConfig.h"
#include "game/Script/Component/Component.h"

namespace game {

/// Character events on the targets in an area or on the whole field: once when the owner strikes
/// (DEFAULT), or every frame by itself (DPS).
class RangeEffectComponent : public Component {
    ENG_CLASS(RangeEffectComponent, Component)
public:
    enum class MODE { DEFAULT = 0, DPS = 1 };
    ENG_MEMBER_ENUM(MODE, DEFAULT, DPS)

    RangeEffectComponent() : Component("RangeEffectComponent") {}

    MODE mode = MODE::DEFAULT;
    /// The whole field instead of checkArea.
    bool checkGround = false;
    eng::Weak<eng::Area2D> checkArea;
    /// Targets anywhere, not only left of the field's end.
    bool checkAll = false;
    std::vector<std::shared_ptr<CharacterEventConfig>> eventList;

    /// Every event in turn on every target (each target gets the first before any gets the second).
    void Execute(double delta = 0.0);
    /// Every event on each given node that is a character, whatever the mode.
    void ExecuteArray(const std::vector<eng::Node*>& characters);
    /// The targets, refilled into the component's own list.
    const std::vector<BattleCharacter*>& GetCharcater();

    void Process(double delta) override;

private:
    std::vector<BattleCharacter*> targets_;
};

}  // namespace game

#pragma once
#include "engine/resource/Resource.h"

namespace game {

class BattleManager;
class BattleManagerControl;

/// Something the player must have done on the field for a tutorial step to be met, polled every
/// frame while the step runs. The base always holds.
class TutorialConditionConfig : public eng::Resource {
    ENG_CLASS(TutorialConditionConfig, eng::Resource)
public:
    virtual bool Step() { return true; }

protected:
    /// The battle facade, none outside a game.
    static BattleManager* Battle();
    /// The battle screen's control, none outside a battle.
    static BattleManagerControl* Control();
};

}  // namespace game

#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeterFlag.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/Tween.h"

namespace game {

ENG_REGISTER(game::FlagMeterFlag, "FlagMeterFlag") {
    ENG_METHOD(Contact);
}

void FlagMeterFlag::OnReady() {
    flagTexture_ = GetNodeAs<eng::Control>("FlagTexture");
}

void FlagMeterFlag::Contact() {
    eng::Control* flag = flagTexture_.Get();
    if (!flag) return;
    // Moving by the flag's own position moves its global y alike: the meter is neither turned nor
    // scaled.
    CreateTween()->TweenProperty(flag, "position", eng::Vec2(0.0, -kRise), kRiseTime).AsRelative();
}

}  // namespace game

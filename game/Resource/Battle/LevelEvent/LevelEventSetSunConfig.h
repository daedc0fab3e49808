#pragma once
#include "engine/core/EnumInfo.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Sets or adds to the sun in the seed bank.
class LevelEventSetSunConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventSetSunConfig, LevelEventConfig)
public:
    /// Its own method: sun is not multiplied.
    enum class METHOD { SET = 0, ADD = 1 };
    ENG_MEMBER_ENUM(METHOD, SET, ADD)

    METHOD method = METHOD::SET;
    int num = 50;

    void Execute() override;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/BattleConfig.h"

namespace game {

/// One level of the level chooser's carousel.
class LevelChooseConfig : public eng::Resource {
    ENG_CLASS(LevelChooseConfig, eng::Resource)
public:
    /// Data path of the picture on the level's button.
    std::string image;
    std::shared_ptr<BattleConfig> battle;
};

}  // namespace game

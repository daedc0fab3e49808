#pragma once
#include <memory>
#include <string>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/LevelConfig.h"

namespace game {

/// One playable level as the level chooser hands it to the battle.
class BattleConfig : public eng::Resource {
    ENG_CLASS(BattleConfig, eng::Resource)
public:
    std::string saveKey;
    std::shared_ptr<LevelConfig> level = std::make_shared<LevelConfig>();
};

}  // namespace game

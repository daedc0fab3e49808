#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// A debuff the player may add to a level.
class LevelDebuffConfig : public eng::Resource {
    ENG_CLASS(LevelDebuffConfig, eng::Resource)
public:
    /// Offered on adventure levels.
    bool adventureUse = true;
    std::string debuffName = "Default";
    std::string describe;
    /// The flag in the level's save record marking the debuff completed there.
    std::string saveKey;
    /// Data path of the debuff's picture.
    std::string texture;
    /// Run after the level's own events.
    std::vector<std::shared_ptr<LevelEventConfig>> levelEvent;
};

}  // namespace game

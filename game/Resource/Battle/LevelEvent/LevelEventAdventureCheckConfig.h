#pragma once
#include <memory>
#include <vector>

#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Runs its events only in levels whose adventure flag equals `isAdventure`.
class LevelEventAdventureCheckConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventAdventureCheckConfig, LevelEventConfig)
public:
    bool isAdventure = true;
    std::vector<std::shared_ptr<LevelEventConfig>> eventList;

    void Execute() override;
    /// Runs every event of eventList in order.
    void EventExecute();
};

}  // namespace game

#pragma once
#include <memory>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// Runs its events only in battles of the difficulty `difficult`.
class LevelEventDifficultCheckConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventDifficultCheckConfig, LevelEventConfig)
public:
    enum class DIFFICUTL { NORMAL = 1, DIFFICULT = 2, NIGHTMARE = 3 };
    ENG_MEMBER_ENUM(DIFFICUTL, NORMAL, DIFFICULT, NIGHTMARE)

    DIFFICUTL difficult = DIFFICUTL::NORMAL;
    std::vector<std::shared_ptr<LevelEventConfig>> eventList;

    void Execute() override;
    /// Runs every event of eventList in order.
    void EventExecute();
};

}  // namespace game

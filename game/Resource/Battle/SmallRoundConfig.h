#pragma once
#include <memory>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/SpawnConfig.h"

namespace game {

/// One small round (a wave): its spawn table, the wait before it and the points it adds.
class SmallRoundConfig : public eng::Resource {
    ENG_CLASS(SmallRoundConfig, eng::Resource)
public:
    std::vector<std::shared_ptr<SpawnConfig>> spawn;
    /// The wait before this round is cut to this when the field is empty.
    double minTime = 2.0;
    double maxTime = 16.0;
    /// Points this round adds to the level's pool.
    int point = 100;
};

}  // namespace game

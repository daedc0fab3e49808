#pragma once
#include <memory>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/SmallRoundConfig.h"

namespace game {

/// One big round (a flag wave); its last small round is the huge wave.
class BigRoundConfig : public eng::Resource {
    ENG_CLASS(BigRoundConfig, eng::Resource)
public:
    std::vector<std::shared_ptr<SmallRoundConfig>> smallRound;
    /// The wait before the huge wave is cut to this when the field is empty.
    double minTime = 5.0;
    /// The wait before the huge wave; its warning shows maxTime - minTime into it.
    double maxTime = 48.0;
};

}  // namespace game

#pragma once
#include <string>

#include "engine/resource/Resource.h"

namespace game {

/// A level's rules. The waves, events, awards and modes come with the level records.
class LevelConfig : public eng::Resource {
    ENG_CLASS(LevelConfig, eng::Resource)
public:
    std::string name;
};

}  // namespace game

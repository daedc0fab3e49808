#pragma once
#include <string>

#include "engine/resource/Resource.h"

namespace game {

/// One entry of a spawn table. The scene to create comes with the spawning.
class SpawnConfig : public eng::Resource {
    ENG_CLASS(SpawnConfig, eng::Resource)
public:
    std::string characterSpawnName = "ZombieNormal";
    int weight = 50;
    int line = -1;
};

}  // namespace game

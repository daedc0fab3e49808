#pragma once
#include <memory>
#include <string>

#include "engine/resource/Resource.h"

namespace eng {
class PackedScene;
}

namespace game {

/// One entry of a spawn table.
class SpawnConfig : public eng::Resource {
    ENG_CLASS(SpawnConfig, eng::Resource)
public:
    static constexpr const char* kDefaultSpawnScene =
        "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";

    std::string characterSpawnName = "ZombieNormal";
    /// None stands for the normal zombie, loaded when first asked for, so records load before
    /// that scene exists.
    std::shared_ptr<eng::PackedScene> characterSpawnScene;
    /// Both the entry's share of the draw and its cost in points.
    int weight = 50;
    /// Fixed lane (row), or -1 for the lane chosen by balance.
    int line = -1;

    /// The scene to create: characterSpawnScene, else the normal zombie.
    std::shared_ptr<eng::PackedScene> GetSpawnScene() const;
    /// An entry of weight 0 or less could never be paid for: a level refuses it, and one added
    /// otherwise is never drawn.
    bool CanDraw() const { return weight > 0; }
    /// The fixed lane on a lawn of `rows` lanes; a lane outside them is -1, any lane.
    int GetLine(int rows) const { return line >= 0 && line < rows ? line : -1; }
};

}  // namespace game

#pragma once
#include <string>

#include "engine/resource/Resource.h"

namespace game {

/// One column of a plant's level table and the plant property it sets.
class LevelComponentSetConfig : public eng::Resource {
    ENG_CLASS(LevelComponentSetConfig, eng::Resource)
public:
    /// The column of the level table.
    std::string key;
    /// The owner's property (by its reflected name) that takes the level's value.
    std::string keySet;
};

}  // namespace game

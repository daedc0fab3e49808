#pragma once
#include <string>

#include "engine/resource/Resource.h"

namespace game {

/// A debuff the player may add to a level. Its picture and level events come with the debuffs.
class LevelDebuffConfig : public eng::Resource {
    ENG_CLASS(LevelDebuffConfig, eng::Resource)
public:
    bool adventureUse = true;
    std::string debuffName = "Default";
    std::string describe;
    std::string saveKey;
};

}  // namespace game

#pragma once
#include "engine/resource/Resource.h"

namespace game {

/// A shovel. Its picture and events come with the shovels themselves.
class ShovelConfig : public eng::Resource {
    ENG_CLASS(ShovelConfig, eng::Resource)
};

}  // namespace game

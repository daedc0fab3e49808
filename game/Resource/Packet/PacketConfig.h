#pragma once
#include "engine/resource/Resource.h"

namespace game {

/// A seed packet. Its fields (character, price, cool-down, rules) come with the seed bank.
class PacketConfig : public eng::Resource {
    ENG_CLASS(PacketConfig, eng::Resource)
};

}  // namespace game

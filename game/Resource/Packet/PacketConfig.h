#pragma once
#include <memory>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

namespace game {

/// A seed packet. For now what a button packet runs; the character, price, cool-down and rules
/// come with the seed bank.
class PacketConfig : public eng::Resource {
    ENG_CLASS(PacketConfig, eng::Resource)
public:
    /// A button packet: pressing the card runs `buttonEvent` instead of picking it up.
    bool isButton = false;
    std::vector<std::shared_ptr<LevelEventConfig>> buttonEvent;

    /// Runs every button event, in list order.
    void ExecuteButtonEvent();
};

}  // namespace game

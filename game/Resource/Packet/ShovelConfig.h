#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Packet/ShovelEventConfig.h"

namespace game {

class BattleCharacter;

/// A shovel: its picture and what it does to the character it is used on.
class ShovelConfig : public eng::Resource {
    ENG_CLASS(ShovelConfig, eng::Resource)
public:
    /// Data path of the picture shown in the seed bank's slot and as the cursor; empty for none.
    std::string texture;
    std::vector<std::shared_ptr<ShovelEventConfig>> eventList;

    /// Runs every event on the character, in list order.
    void Execute(BattleCharacter* character);
};

}  // namespace game

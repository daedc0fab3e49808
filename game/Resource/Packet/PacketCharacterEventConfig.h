#pragma once
#include <string>

#include "engine/resource/Resource.h"

namespace game {

class BattleCharacter;

/// A change a packet makes to the character it creates or covers, and a cell to its default
/// carrier. The base does nothing.
class PacketCharacterEventConfig : public eng::Resource {
    ENG_CLASS(PacketCharacterEventConfig, eng::Resource)
public:
    virtual void Execute(BattleCharacter* character);

    /// The packet record whose list runs this event, named by the event's diagnostics (an event
    /// written inline has no path of its own). Set by the packet before it runs its lists.
    std::string origin;

protected:
    /// One line naming the packet (or this record) and the field that did not fit.
    void Report(const std::string& field, const std::string& why) const;
};

}  // namespace game

#pragma once
#include <string>

#include "game/Prefab/Map/MapThing/MapThing.h"

namespace game {

/// A shovel in the home. Pressing an unlocked one makes it the one the battle uses, or gives the
/// default back when it already was; "AwardLabel" marks the one in use.
class HomeShovel : public MapThing {
    ENG_CLASS(HomeShovel, MapThing)
public:
    static constexpr const char* kDefault = "ShovelDefault";

    /// A key of the profile's "Shovel" record.
    std::string saveKey;

    void Pressed() override;
    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    /// The profile's "Shovel" record with its "Current" entry; none without a profile.
    eng::DictPtr Record() const;
};

}  // namespace game

#pragma once
#include "engine/resource/Resource.h"

namespace game {

/// An unlock granted by progress. The conditions and the grant come with the condition awards;
/// until then an award never unlocks.
class ConditionAwardConfig : public eng::Resource {
    ENG_CLASS(ConditionAwardConfig, eng::Resource)
public:
    /// Whether the award is unlocked after the check.
    virtual bool Check() { return false; }
};

}  // namespace game

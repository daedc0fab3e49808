#pragma once
#include <memory>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/BroadCast/BroadCastConfig.h"
#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

namespace game {

/// One step of a tutorial: a banner message, and what the player must do before the next step.
class TutorialStepConfig : public eng::Resource {
    ENG_CLASS(TutorialStepConfig, eng::Resource)
public:
    bool broadCastUse = true;
    /// A time of -1 holds the message on the banner until the step is met. None shows nothing.
    std::shared_ptr<BroadCastConfig> broadCastConfig;
    /// All must hold for the step to be met; an empty list is met at once.
    std::vector<std::shared_ptr<TutorialConditionConfig>> conditionList;

    /// The message this step shows; none when it shows none.
    std::shared_ptr<BroadCastConfig> GetBroadCast() const { return broadCastUse ? broadCastConfig : nullptr; }

    /// Hooks for when the step starts and when it is met.
    virtual void Enter() {}
    virtual void Exit() {}
    /// Whether every condition holds, checked in order up to the first that does not.
    virtual bool Step();
};

}  // namespace game

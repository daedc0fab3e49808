#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Tutorial/TutorialStepConfig.h"

namespace game {

/// A level's tutorial: steps run one after another, each showing a message and waiting for the
/// player to do something on the field. Once finished it is recorded under `saveKey` in the
/// profile's "Tutorial" record and never runs again for that profile.
class TutorialConfig : public eng::Resource {
    ENG_CLASS(TutorialConfig, eng::Resource)
public:
    std::string saveKey;
    std::vector<std::shared_ptr<TutorialStepConfig>> step;

    /// The step at `index`; none outside the list.
    std::shared_ptr<TutorialStepConfig> GetTutorialStep(int index) const;
    int GetStepNum() const { return static_cast<int>(step.size()); }
};

}  // namespace game

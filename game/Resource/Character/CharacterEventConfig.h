#pragma once
#include "engine/resource/Resource.h"

namespace game {

class BattleCharacter;

/// A small designer record with one job to do to one character. Range effects apply a list of them
/// once to each character they find, or every frame to each character in their area.
class CharacterEventConfig : public eng::Resource {
    ENG_CLASS(CharacterEventConfig, eng::Resource)
public:
    /// Applies the event once.
    virtual void Execute(BattleCharacter* target);
    /// Applies the event for one frame of delta seconds.
    virtual void ExecuteDPS(BattleCharacter* target, double delta);
};

}  // namespace game

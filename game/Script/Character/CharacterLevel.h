#pragma once

namespace game {

/// What the character and the battle's set-up ask of a character's level component (the node in
/// its `levelComponent`).
class CharacterLevel {
public:
    virtual ~CharacterLevel() = default;

    virtual void LevelSet(int level) = 0;
    virtual void LevelAdd(int num) = 0;
    virtual void LevelDown(int num) = 0;
    /// The highest level its table gives.
    virtual int GetMaxLevel() const = 0;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/resource/Resource.h"

namespace game {

class BattleManager;

/// A small record by which level data changes the rules of a battle: the level's start events,
/// a debuff's events and a button packet's events. The base does nothing.
class LevelEventConfig : public eng::Resource {
    ENG_CLASS(LevelEventConfig, eng::Resource)
public:
    /// How the scale members change their target.
    enum class METHOD { SET = 0, ADD = 1, MULTIPLY = 2 };
    ENG_MEMBER_ENUM(METHOD, SET, ADD, MULTIPLY)

    virtual void Execute() {}

    /// Runs every event of the list in order; later ones see what earlier ones did.
    static void ExecuteList(const std::vector<std::shared_ptr<LevelEventConfig>>& list);
    static void ApplyMethod(METHOD method, double& target, double scale);

protected:
    /// The battle facade, none outside a game.
    static BattleManager* Battle();
    /// Reports a required record field left as none, naming this record and the field.
    void ReportNone(const char* field) const;
};

}  // namespace game

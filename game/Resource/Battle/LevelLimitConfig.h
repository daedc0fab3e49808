#pragma once
#include <memory>
#include <string>

#include "engine/resource/Resource.h"

namespace game {

/// A named limit on the battle. Each kind fixes its own name and answers for itself.
class LevelLimitConfig : public eng::Resource {
    ENG_CLASS(LevelLimitConfig, eng::Resource)
public:
    /// Set by each kind, never by designers.
    std::string limitName = "Noone";

    /// May `val` more be added under this limit?
    virtual bool LimitTest(int val);
    /// Takes the values of another limit of the same name.
    virtual void LimitChange(const LevelLimitConfig& config);
    /// A new record of the same kind with the same field values, so a battle can change its limits
    /// without touching the designer's record.
    std::shared_ptr<LevelLimitConfig> Copy() const;
};

/// Caps the number of counted plants on the field.
class LevelLimitPlantNumConfig : public LevelLimitConfig {
    ENG_CLASS(LevelLimitPlantNumConfig, LevelLimitConfig)
public:
    LevelLimitPlantNumConfig() { limitName = "PlantNum"; }

    int num = 3;

    /// The counted plants on the field plus `val` stay within `num`.
    bool LimitTest(int val) override;
    void LimitChange(const LevelLimitConfig& config) override;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Value.h"
#include "engine/resource/Resource.h"
#include "game/Resource/BroadCast/BroadCastConfig.h"
#include "game/Resource/ConditionAward/ConditionConfig.h"

namespace game {

class GameSaveManager;

/// An unlock granted by progress: once every condition holds, the flag `saveKey` of the current
/// profile's record for `type` turns true, the banner announces it and the save is written.
class ConditionAwardConfig : public eng::Resource {
    ENG_CLASS(ConditionAwardConfig, eng::Resource)
public:
    /// The profile record the unlock goes to: "Packet", "Evolution" or "Shovel".
    enum class TYPE { PACKET = 0, EVOLUTION = 1, SHOVEL = 2 };
    ENG_MEMBER_ENUM(TYPE, PACKET, EVOLUTION, SHOVEL)

    TYPE type = TYPE::EVOLUTION;
    std::string saveKey;
    /// All must hold, checked in order.
    std::vector<std::shared_ptr<ConditionConfig>> conditionList;
    bool broadCastUse = true;
    /// None announces nothing.
    std::shared_ptr<BroadCastConfig> broadCastConfig;

    /// Whether the award is unlocked after the check. Without a current profile, or with a key
    /// that would damage the save, it is false and nothing is written.
    virtual bool Check();

    /// What keeps `saveKey` from naming an unlock; empty when it can.
    std::string SaveKeyProblem() const;

private:
    eng::DictPtr GetRecord(GameSaveManager& save) const;
    void Report(const std::string& field, const std::string& why) const;
};

}  // namespace game

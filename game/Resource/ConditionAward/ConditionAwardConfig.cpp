/*
 * Grants an unlock by testing conditions and keeping the result as a flag in the save. Check
 * validates the key, fetches the record for the award's type and returns early if the flag is
 * already true. Otherwise it tests the conditions in order, and only when all hold does it set the
 * flag, queue the banner and save.
 */
#include "game/Resource/ConditionAward/ConditionAwardConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(ConditionAwardConfig, "ConditionAwardConfig") {
    ENG_PROP(type);
    ENG_PROP(saveKey);
    ENG_PROP(conditionList);
    ENG_PROP(broadCastUse);
    ENG_PROP(broadCastConfig);
    ENG_METHOD(Check);
}

bool ConditionAwardConfig::Check() {
    GameSaveManager* save = GameSaveManager::Find(nullptr);
    if (!save) return false;
    if (std::string why = SaveKeyProblem(); !why.empty()) {
        Report("saveKey", why);
        return false;
    }
    eng::DictPtr record = GetRecord(*save);
    if (!record) return false;
    // A missing key is entered as false, so the record lists the unlock before it is earned; this
    // step does not call SaveGame itself.
    if (!record->Has(saveKey))
        record->Set(saveKey, eng::Value(false));
    else if (ConditionConfig::Flag(*record, saveKey))
        return true;

    for (size_t i = 0; i < conditionList.size(); ++i) {
        std::string field = "conditionList[" + std::to_string(i) + "]";
        const std::shared_ptr<ConditionConfig>& condition = conditionList[i];
        if (!condition) {
            Report(field, "is none");
            return false;
        }
        // Fields are validated before the condition is tested. The loop stops at the first
        // condition that does not hold, so a problem in a later entry is not reported until those
        // before it pass.
        if (ConditionConfig::FieldProblem problem = condition->Problem()) {
            Report(field + "." + problem.field, problem.why);
            return false;
        }
        if (!condition->Check()) return false;
    }

    // Set before SaveGame so that the written save holds the flag; later checks then return early
    // and do not repeat the banner. An empty condition list also arrives here and grants the award
    // at once.
    record->Set(saveKey, eng::Value(true));
    if (broadCastUse && broadCastConfig)
        if (BroadCastManager* broadCast = BroadCastManager::Find(nullptr))
            broadCast->BroadCastAdd(broadCastConfig);
    save->SaveGame();
    return true;
}

std::string ConditionAwardConfig::SaveKeyProblem() const {
    if (saveKey.empty()) return "is empty";
    // "Current" of the shovel record names the chosen shovel; it is not an unlock flag.
    if (type == TYPE::SHOVEL && saveKey == "Current")
        return "\"Current\" names the chosen shovel, not an unlock";
    return {};
}

eng::DictPtr ConditionAwardConfig::GetRecord(GameSaveManager& save) const {
    switch (type) {
        case TYPE::PACKET:
            return save.GetSavePacket();
        case TYPE::EVOLUTION:
            return save.GetSaveEvolution();
        case TYPE::SHOVEL:
            return save.GetSaveShovel();
    }
    // Reached only when type holds a value outside the enum; Check then returns false.
    return nullptr;
}

void ConditionAwardConfig::Report(const std::string& field, const std::string& why) const {
    // A record without a path is named by its class instead, so the log line still says what
    // failed.
    std::string who = GetPath().empty() ? GetClassName() : GetPath();
    eng::LogLine(who + ": field '" + field + "' " + why + "; the award is not granted");
}

}  // namespace game

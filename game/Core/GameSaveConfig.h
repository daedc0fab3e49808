#pragma once
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/resource/Resource.h"

namespace game {

/// The save record: every profile and which one is current. The shape of a profile follows the
/// packaged lists, which every record reads when it is made (they are not stored in the save).
class GameSaveConfig : public eng::Resource {
    ENG_CLASS(GameSaveConfig, eng::Resource)
public:
    static constexpr const char* kLevelNameList = "Assets/Config/Level/LevelNameConfig.json";
    static constexpr const char* kLevelDebuffList = "Assets/Config/Level/LevelDebuffConfig.json";
    static constexpr const char* kAdventurePacketList = "Assets/Config/Packet/AdventurePacketConfig.json";
    static constexpr const char* kShovelList = "Assets/Config/Shovel/ShovelConfig.json";
    static constexpr const char* kEvolutionNameList = "Assets/Config/Evolution/EvolutionNameConfig.json";
    static constexpr const char* kConditionAwardList =
        "Assets/Config/ConditionAward/ConditionAwardConfig.json";
    static constexpr const char* kTutorialNameList = "Assets/Config/Tutorial/TutorialNameConfig.json";

    GameSaveConfig();

    // Stored.
    std::string currentUser;
    eng::DictPtr userDictionary = std::make_shared<eng::Dict>();

    // Packaged lists, in file order.
    std::vector<std::string> levelNameList;
    eng::DictPtr levelDebuffDictionary;
    eng::DictPtr adventurePacketDictionary;
    eng::DictPtr shovelDictionary;
    std::vector<std::string> evolutionNameList;
    std::vector<std::string> conditionAwardList;
    std::vector<std::string> tutorialNameList;

    /// A JSON array of texts; empty (after one line naming the file) when missing or malformed.
    static std::vector<std::string> ReadNameList(const std::string& dataPath);
    /// A JSON object of name to record path, in file order; empty (after one line) when malformed.
    static eng::DictPtr ReadPathList(const std::string& dataPath);

    /// Whether `key` names one of a profile's own records ("Packet", "Shovel", "Evolution",
    /// "Tutorial") rather than a level's.
    static bool IsProfileRecordName(const std::string& key);

    /// The profile record of `user`, none when there is no such profile.
    eng::DictPtr GetUserRecord(const std::string& user) const;

    /// Makes a fresh profile under `user`, replacing one of that name.
    void UserAdd(const std::string& user);
    /// Makes the level record of `key` in `profile` and returns it.
    eng::DictPtr LevelSaveAdd(const eng::DictPtr& profile, const std::string& key) const;
    void LevelBuffSaveAdd(const eng::DictPtr& levelRecord) const;
    eng::DictPtr PacketSaveAdd(const eng::DictPtr& profile) const;
    void PacketAdd(const eng::DictPtr& packetRecord) const;
    eng::DictPtr ShovelSaveAdd(const eng::DictPtr& profile) const;
    void ShovelAdd(const eng::DictPtr& shovelRecord) const;
    eng::DictPtr EvolutionSaveAdd(const eng::DictPtr& profile) const;
    void EvolutionAdd(const eng::DictPtr& evolutionRecord) const;
    eng::DictPtr TutorialSaveAdd(const eng::DictPtr& profile) const;
    void TutorialAdd(const eng::DictPtr& tutorialRecord) const;
};

}  // namespace game

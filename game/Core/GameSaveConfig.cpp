/*
 * Builds the shape of a player's profile from packaged JSON lists. The constructor reads the
 * lists; after that each SaveAdd method makes one record, fills it with starting values and stores
 * it in the profile under its key. UserAdd runs them all for a new profile, and a single one can
 * be called to supply a record that a profile lacks. Trouble with a list is logged and the bad
 * part left out, so it costs entries but does not stop the construction.
 */
#include "game/Core/GameSaveConfig.h"

#include <optional>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/Json.h"
#include "engine/resource/Paths.h"

namespace game {

// Only these two are registered as properties. The lists are not, so a record built from a save
// has them from the constructor.
ENG_REGISTER(GameSaveConfig, "GameSaveConfig") {
    ENG_PROP(currentUser);
    ENG_PROP(userDictionary);
}

namespace {

// Gives nullopt both for a missing file and for invalid JSON. Either way the line is already
// logged, so callers return their empty result without logging again.
std::optional<eng::Json> ReadList(const std::string& dataPath) {
    auto file = eng::Paths::Resolve(dataPath);
    auto text = eng::Paths::ReadText(file);
    if (!text) {
        eng::LogLine(file.string() + ": packaged list not found");
        return std::nullopt;
    }
    std::string error;
    auto json = eng::ParseJson(*text, &error);
    if (!json) eng::LogLine(file.string() + ": invalid JSON: " + error);
    return json;
}

}  // namespace

GameSaveConfig::GameSaveConfig() {
    levelNameList = ReadNameList(kLevelNameList);
    levelDebuffDictionary = ReadPathList(kLevelDebuffList);
    adventurePacketDictionary = ReadPathList(kAdventurePacketList);
    shovelDictionary = ReadPathList(kShovelList);
    evolutionNameList = ReadNameList(kEvolutionNameList);
    conditionAwardList = ReadNameList(kConditionAwardList);
    tutorialNameList = ReadNameList(kTutorialNameList);
}

std::vector<std::string> GameSaveConfig::ReadNameList(const std::string& dataPath) {
    std::vector<std::string> out;
    auto json = ReadList(dataPath);
    if (!json) return out;
    if (!json->is_array()) {
        eng::LogLine(eng::Paths::Resolve(dataPath).string() + ": expected a list of texts");
        return out;
    }
    for (size_t i = 0; i < json->size(); ++i) {
        // One bad entry does not spoil the rest: ["A", 5, "B"] gives A and B and logs entry [1].
        if (!(*json)[i].is_string()) {
            eng::LogLine(eng::Paths::Resolve(dataPath).string() + ": entry [" + std::to_string(i) +
                         "] is not a text; it is skipped");
            continue;
        }
        out.push_back((*json)[i].get<std::string>());
    }
    return out;
}

eng::DictPtr GameSaveConfig::ReadPathList(const std::string& dataPath) {
    // Made up front so that each early return hands back an empty dictionary, not null.
    auto out = std::make_shared<eng::Dict>();
    auto json = ReadList(dataPath);
    if (!json) return out;
    if (!json->is_object()) {
        eng::LogLine(eng::Paths::Resolve(dataPath).string() + ": expected an object of name to record path");
        return out;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it.value().is_string()) {
            eng::LogLine(eng::Paths::Resolve(dataPath).string() + ": entry '" + it.key() +
                         "' is not a record path; it is skipped");
            continue;
        }
        out->Set(it.key(), eng::Value(it.value().get<std::string>()));
    }
    return out;
}

bool GameSaveConfig::IsProfileRecordName(const std::string& key) {
    // These records share the profile's dictionary with the level records, so the names here must
    // match the keys that the SaveAdd methods below write.
    return key == "Packet" || key == "Shovel" || key == "Evolution" || key == "Tutorial";
}

eng::DictPtr GameSaveConfig::GetUserRecord(const std::string& user) const {
    if (user.empty() || !userDictionary) return nullptr;
    const eng::Value* v = userDictionary->Find(user);
    return v ? v->AsDict() : nullptr;
}

void GameSaveConfig::UserAdd(const std::string& user) {
    auto profile = std::make_shared<eng::Dict>();
    // Stored before it is filled. This relies on the value holding the same shared dictionary and
    // not a copy, as nothing is put back after the calls below.
    userDictionary->Set(user, eng::Value(profile));
    for (const std::string& key : levelNameList) LevelSaveAdd(profile, key);
    PacketSaveAdd(profile);
    ShovelSaveAdd(profile);
    EvolutionSaveAdd(profile);
    TutorialSaveAdd(profile);
}

eng::DictPtr GameSaveConfig::LevelSaveAdd(const eng::DictPtr& profile, const std::string& key) const {
    auto level = std::make_shared<eng::Dict>();
    level->Set("Clear", eng::Value(0));
    level->Set("Normal", eng::Value(false));
    level->Set("Difficult", eng::Value(false));
    level->Set("Nightmare", eng::Value(false));
    // The debuff flags go into the same record as the four entries above. They are set later, so a
    // debuff named "Clear" would replace the 0 with false.
    LevelBuffSaveAdd(level);
    profile->Set(key, eng::Value(level));
    return level;
}

void GameSaveConfig::LevelBuffSaveAdd(const eng::DictPtr& levelRecord) const {
    if (!levelDebuffDictionary) return;
    for (const auto& [name, path] : *levelDebuffDictionary) levelRecord->Set(name, eng::Value(false));
}

eng::DictPtr GameSaveConfig::PacketSaveAdd(const eng::DictPtr& profile) const {
    auto record = std::make_shared<eng::Dict>();
    PacketAdd(record);
    // Replaces whatever the profile held under "Packet", progress included, so call this only when
    // the record is missing or meant to start over.
    profile->Set("Packet", eng::Value(record));
    return record;
}

// Sets each listed name to false even if the record already has it as true, so running it on a
// used record locks those packets again.
void GameSaveConfig::PacketAdd(const eng::DictPtr& packetRecord) const {
    if (adventurePacketDictionary)
        for (const auto& [name, path] : *adventurePacketDictionary)
            packetRecord->Set(name, eng::Value(false));
    // Set last, so the starting packet is unlocked even when the list names it too.
    packetRecord->Set("PeaShooterSingle", eng::Value(true));
}

eng::DictPtr GameSaveConfig::ShovelSaveAdd(const eng::DictPtr& profile) const {
    auto record = std::make_shared<eng::Dict>();
    ShovelAdd(record);
    profile->Set("Shovel", eng::Value(record));
    return record;
}

void GameSaveConfig::ShovelAdd(const eng::DictPtr& shovelRecord) const {
    if (shovelDictionary)
        for (const auto& [name, path] : *shovelDictionary) shovelRecord->Set(name, eng::Value(false));
    // The one entry that holds a name and not a flag; code that walks the record must treat it
    // apart. Being set last, it also wins over a listed shovel called "Current".
    shovelRecord->Set("Current", eng::Value("ShovelDefault"));
}

eng::DictPtr GameSaveConfig::EvolutionSaveAdd(const eng::DictPtr& profile) const {
    auto record = std::make_shared<eng::Dict>();
    EvolutionAdd(record);
    profile->Set("Evolution", eng::Value(record));
    return record;
}

void GameSaveConfig::EvolutionAdd(const eng::DictPtr& evolutionRecord) const {
    for (const std::string& key : evolutionNameList) evolutionRecord->Set(key, eng::Value(false));
}

eng::DictPtr GameSaveConfig::TutorialSaveAdd(const eng::DictPtr& profile) const {
    auto record = std::make_shared<eng::Dict>();
    TutorialAdd(record);
    // Stored even when the name list is empty, so a later lookup finds a record and does not need
    // to make one.
    profile->Set("Tutorial", eng::Value(record));
    return record;
}

void GameSaveConfig::TutorialAdd(const eng::DictPtr& tutorialRecord) const {
    for (const std::string& key : tutorialNameList) tutorialRecord->Set(key, eng::Value(false));
}

}  // namespace game

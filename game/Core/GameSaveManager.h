#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "game/Core/GameSaveConfig.h"

namespace eng {
class SceneTree;
}

namespace game {

/// Loads, hands out and writes the one save record, and manages its profiles.
///
/// A save is never lost: writes go to a temporary file that replaces the old one only once it is
/// complete, and a save that cannot be read is moved aside to a dated backup before a new record
/// is started.
class GameSaveManager : public eng::Node {
    ENG_CLASS(GameSaveManager, eng::Node)
public:
    static constexpr const char* kSaveName = "save";
    static constexpr const char* kDebugSaveFolder = "Core/Save";
    static constexpr double kFirstWriteDelay = 0.1;

    GameSaveManager() : eng::Node("GameSaveManager") {}

    static GameSaveManager* Find(eng::SceneTree* tree);

    std::shared_ptr<GameSaveConfig> gameSaveConfig;

    /// The save file: in the per-user data directory, or in Core/Save of the data root in debug.
    std::filesystem::path GetSavePath() const;

    void LoadGame();
    void SaveGame();

    // The current profile's live sub-records, made with their defaults (not written) when
    // missing; none without a current profile.
    eng::DictPtr GetSaveLevel(const std::string& key);
    eng::DictPtr GetSavePacket();
    eng::DictPtr GetSaveShovel();
    eng::DictPtr GetSaveEvolution();
    eng::DictPtr GetSaveTutorial();

    /// The current profile's name; "" when none is current or it names no profile.
    std::string GetUser() const;
    std::vector<std::string> GetUserList() const;
    bool HasUser(const std::string& user) const;
    void ChangeUser(const std::string& user);
    /// Both refuse (false, nothing changes) a name that is empty, taken or not valid UTF-8: the
    /// save holds names as text, so two names differing only in bad bytes would become one.
    bool AddUser(const std::string& user);
    bool RenameUser(const std::string& user, const std::string& newName);
    void DeleteUser(const std::string& user);

    void AwardConditionCheck();

protected:
    void OnReady() override;

private:
    eng::DictPtr CurrentProfile() const;
    eng::DictPtr SubRecord(const char* name, eng::DictPtr (GameSaveConfig::*make)(const eng::DictPtr&) const);
    /// Reads the save at `file`; none (with the reason) when it cannot be used.
    std::shared_ptr<GameSaveConfig> ReadSave(const std::filesystem::path& file, std::string& why) const;
    void MoveAside(const std::filesystem::path& file, const std::string& why);

    std::filesystem::path loadedPath_;
    // Set when an unreadable save could not be moved aside: writing would destroy it.
    bool writeBlocked_ = false;
};

}  // namespace game

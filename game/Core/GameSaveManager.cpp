/*
 * Loads the save, hands out parts of the current profile and writes the whole record back to disk.
 * OnReady calls LoadGame, and the other methods work on gameSaveConfig, answering null, empty or
 * false, or doing nothing, while it is not there. The record getters return shared dictionaries
 * and create a missing one on the way, but do not write; changes reach the disk through SaveGame.
 * A file that cannot be used as a save is renamed before a fresh one is begun, and if the renaming
 * fails, writeBlocked_ makes SaveGame hold back.
 */
#include "game/Core/GameSaveManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/Json.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/Global.h"
#include "game/Resource/ConditionAward/ConditionAwardConfig.h"

namespace game {

ENG_REGISTER(GameSaveManager, "GameSaveManager") {
    ENG_PROP(gameSaveConfig);
    ENG_METHOD(LoadGame);
    ENG_METHOD(SaveGame);
    ENG_METHOD(GetSaveLevel);
    ENG_METHOD(GetSavePacket);
    ENG_METHOD(GetSaveShovel);
    ENG_METHOD(GetSaveEvolution);
    ENG_METHOD(GetSaveTutorial);
    ENG_METHOD(GetUser);
    ENG_METHOD(GetUserList);
    ENG_METHOD(HasUser);
    ENG_METHOD(ChangeUser);
    ENG_METHOD(AddUser);
    ENG_METHOD(RenameUser);
    ENG_METHOD(DeleteUser);
    ENG_METHOD(AwardConditionCheck);
}

namespace {

namespace fs = std::filesystem;

// Local time as eight digits, a hyphen and six digits: 15 characters and the closing zero, which
// fit the 32-byte buffer. localtime_r fills our own struct, not a static one shared with other
// callers.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// One write may take fewer bytes than asked. If the first call takes 4 of 10, the next starts at
// offset 4 with 6 left. A call interrupted by a signal is repeated; on other errors errno is left
// for the caller to read.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

/// Writes `data` to a temporary file beside `file`, flushes it to disk and renames it over `file`,
/// so a crash or a full disk leaves either the old save or the new one, never half of one.
bool WriteAtomically(const fs::path& file, const std::string& data, std::string& error) {
    fs::path temp = file;
    // Appended to the full file name, which keeps the temporary file in the same folder: a rename
    // is atomic only within one file system.
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file. A failed write skips fsync, so errno still tells of the first failure.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    // Close runs whatever happened before, so the descriptor is not leaked, but its error is
    // reported only if nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    // Up to here the old save is untouched, so a failure only has to remove the temporary file.
    // The error_code form keeps a failed removal from throwing.
    if (!ok) {
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    // The rename itself must reach the disk too; failing that is not worth losing the new save.
    int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

/// Every profile is a dictionary of sub-records, each a dictionary.
bool HasProfileShape(const eng::Dict& users, std::string& why) {
    // Stops at the first misfit and names it in `why`. A profile holding a plain 5 under some key
    // makes the whole file count as unreadable; the values inside the sub-records are not checked.
    for (const auto& [name, profile] : users) {
        auto record = profile.AsDict();
        if (!record) {
            why = "profile '" + name + "' is not an object";
            return false;
        }
        for (const auto& [key, sub] : *record) {
            if (!sub.IsDict()) {
                why = "entry '" + key + "' of profile '" + name + "' is not an object";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

GameSaveManager* GameSaveManager::Find(eng::SceneTree* tree) {
    if (!tree) tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<GameSaveManager>("GameSaveManager") : nullptr;
}

void GameSaveManager::OnReady() {
    LoadGame();
}

fs::path GameSaveManager::GetSavePath() const {
    // Worked out anew on each call, so a change of Global's debug flag leads to another file at
    // once. LoadGame notices this by comparing with loadedPath_.
    const Global* global = Global::Find(GetTree());
    if (global && global->debug) return eng::Paths::DataRoot() / kDebugSaveFolder / kSaveName;
    return eng::Paths::UserDataDir() / kSaveName;
}

// Returns null with the reason in `why` at the first step that fails: reading, parsing, building
// the record, its type, then the shape of the profiles. Exceptions from building end here, so
// LoadGame has just one kind of failure to handle.
std::shared_ptr<GameSaveConfig> GameSaveManager::ReadSave(const fs::path& file, std::string& why) const {
    auto text = eng::Paths::ReadText(file);
    if (!text) {
        why = "it cannot be read";
        return nullptr;
    }
    std::string error;
    auto json = eng::ParseJson(*text, &error);
    if (!json) {
        why = "invalid JSON: " + error;
        return nullptr;
    }
    std::shared_ptr<eng::Resource> record;
    try {
        record = eng::ResourceLoader::BuildRecord(*json, &GameSaveConfig::StaticClass(), "");
    } catch (const eng::RecordError& e) {
        why = e.message;
        return nullptr;
    }
    auto save = std::dynamic_pointer_cast<GameSaveConfig>(record);
    if (!save) {
        why = "it is not a save record";
        return nullptr;
    }
    if (!HasProfileShape(*save->userDictionary, why)) return nullptr;
    return save;
}

void GameSaveManager::MoveAside(const fs::path& file, const std::string& why) {
    fs::path backup = file;
    backup += ".corrupt-" + Timestamp();
    // The stamp counts whole seconds, so two backups made within one second would share a name.
    // Then "-1", "-2" and so on is added until a name is free, and no earlier backup is
    // overwritten.
    for (int n = 1; fs::exists(backup); ++n) {
        backup = file;
        backup += ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, backup, ec);
    if (ec) {
        // The unreadable file is still at its own path, where the next SaveGame would replace it.
        writeBlocked_ = true;
        eng::LogLine(file.string() + ": " + why + "; it cannot be moved aside (" + ec.message() +
                     "), so this run starts a new save and writes nothing");
        return;
    }
    eng::LogLine(file.string() + ": " + why + "; kept as " + backup.string() + ", starting a new save");
}

void GameSaveManager::LoadGame() {
    fs::path path = GetSavePath();
    // Calling again for the same path keeps the record in memory along with its unsaved changes.
    // Only a changed path leads to another load.
    if (gameSaveConfig && path == loadedPath_) return;
    loadedPath_ = path;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::string why;
        if (auto save = ReadSave(path, why)) {
            gameSaveConfig = save;
            // A current profile that no longer exists counts as none.
            if (!gameSaveConfig->GetUserRecord(gameSaveConfig->currentUser))
                gameSaveConfig->currentUser.clear();
            return;
        }
        MoveAside(path, why);
    }
    gameSaveConfig = std::make_shared<GameSaveConfig>();
    // The new save is not written here but when the timer runs out. Without a tree there is no
    // timer, and the file first appears with the next SaveGame.
    if (eng::SceneTree* tree = GetTree()) {
        auto timer = tree->CreateTimer(kFirstWriteDelay);
        timer->timeout.Connect(this, [this] { SaveGame(); });
    }
}

void GameSaveManager::SaveGame() {
    if (!gameSaveConfig) return;
    fs::path path = GetSavePath();
    if (writeBlocked_ && path == loadedPath_) {
        eng::LogLine(path.string() + ": not written, the unreadable save there is kept");
        return;
    }
    eng::Json json = eng::Json::object();
    // Just the stored fields are written; the packaged lists are read anew by each GameSaveConfig.
    json["currentUser"] = gameSaveConfig->currentUser;
    json["userDictionary"] = eng::ValueToJson(eng::Value(gameSaveConfig->userDictionary));
    std::error_code ec;
    // Asked before anything is written, so that the failure message can tell whether an older save
    // remains.
    bool hadSave = fs::exists(path, ec);
    auto fail = [&](const std::string& why) {
        eng::LogLine(path.string() + ": the save could not be written (" + why + ")" +
                     (hadSave ? "; the old one is kept" : ""));
    };
    // Text that is not valid UTF-8 would be written changed and read back as something else
    // (two profiles merged into one), so such a save is not written at all.
    std::string text;
    try {
        text = json.dump(2) + "\n";
    } catch (const eng::Json::exception&) {
        fail("it holds text that is not valid UTF-8");
        return;
    }
    if (!fs::is_directory(path.parent_path(), ec)) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            fail("its folder " + path.parent_path().string() + " cannot be made: " + ec.message());
            return;
        }
    }
    std::string error;
    if (!WriteAtomically(path, text, error)) fail(error);
}

eng::DictPtr GameSaveManager::CurrentProfile() const {
    return gameSaveConfig ? gameSaveConfig->GetUserRecord(gameSaveConfig->currentUser) : nullptr;
}

// `make` points to the GameSaveConfig method that builds the record when it is missing or not a
// dictionary. For a profile without "Packet", GetSavePacket thus runs PacketSaveAdd, which stores
// the new record and returns it. Null means that there is no current profile.
eng::DictPtr GameSaveManager::SubRecord(const char* name,
                                        eng::DictPtr (GameSaveConfig::*make)(const eng::DictPtr&) const) {
    eng::DictPtr profile = CurrentProfile();
    if (!profile) return nullptr;
    if (const eng::Value* v = profile->Find(name); v && v->IsDict()) return v->AsDict();
    return (gameSaveConfig.get()->*make)(profile);
}

// The key is not compared with the level list: a name the profile lacks gets a fresh level record,
// which goes into the file with the next write.
eng::DictPtr GameSaveManager::GetSaveLevel(const std::string& key) {
    eng::DictPtr profile = CurrentProfile();
    if (!profile) return nullptr;
    if (const eng::Value* v = profile->Find(key); v && v->IsDict()) return v->AsDict();
    return gameSaveConfig->LevelSaveAdd(profile, key);
}

eng::DictPtr GameSaveManager::GetSavePacket() {
    return SubRecord("Packet", &GameSaveConfig::PacketSaveAdd);
}
eng::DictPtr GameSaveManager::GetSaveShovel() {
    return SubRecord("Shovel", &GameSaveConfig::ShovelSaveAdd);
}
eng::DictPtr GameSaveManager::GetSaveEvolution() {
    return SubRecord("Evolution", &GameSaveConfig::EvolutionSaveAdd);
}
eng::DictPtr GameSaveManager::GetSaveTutorial() {
    return SubRecord("Tutorial", &GameSaveConfig::TutorialSaveAdd);
}

std::string GameSaveManager::GetUser() const {
    return CurrentProfile() ? gameSaveConfig->currentUser : "";
}

std::vector<std::string> GameSaveManager::GetUserList() const {
    std::vector<std::string> out;
    if (!gameSaveConfig) return out;
    for (const auto& [name, profile] : *gameSaveConfig->userDictionary) out.push_back(name);
    return out;
}

bool GameSaveManager::HasUser(const std::string& user) const {
    return gameSaveConfig && gameSaveConfig->GetUserRecord(user) != nullptr;
}

void GameSaveManager::ChangeUser(const std::string& user) {
    if (!HasUser(user)) return;
    gameSaveConfig->currentUser = user;
    SaveGame();
}

bool GameSaveManager::AddUser(const std::string& user) {
    // "" means no profile, and an existing profile keeps its progress.
    if (!gameSaveConfig || user.empty() || HasUser(user) || !eng::IsValidUtf8(user)) return false;
    // Adding does not make the new profile current; that takes a call to ChangeUser.
    gameSaveConfig->UserAdd(user);
    SaveGame();
    return true;
}

bool GameSaveManager::RenameUser(const std::string& user, const std::string& newName) {
    if (!HasUser(user) || newName.empty() || newName == user || HasUser(newName) ||
        !eng::IsValidUtf8(newName))
        return false;
    eng::Dict& users = *gameSaveConfig->userDictionary;
    // Taken out before the erase, because Find returns a pointer into the dictionary that would
    // not outlive the entry.
    eng::Value record = *users.Find(user);
    users.Erase(user);
    users.Set(newName, record);
    return true;
}

void GameSaveManager::DeleteUser(const std::string& user) {
    if (!HasUser(user)) return;
    eng::Dict& users = *gameSaveConfig->userDictionary;
    // Erased before a successor is chosen, so begin() cannot return the deleted profile. With A, B
    // and C stored and B current, deleting B makes A current; deleting the last one leaves no
    // current profile.
    users.Erase(user);
    if (gameSaveConfig->currentUser == user)
        gameSaveConfig->currentUser = users.Empty() ? "" : users.begin()->first;
    SaveGame();
}

void GameSaveManager::AwardConditionCheck() {
    if (!gameSaveConfig) return;
    // Each entry is the path of an award record; one that does not load is passed over and the
    // rest are still checked.
    for (const std::string& path : gameSaveConfig->conditionAwardList)
        if (auto award = eng::ResourceLoader::Load<ConditionAwardConfig>(path)) award->Check();
}

}  // namespace game

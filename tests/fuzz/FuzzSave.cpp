// Save files from arbitrary bytes, read at start as the game does; a save that loads must write
// back and read again unchanged.
#include <filesystem>
#include <fstream>

#include "engine/scene/SceneTree.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const fs::path& dir = fuzz::TempUserDir("ld-fuzz-save");
    // Each input starts from a directory holding only it.
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    std::ofstream(dir / game::GameSaveManager::kSaveName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    eng::Value loaded;
    {
        eng::SceneTree tree;
        tree.AddService(std::make_unique<game::Global>());
        auto* save = tree.AddService(std::make_unique<game::GameSaveManager>());
        if (!fs::exists(dir / game::GameSaveManager::kSaveName)) {
            fuzz::ClearLog();
            return 0;  // moved aside: an ordinary bad save
        }
        auto users = save->GetUserList();
        if (!users.empty()) save->ChangeUser(users.front());
        save->GetSavePacket();
        save->GetSaveTutorial();
        save->SaveGame();
        loaded = eng::Value(save->gameSaveConfig->userDictionary);
    }
    {
        eng::SceneTree tree;
        tree.AddService(std::make_unique<game::Global>());
        auto* save = tree.AddService(std::make_unique<game::GameSaveManager>());
        if (!(eng::Value(save->gameSaveConfig->userDictionary) == loaded)) __builtin_trap();
    }
    fuzz::ClearLog();
    return 0;
}

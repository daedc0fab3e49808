#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"

namespace gametest {

namespace fs = std::filesystem;

/// A private user data directory and, optionally, another data root for one test; both are put
/// back afterwards, and the record cache is emptied on both sides.
class GameTestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        userDir = fs::temp_directory_path() /
                  ("ld-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(userDir);
        fs::create_directories(userDir);
        eng::Paths::SetUserDataDir(userDir);
        oldRoot_ = eng::Paths::DataRoot();
        eng::ResourceLoader::ClearCache();
    }
    void TearDown() override {
        eng::SetLogCapture(nullptr);
        eng::Paths::SetDataRoot(oldRoot_);
        eng::ResourceLoader::ClearCache();
        std::error_code ec;
        fs::remove_all(userDir, ec);
    }

    void UseDataRoot(const fs::path& root) {
        eng::Paths::SetDataRoot(root);
        eng::ResourceLoader::ClearCache();
    }
    /// The test data root whose packaged lists hold two entries each, in a non-sorted order.
    void UseSaveTestRoot() { UseDataRoot(fs::path(LD_TEST_DATA) / "game" / "SaveRoot"); }

    static std::optional<std::string> ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path SaveFile() const { return userDir / "save"; }

    fs::path userDir;

private:
    fs::path oldRoot_;
};

}  // namespace gametest

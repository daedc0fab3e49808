/*
 * Checks how data paths resolve and where user data goes. Both tests change process-wide settings,
 * so they undo that at the end; they use EXPECT, which carries on after a failure, so the
 * restoring lines are still reached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/resource/Paths.h"

using namespace eng;

TEST(Paths, DataPathsResolveUnderTheRootWithTheDefaultExtension) {
    auto saved = Paths::DataRoot();
    Paths::SetDataRoot("/data");
    EXPECT_EQ(Paths::Resolve("Preset/A/B"), std::filesystem::path("/data/Preset/A/B.json"));
    EXPECT_EQ(Paths::Resolve("Preset/A/B.json"), std::filesystem::path("/data/Preset/A/B.json"));
    EXPECT_EQ(Paths::Resolve("Scene/S/S", ".scene"), std::filesystem::path("/data/Scene/S/S.scene"));
    EXPECT_EQ(Paths::Resolve("/abs/file.json"), std::filesystem::path("/abs/file.json"));
    Paths::SetDataRoot(saved);
    EXPECT_FALSE(Paths::ReadText("/nonexistent/file.json").has_value());
    EXPECT_EQ(Paths::OSName(), "Linux");
    EXPECT_TRUE(std::filesystem::exists(Paths::ExecutableDir()));
}

TEST(Paths, UserDataDirFollowsXdgAndIsCreated) {
    auto base = std::filesystem::temp_directory_path() / "ld-paths-test";
    std::filesystem::remove_all(base);
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    // An empty path drops any directory set earlier, so the next UserDataDir call works it out
    // from the environment.
    Paths::SetUserDataDir({});
    auto dir = Paths::UserDataDir();
    EXPECT_EQ(dir, base / "lane-defence");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    Paths::SetUserDataDir({});
    std::filesystem::remove_all(base);
}

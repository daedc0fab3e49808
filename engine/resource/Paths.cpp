/*
 * Finds the game's data and per-user directories and turns data paths into files. Both directories
 * are worked out on first use and then kept in globals, which the setters overwrite; Resolve
 * builds on DataRoot, so a changed root affects later lookups at once.
 */
#include "engine/resource/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

namespace {
std::filesystem::path g_dataRoot;
std::filesystem::path g_userDir;
constexpr const char* kAppDir = "lane-defence";
}  // namespace

std::filesystem::path Paths::ExecutableDir() {
    std::error_code ec;
    // On Linux this link names the running binary; where it cannot be read, the working directory
    // is used.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

const std::filesystem::path& Paths::DataRoot() {
    if (g_dataRoot.empty()) {
        // Reached only while no root is set, so SetDataRoot with a non-empty path wins over the
        // environment.
        if (const char* env = std::getenv("LANE_DEFENCE_DATA"); env && *env) {
            g_dataRoot = env;
        } else {
            // Installed and build layouts: data beside the executable, or the source tree's game/.
            std::filesystem::path exe = ExecutableDir();
            for (auto candidate : {exe / "data", exe / "game", exe.parent_path() / "game", exe.parent_path().parent_path() / "game"}) {
                // Only a directory that holds Assets counts. For a program in /opt/x/bin the order
                // is /opt/x/bin/data, /opt/x/bin/game, /opt/x/game, /opt/game.
                if (std::filesystem::exists(candidate / "Assets")) {
                    g_dataRoot = candidate;
                    break;
                }
            }
#ifdef LANE_DEFENCE_SOURCE_DATA
            if (g_dataRoot.empty()) g_dataRoot = LANE_DEFENCE_SOURCE_DATA;
#endif
            if (g_dataRoot.empty()) g_dataRoot = exe;
        }
    }
    return g_dataRoot;
}

void Paths::SetDataRoot(std::filesystem::path p) { g_dataRoot = std::move(p); }

std::filesystem::path Paths::UserDataDir() {
    if (g_userDir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            g_userDir = std::filesystem::path(xdg) / kAppDir;
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            g_userDir = std::filesystem::path(home) / ".local" / "share" / kAppDir;
        } else {
            g_userDir = std::filesystem::current_path() / kAppDir;
        }
    }
    // Runs on each call, so a directory deleted meanwhile is made again; ec keeps a failure from
    // throwing.
    std::error_code ec;
    std::filesystem::create_directories(g_userDir, ec);
    return g_userDir;
}

void Paths::SetUserDataDir(std::filesystem::path p) { g_userDir = std::move(p); }

std::string Paths::OSName() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

std::filesystem::path Paths::Resolve(const std::string& dataPath, const char* defaultExtension) {
    std::filesystem::path p(dataPath);
    // Absolute paths bypass the data root.
    if (p.is_relative()) p = DataRoot() / p;
    // Any existing extension is kept: "Preset/X/Y" gains ".json", "a.png" stays.
    if (!p.has_extension() && defaultExtension) p += defaultExtension;
    return p;
}

std::optional<std::string> Paths::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file gives an empty string, distinct from the nullopt of a file that cannot be
    // opened.
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace eng

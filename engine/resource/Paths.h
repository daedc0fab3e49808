#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// Where things live on disk.
class Paths {
public:
    /// The packaged data root (Assets/, Prefab/, Scene/ ...). Set from the command line or
    /// LANE_DEFENCE_DATA; otherwise found beside the executable.
    static const std::filesystem::path& DataRoot();
    static void SetDataRoot(std::filesystem::path p);
    /// The running executable's directory.
    static std::filesystem::path ExecutableDir();
    /// Per-user data directory ($XDG_DATA_HOME/<app> or ~/.local/share/<app>), created on demand.
    static std::filesystem::path UserDataDir();
    static void SetUserDataDir(std::filesystem::path p);
    static std::string OSName();
    /// A data path ("Preset/X/Y" or "Preset/X/Y.json") as a file under the data root.
    static std::filesystem::path Resolve(const std::string& dataPath, const char* defaultExtension = ".json");
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

}  // namespace eng

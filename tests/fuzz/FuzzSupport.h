#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/resource/Json.h"
#include "engine/resource/Paths.h"

namespace fuzz {

/// Once per process: the packaged data as the data root, and diagnostics kept off the terminal
/// (a bad input is expected to print its one line; only crashes matter here).
inline void Setup() {
    static bool done = [] {
        eng::Paths::SetDataRoot(LD_GAME_DATA);
        static std::string sink;
        eng::SetLogCapture(&sink);
        return true;
    }();
    (void)done;
}

/// Drops the diagnostics collected so far, so a long run does not grow them without end.
inline void ClearLog() {
    static std::string sink;
    sink.clear();
    eng::SetLogCapture(&sink);
}

/// A private user data directory for this process (the save service writes there), removed at exit.
inline const std::filesystem::path& TempUserDir(const char* name) {
    static const std::filesystem::path dir = [name] {
        auto d =
            std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        eng::Paths::SetUserDataDir(d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return d;
    }();
    return dir;
}

inline std::optional<eng::Json> Parse(const uint8_t* data, size_t size) {
    return eng::ParseJson(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz

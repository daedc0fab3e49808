#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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

inline std::optional<eng::Json> Parse(const uint8_t* data, size_t size) {
    return eng::ParseJson(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz

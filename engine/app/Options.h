#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// Command-line options of the game executable.
struct Options {
    std::string scene;
    bool headless = false;
    std::optional<uint64_t> frames;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataRoot;
    std::string screenshot;
    bool help = false;
    std::string error;  // non-empty when the command line could not be read

    static Options Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace eng

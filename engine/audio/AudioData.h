#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

/// Decoded sound: interleaved 16-bit samples in the mixer's format, shared by every stream and voice
/// that plays it.
struct AudioData {
    std::vector<int16_t> samples;
    int rate = 44100;
    int channels = 2;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Length() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
};

}  // namespace eng

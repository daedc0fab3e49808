/*
 * Builds a mono 16-bit sine tone as WAV bytes in memory and passes them to the audio stream's own
 * loader, so no sound file on disk is needed.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace gametest {

/// A stream of a quiet tone of the given length, decoded from a WAV made in memory.
inline std::shared_ptr<eng::AudioStream> ToneStream(double seconds, bool loop = false) {
    constexpr uint32_t kRate = 22050;
    auto frames = static_cast<uint32_t>(std::lround(seconds * kRate));
    // Two bytes per mono frame: 0.1 s gives 2205 frames and 4410 bytes.
    uint32_t bytes = frames * 2;
    std::vector<uint8_t> wav;
    auto put = [&](const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        wav.insert(wav.end(), b, b + n);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes, so 0.1 s gives 36 + 4410 = 4446.
    u32(36 + bytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    put("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        auto s = static_cast<int16_t>(2000 * std::sin(2 * M_PI * 440 * i / kRate));
        u16(static_cast<uint16_t>(s));
    }
    return eng::AudioStream::FromBytes(wav, loop, "tone.wav");
}

}  // namespace gametest

/*
 * Gives the audio tests a private directory and short generated WAV files, so most of them need no
 * stored samples.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace audiotest {

/// A fresh directory per test, removed afterwards.
inline std::filesystem::path TempDir() {
    // Must be called from a running test, as GoogleTest returns null here otherwise. The process
    // id and test name keep parallel runs apart.
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() / (std::string("ld-audio-") + std::to_string(getpid()) +
                                                         "-" + info->test_suite_name() + "-" + info->name());
    // Removes what an earlier run with the same name may have left behind.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

/// Writes a 16-bit mono WAV of a 440 Hz tone.
inline std::string WriteWav(const std::filesystem::path& file, double seconds, int rate = 22050) {
    auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
    std::vector<int16_t> pcm(frames);
    for (uint32_t i = 0; i < frames; ++i)
        pcm[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
    std::ofstream out(file, std::ios::binary);
    // Values are written in the host's byte order, which matches WAV on little-endian machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    // Half a second at 22050 Hz is 11025 frames or 22050 data bytes, giving 22086 here.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    return file.string();
}

}  // namespace audiotest

/*
 * Checks how decibels become sample gain, how sound files and bytes become streams, and which
 * audio backend is in use. Stream tests write small files into a temporary directory or read
 * samples from the test data, then look at length, loop flag and silence. A sound that cannot be
 * loaded must come back as a silent stream with one log line, so several tests capture the log and
 * count its lines. The fixture empties the stream and resource caches first, so that earlier loads
 * do not hide a decode or a message.
 */
#include "engine/audio/AudioStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "AudioTestSupport.h"
#include "engine/audio/AudioGain.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamRandomizer.h"
#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"

using namespace eng;

namespace {

// LD_TEST_DATA is a string macro that must be defined when this is compiled.
std::string TestSound(const char* name) {
    return std::string(LD_TEST_DATA) + "/audio/" + name;
}

// Counts line ends, so text without a final newline would not be counted.
size_t Lines(const std::string& log) {
    return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
}

// Gain is 10^(dB/20), so -50 dB gives 10^-2.5, about 0.00316. The tolerance has a relative part
// for ordinary gains and a small fixed part for the case that expects 0: -200 dB is 1e-10 by the
// formula, which lies within 1e-9. NaN has to give 1, leaving the sound unchanged.
TEST(AudioGain, DecibelsToGain) {
    struct Case {
        double db;
        float gain;
    } cases[] = {{0, 1.0f}, {10, 3.16228f}, {-20, 0.1f}, {-50, 0.0031623f}, {-200, 0.0f}, {NAN, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(DbToGain(c.db), c.gain, c.gain * 1e-4 + 1e-9) << c.db;
}

// 1000 times 3.16228 is 3162 as an integer. 20000 would become about 63245, beyond the 16-bit
// range, so it must stop at 32767; wrapped round it would read as -2291.
TEST(AudioGain, GainAboveOneIsLouderAndSaturates) {
    int16_t s[] = {1000, -1000, 20000, -20000, 0};
    ApplyGain(s, 5, DbToGain(10));
    EXPECT_EQ(s[0], 3162);
    EXPECT_EQ(s[1], -3162);
    EXPECT_EQ(s[2], 32767);  // saturated, not wrapped round to a negative value
    EXPECT_EQ(s[3], -32768);
    EXPECT_EQ(s[4], 0);
}

class AudioStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioStream::ClearCache();
        ResourceLoader::ClearCache();
        dir = audiotest::TempDir();
    }
    void TearDown() override {
        // The capture points at a string local to a test, so it must not stay set after the test
        // returns.
        SetLogCapture(nullptr);
        ResourceLoader::ClearCache();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(AudioStreamTest, FilesDecodeWithTheirLength) {
    struct Case {
        std::string path;
        double lo, hi;
    } cases[] = {
        {audiotest::WriteWav(dir / "quarter.wav", 0.25), 0.25, 0.25},
        {TestSound("tone.ogg"), 0.5, 0.5},
        {TestSound("tone.mp3"), 0.5, 0.6},  // the encoder pads MP3s
    };
    // A millisecond of slack on both bounds allows for rounding to whole samples.
    for (const auto& c : cases) {
        auto s = AudioStream::Load(c.path);
        ASSERT_TRUE(s) << c.path;
        EXPECT_FALSE(s->IsSilent()) << c.path;
        EXPECT_FALSE(s->IsLoop());
        EXPECT_GE(s->GetLength(), c.lo - 1e-3) << c.path;
        EXPECT_LE(s->GetLength(), c.hi + 1e-3) << c.path;
    }
}

TEST_F(AudioStreamTest, CacheSharesDecodedDataBetweenLoopAndOnce) {
    std::string wav = audiotest::WriteWav(dir / "a.wav", 0.1);
    auto once = AudioStream::Load(wav);
    auto again = AudioStream::Load(wav);
    auto looped = AudioStream::Load(wav, true);
    // These compare pointers: a repeated load returns the same stream, while the looping one is a
    // separate object. Only the decoded data is common to both, so the loop flag has to live in
    // the stream.
    EXPECT_EQ(once, again);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(looped->IsLoop());
    EXPECT_EQ(once->GetData(), looped->GetData());
}

TEST_F(AudioStreamTest, Mp3FromBytes) {
    std::ifstream in(TestSound("tone.mp3"), std::ios::binary);
    // The stream-buffer iterators copy raw bytes; formatted reading would skip those that look
    // like white space.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto s = AudioStream::FromBytes(bytes, true, "tone.mp3");
    EXPECT_TRUE(s->IsLoop());
    EXPECT_FALSE(s->IsSilent());
    EXPECT_NEAR(s->GetLength(), AudioStream::Load(TestSound("tone.mp3"))->GetLength(), 1e-9);
}

TEST_F(AudioStreamTest, MissingOrBrokenFileIsSilentWithOneLine) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "noise.ogg") << "this is not a sound";
    struct Case {
        std::string path;
        const char* says;
    } cases[] = {{(dir / "absent.wav").string(), "not found"},
                 {(dir / "noise.ogg").string(), "cannot decode"}};
    // Three loads of one path, the last one looping, may print one line in total. The line must
    // hold both the path and the reason.
    for (const auto& c : cases) {
        std::string log;
        SetLogCapture(&log);
        auto s = AudioStream::Load(c.path);
        AudioStream::Load(c.path);  // asked again: no second line
        AudioStream::Load(c.path, true);
        SetLogCapture(nullptr);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->IsSilent());
        EXPECT_EQ(s->GetLength(), 0.0);
        EXPECT_EQ(Lines(log), 1u) << log;
        EXPECT_NE(log.find(c.path), std::string::npos) << log;
        EXPECT_NE(log.find(c.says), std::string::npos) << log;
    }
    std::string log;
    SetLogCapture(&log);
    // Bytes that cannot be decoded follow the same rule as a broken file: a silent stream and one
    // line.
    std::vector<uint8_t> junk{1, 2, 3};
    EXPECT_TRUE(AudioStream::FromBytes(junk, false, "junk.mp3")->IsSilent());
    SetLogCapture(nullptr);
    EXPECT_EQ(Lines(log), 1u);
}

TEST_F(AudioStreamTest, RandomizerRecordNamesSoundFiles) {
    std::string a = audiotest::WriteWav(dir / "a.wav", 0.1);
    std::string b = audiotest::WriteWav(dir / "b.wav", 0.2);
    // Builds the record from raw string pieces with the two paths between them. The paths are not
    // escaped, so they must hold no quotes or backslashes.
    std::ofstream(dir / "Set.json") << R"({"class": "AudioStreamRandomizer", "streams": [")" << a << R"(", ")"
                                    << b << R"("]})";
    // The record is asked for without its .json extension, yet comes back as a randomizer through
    // the ordinary Load.
    auto s = AudioStream::Load((dir / "Set").string());
    auto* set = dynamic_cast<AudioStreamRandomizer*>(s.get());
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->streams.size(), 2u);
    // Pointer equality again: the record's members come from the same cache as direct loads.
    EXPECT_EQ(set->streams[0], AudioStream::Load(a));
    EXPECT_EQ(set->streams[1], AudioStream::Load(b));

    // A missing record also plays silence rather than failing the caller.
    std::string log;
    SetLogCapture(&log);
    auto none = AudioStream::Load((dir / "NoSet").string());
    SetLogCapture(nullptr);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsSilent());
    EXPECT_EQ(Lines(log), 1u) << log;
}

TEST(AudioServerTest, InitSdlOpensADeviceOrFallsBackToNull) {
    std::string log;
    SetLogCapture(&log);
    // A machine may or may not have a sound device, so either result passes, provided the server's
    // state agrees with it.
    bool opened = AudioServer::InitSdl();
    SetLogCapture(nullptr);
    EXPECT_EQ(AudioServer::Get().IsSdl(), opened);
    if (!opened) {
        EXPECT_EQ(Lines(log), 1u) << log;
        EXPECT_NE(AudioServer::Get().GetNullBackend(), nullptr);
    }
    // Puts the null backend back whatever happened above, so later tests in this process do not
    // play through a device. The cache is then cleared to make the last load decode again after
    // the switch.
    AudioServer::Get().UseNull();
    EXPECT_NE(AudioServer::Get().GetNullBackend(), nullptr);
    AudioStream::ClearCache();
    EXPECT_FALSE(AudioStream::Load(TestSound("tone.ogg"))->IsSilent());
}

}  // namespace

#include "engine/audio/SdlAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Drives real mixer channels on SDL's silent driver (which the null server opens for decoding), so the
// channel bookkeeping is checked without a sound card and without waiting for sounds to end.
TEST(SdlAudioBackendTest, VoicesMapToMixerChannels) {
    AudioServer::Get().UseNull();
    AudioStream::ClearCache();
    auto dir = audiotest::TempDir();
    auto stream = AudioStream::Load(audiotest::WriteWav(dir / "tone.wav", 5.0));
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the decoder opens the mixer";
    {
        SdlAudioBackend backend;
        VoiceId a = backend.Start(stream->GetData(), 0.0, false, 3.0f);
        VoiceId b = backend.Start(stream->GetData(), 0.3, true, 1.0f);  // looping from a position
        EXPECT_NE(a, b);
        EXPECT_EQ(Mix_Playing(-1), 2);
        backend.SetPaused(a, true);
        EXPECT_EQ(Mix_Paused(-1), 1);
        backend.SetPaused(a, false);
        EXPECT_EQ(Mix_Paused(-1), 0);
        backend.Stop(a);
        EXPECT_EQ(Mix_Playing(-1), 1);
        backend.Poll(b);  // still sounding: nothing changes
        EXPECT_EQ(Mix_Playing(-1), 1);
        backend.Stop(a);                           // twice is harmless
        backend.Start(nullptr, 0.0, false, 1.0f);  // silence takes no channel
        EXPECT_EQ(Mix_Playing(-1), 1);
        // Past the end: its last frame plays (and may end at once on the mixer's thread).
        backend.Stop(backend.Start(stream->GetData(), 99.0, false, 1.0f));
        EXPECT_EQ(Mix_Playing(-1), 1);

        std::string log;
        SetLogCapture(&log);
        for (int i = 0; i < SdlAudioBackend::kChannels; ++i)
            backend.Start(stream->GetData(), 0.0, false, 1.0f);
        SetLogCapture(nullptr);
        EXPECT_EQ(Mix_Playing(-1), SdlAudioBackend::kChannels);  // sounds of 5 s do not end meanwhile
        EXPECT_NE(log.find("channels busy"), std::string::npos);
    }
    EXPECT_EQ(Mix_Playing(-1), 0) << "the backend lets go of its channels";
    std::filesystem::remove_all(dir);
}

}  // namespace

/*
 * Checks that a player node keeps time by the scene tree's steps rather than by real sound output.
 * The fixture selects the null audio backend, writes a half-second WAV and gives it to a player
 * under the tree's root. Tests then step the tree by whole frames and compare the player's state,
 * the count of finished signals and the voice the backend holds. No test waits for real time, so
 * the expected frame numbers are exact.
 */
#include "engine/audio/AudioStreamPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "AudioTestSupport.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamRandomizer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

// At this step the fixture's 0.5 s sound lasts 30 frames, the figure behind most frame counts
// below.
constexpr double kFrame = 1.0 / 60.0;

class PlayerTest : public ::testing::Test {
protected:
    // The directory has to exist before the WAV is written into it. The length check stops a test
    // early if the file decodes to another length, as the frame counts would then mean nothing.
    void SetUp() override {
        AudioServer::Get().UseNull();
        AudioStream::ClearCache();
        dir = audiotest::TempDir();
        half = AudioStream::Load(audiotest::WriteWav(dir / "half.wav", 0.5));
        ASSERT_NEAR(half->GetLength(), 0.5, 1e-12);
        player = tree.GetRoot()->Make<AudioStreamPlayer>();
        player->SetStream(half);
        player->finished.Connect([this] {
            ++finishes;
            finishFrame = tree.GetFrame();
        });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Looks the voice up afresh on each call, since Play can start a new voice. The result is null
    // once the backend no longer has it, so check it before reading through it where the voice may
    // have ended.
    const NullAudioBackend::Voice* Voice() {
        return AudioServer::Get().GetNullBackend()->Find(player->GetVoice());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) tree.Step(kFrame);
    }

    SceneTree tree;
    std::filesystem::path dir;
    std::shared_ptr<AudioStream> half;
    AudioStreamPlayer* player = nullptr;
    int finishes = 0;
    uint64_t finishFrame = 0;
};

TEST_F(PlayerTest, VolumeInDecibelsIsTheVoiceGain) {
    player->Play();
    // The expected gain is 10^(dB/20): 6 dB gives about 1.995, 0 dB gives 1 and -20 dB gives 0.1.
    for (double db : {10.0, 6.0, 0.0, -20.0, -50.0}) {
        player->SetVolumeDb(db);  // applies to the sound already playing
        ASSERT_NE(Voice(), nullptr);
        EXPECT_NEAR(Voice()->gain, std::pow(10.0, db / 20.0), 1e-5) << db;
    }
    player->SetVolumeDb(10.0);
    EXPECT_GT(Voice()->gain, 3.0f);  // louder than 0 dB, not held at it
    player->Play();                  // a new voice starts at the set volume
    EXPECT_NEAR(Voice()->gain, 3.16228, 1e-4);
}

TEST_F(PlayerTest, FinishesWhenGameTimeReachesTheLength) {
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // 29 frames come to about 0.483 s, just short of the 0.5 s length.
    Steps(29);
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(player->GetPlaybackPosition(), 29 * kFrame, 1e-9);
    Steps(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finishFrame, 29u);  // the 30th frame (frames count from 0)
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetPlaybackPosition(), 0.0);
    EXPECT_EQ(AudioServer::Get().GetNullBackend()->Find(player->GetVoice()), nullptr);
    // Another second of steps shows that the signal is not repeated once the sound is over.
    Steps(60);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayerTest, StartPositionAndTimeScale) {
    // Frames are the remaining length divided by the scaled step. From 0.25 s, 0.25 s remain,
    // which is 15 frames; at double speed each frame advances 1/30 s, so 0.5 s also takes 15; at
    // half speed it takes 60. A start past the end finishes on the first frame, and a negative
    // start counts as 0.
    struct Case {
        double from;
        double timeScale;
        int frames;  // frames until finished
    } cases[] = {{0.25, 1.0, 15}, {0.0, 2.0, 15}, {0.0, 0.5, 60}, {9.0, 1.0, 1}, {-3.0, 1.0, 30}};
    for (const auto& c : cases) {
        // Cases share one player, so the count starts again for each; every case ends with the
        // sound finished.
        finishes = 0;
        tree.SetTimeScale(c.timeScale);
        player->Play(c.from);
        Steps(c.frames - 1);
        EXPECT_EQ(finishes, 0) << c.from << " x" << c.timeScale;
        Steps(1);
        EXPECT_EQ(finishes, 1) << c.from << " x" << c.timeScale;
    }
}

TEST_F(PlayerTest, LoopingStreamWrapsAndNeverFinishes) {
    // Loading the same file with true as the second argument gives a looping stream.
    player->SetStream(AudioStream::Load((dir / "half.wav").string(), true));
    player->Play(0.4);
    EXPECT_TRUE(Voice()->loop);
    Steps(12);  // 0.4 + 0.2
    // 0.4 s plus 12 frames is 0.6 s, which wraps at 0.5 s to 0.1 s.
    EXPECT_NEAR(player->GetPlaybackPosition(), 0.1, 1e-9);
    // 600 frames are 10 s, or twenty passes through the sound.
    Steps(600);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(PlayerTest, PausesAndResumesWithTheTree) {
    // A second player that ignores the pause serves as the control: it runs through the same
    // frames but must reach its end while the first one stands still.
    auto* always = tree.GetRoot()->Make<AudioStreamPlayer>();
    always->SetProcessMode(ProcessMode::Always);
    always->SetStream(half);
    player->Play();
    always->Play();
    Steps(10);
    tree.SetPaused(true);
    Steps(100);
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(player->GetPlaybackPosition(), 10 * kFrame, 1e-9);
    EXPECT_TRUE(Voice()->paused);
    EXPECT_FALSE(always->IsPlaying());  // its processing mode kept it going to its end
    tree.SetPaused(false);
    // The voice is checked after one step with the tree running again.
    Steps(1);
    EXPECT_FALSE(Voice()->paused);
    // 10 frames before the pause plus 1 and 19 after it make the 30 that the sound needs; the 100
    // paused frames add nothing.
    Steps(19);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayerTest, StopAndFreeEndTheVoiceWithoutFinished) {
    player->Play();
    Steps(5);
    // The id is kept from before Stop, so the lookup asks for the voice that was sounding and not
    // for whatever the player reports later.
    VoiceId voice = player->GetVoice();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(AudioServer::Get().GetNullBackend()->Find(voice), nullptr);
    Steps(60);
    EXPECT_EQ(finishes, 0);

    player->Play();
    voice = player->GetVoice();
    player->QueueFree();
    // QueueFree defers the deletion, so a step has to run before the voice is looked up. The
    // player pointer must not be used after this.
    Steps(1);
    EXPECT_EQ(AudioServer::Get().GetNullBackend()->Find(voice), nullptr);
}

TEST_F(PlayerTest, SilentMissingAndEmptyStreamsFinishAfterOneFrame) {
    std::string log;
    // The missing file logs a line when loaded; capturing it keeps the test's output quiet.
    SetLogCapture(&log);
    auto missing = AudioStream::Load((dir / "absent.ogg").string());
    SetLogCapture(nullptr);
    auto emptySet = std::make_shared<AudioStreamRandomizer>();
    for (std::shared_ptr<AudioStream> s :
         {missing, std::shared_ptr<AudioStream>(emptySet), std::shared_ptr<AudioStream>()}) {
        // The three cases are a file that is not there, a randomizer with no members and no stream
        // at all. Each still counts as playing until the next step, so code that waits for
        // finished is not left hanging.
        finishes = 0;
        player->SetStream(s);
        player->Play();
        EXPECT_TRUE(player->IsPlaying());
        Steps(1);
        EXPECT_EQ(finishes, 1);
    }
}

// A node that starts a player from its own processing.
class Starter : public Node {
public:
    void Process(double) override {
        // The done flag limits this to one start; without it the player would be started again
        // after its sound ended.
        if (target && !target->IsPlaying() && !done) {
            target->Play();
            done = true;
        }
    }
    AudioStreamPlayer* target = nullptr;
    bool done = false;
};

// The root's children are player, before, late and after, in that order. One player is started
// ahead of its own turn in the frame and the other behind it, yet both must show the same position
// three steps later.
TEST_F(PlayerTest, PositionDoesNotDependOnWhoIsProcessedFirst) {
    auto* before = tree.GetRoot()->Make<Starter>();
    auto* late = tree.GetRoot()->Make<AudioStreamPlayer>();
    late->SetStream(half);
    auto* after = tree.GetRoot()->Make<Starter>();
    before->target = late;   // processed before its player
    after->target = player;  // processed after its player
    Steps(3);
    EXPECT_NEAR(player->GetPlaybackPosition(), late->GetPlaybackPosition(), 1e-12);
}

TEST_F(PlayerTest, RandomizerPicksWithTheTreesSeed) {
    auto set = std::make_shared<AudioStreamRandomizer>();
    for (const char* n : {"a.wav", "b.wav", "c.wav"})
        set->streams.push_back(AudioStream::Load(audiotest::WriteWav(dir / n, 0.1)));
    player->SetStream(set);
    // Seeds the tree's generator, then records which member each of 30 plays chose. The tree is
    // not stepped here, so no sound ends in between and finishes stays 0 for the check further
    // down.
    auto picks = [&](uint64_t seed) {
        tree.GetRandom().Seed(seed);
        std::vector<AudioStream*> out;
        for (int i = 0; i < 30; ++i) {
            player->Play();
            out.push_back(player->GetPlayingStream().get());
        }
        return out;
    };
    auto first = picks(7);
    EXPECT_EQ(picks(7), first);  // the same seed replays the same sounds
    EXPECT_NE(picks(8), first);
    std::map<AudioStream*, int> counts;
    for (auto* s : first) ++counts[s];
    EXPECT_EQ(counts.size(), 3u);  // every member gets its turn
    for (auto& [s, n] : counts)
        EXPECT_TRUE(s == set->streams[0].get() || s == set->streams[1].get() || s == set->streams[2].get());
    // The pick sounds with its own length.
    player->Play();
    // 0.1 s is 6 frames, so 5 steps leave the sound running and the sixth ends it.
    Steps(5);
    EXPECT_EQ(finishes, 0);
    Steps(1);
    EXPECT_EQ(finishes, 1);
}

}  // namespace

namespace {

TEST_F(PlayerTest, SceneSetsTheStreamByPath) {
    eng::PackedScene scene;
    eng::Json j = eng::Json::parse(
        R"({"root": {"class": "AudioStreamPlayer", "name": "Sun", "props": {"volumeDb": 10}}})");
    // The path is added after parsing because the temporary directory is only known at run time.
    j["root"]["props"]["stream"] = (dir / "half.wav").string();
    scene.SetData(j);
    auto node = scene.InstantiateAs<AudioStreamPlayer>();
    ASSERT_TRUE(node);
    // Compares pointers: the scene has to get the very stream the fixture loaded, which shows that
    // loading by path goes through the cache.
    EXPECT_EQ(node->GetStream(), half);
    EXPECT_EQ(node->GetVolumeDb(), 10.0);
}

}  // namespace

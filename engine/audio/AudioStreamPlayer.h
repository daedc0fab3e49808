#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace eng {

/// Plays one stream at a time. The position advances by the frame's time at the end of every frame in
/// which the player could process (so it holds while the tree, or the player's processing mode, pauses
/// it, and the voice is paused with it): game time on the null backend, the unscaled frame time on a
/// real device. A non-looping stream emits `finished` at the end of the frame that reaches its length;
/// a silent or missing stream finishes at the end of its first frame; a looping stream never finishes.
class AudioStreamPlayer : public Node {
    ENG_CLASS(AudioStreamPlayer, Node)
public:
    AudioStreamPlayer() : AudioStreamPlayer("AudioStreamPlayer") {}
    /// A player named `name`, with room in the name for the number a crowded parent adds, so the
    /// numbered name needs no second allocation.
    explicit AudioStreamPlayer(std::string_view name) : Node(RoomyName(name)) {}
    ~AudioStreamPlayer() override;

    // Players come from the block pool: a battle starts a sound player for every shot and splash.
    static void* operator new(std::size_t bytes) { return blockpool::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { blockpool::Free(p, bytes); }

    const std::shared_ptr<AudioStream>& GetStream() const { return stream_; }
    /// A new stream stops what plays.
    void SetStream(std::shared_ptr<AudioStream> stream);
    double GetVolumeDb() const { return volumeDb_; }
    /// Applied at once to what plays, as the gain 10^(dB/20): above 0 dB is louder.
    void SetVolumeDb(double db);
    float GetGain() const;

    /// Starts the stream (a randomised set picks anew) at `fromPosition` seconds; restarts if playing.
    void Play(double fromPosition = 0.0);
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// Seconds into the sounding stream; 0 when stopped.
    double GetPlaybackPosition() const { return playing_ ? position_ : 0.0; }
    /// The stream this play sounds (a set's choice), null when stopped.
    const std::shared_ptr<AudioStream>& GetPlayingStream() const { return playing_ ? current_ : kNone; }
    /// The backend's voice, 0 when stopped (tests read it from the null backend).
    VoiceId GetVoice() const { return playing_ ? voice_ : 0; }

    Signal<> finished;

    void Process(double delta) override;

protected:
    void OnEnterTree() override;
    void OnExitTree() override;

private:
    static std::string RoomyName(std::string_view name) {
        std::string s;
        s.reserve(name.size() + 8);
        s.assign(name);
        return s;
    }
    static const std::shared_ptr<AudioStream> kNone;
    void EndOfFrame();
    void Listen();
    void StopVoice();

    std::shared_ptr<AudioStream> stream_;
    std::shared_ptr<AudioStream> current_;
    double volumeDb_ = 0.0;
    bool playing_ = false;
    bool voicePaused_ = false;
    double position_ = 0.0;
    double length_ = 0.0;
    bool loop_ = false;
    VoiceId voice_ = 0;
    AudioBackend* voiceBackend_ = nullptr;
    double frameTime_ = 0.0;
    uint64_t processedFrame_ = UINT64_MAX;
    Connection frameHook_;
};

}  // namespace eng

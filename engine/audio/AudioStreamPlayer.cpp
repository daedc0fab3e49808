#include "engine/audio/AudioStreamPlayer.h"

#include <cmath>

#include "engine/audio/AudioGain.h"
#include "engine/audio/AudioServer.h"
#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(AudioStreamPlayer, "AudioStreamPlayer") {
    c.Prop("stream", &AudioStreamPlayer::GetStream, &AudioStreamPlayer::SetStream);
    c.Prop("volumeDb", &AudioStreamPlayer::GetVolumeDb, &AudioStreamPlayer::SetVolumeDb);
    ENG_METHOD(Play, Value(0.0));
    ENG_METHOD(Stop);
    ENG_METHOD(IsPlaying);
    ENG_METHOD(GetPlaybackPosition);
    ENG_SIGNAL(finished);
}

const std::shared_ptr<AudioStream> AudioStreamPlayer::kNone;

namespace {
// A position this close to the end counts as the end, so 30 frames of 1/60 s finish a 0.5 s sound.
constexpr double kEndSlack = 1e-9;
Random& FallbackRandom() {
    static Random r;
    return r;
}
}  // namespace

AudioStreamPlayer::~AudioStreamPlayer() {
    StopVoice();
}

void AudioStreamPlayer::SetStream(std::shared_ptr<AudioStream> stream) {
    if (stream == stream_) return;
    Stop();
    stream_ = std::move(stream);
}

float AudioStreamPlayer::GetGain() const {
    return DbToGain(volumeDb_);
}

void AudioStreamPlayer::SetVolumeDb(double db) {
    volumeDb_ = db;
    if (playing_ && voiceBackend_ == &AudioServer::Get().Backend()) voiceBackend_->SetGain(voice_, GetGain());
}

void AudioStreamPlayer::StopVoice() {
    // The server may have changed backends since the voice started; the old one is gone then.
    if (voice_ && voiceBackend_ == &AudioServer::Get().Backend()) voiceBackend_->Stop(voice_);
    voice_ = 0;
    voiceBackend_ = nullptr;
}

void AudioStreamPlayer::Play(double fromPosition) {
    StopVoice();
    SceneTree* tree = GetTree() ? GetTree() : SceneTree::Current();
    current_ = stream_ ? stream_->Pick(tree ? tree->GetRandom() : FallbackRandom()) : nullptr;
    length_ = current_ ? current_->GetLength() : 0.0;
    loop_ = current_ && current_->IsLoop();
    double from = std::isfinite(fromPosition) ? std::max(0.0, fromPosition) : 0.0;
    if (loop_ && length_ > 0.0) from = std::fmod(from, length_);
    if (!loop_) from = std::min(from, length_);
    position_ = from;
    playing_ = true;
    voicePaused_ = false;
    AudioBackend& backend = AudioServer::Get().Backend();
    voice_ = backend.Start(current_ ? current_->GetData() : nullptr, from, loop_, GetGain());
    voiceBackend_ = &backend;
    Listen();
}

void AudioStreamPlayer::Stop() {
    StopVoice();
    playing_ = false;
    position_ = 0.0;
    current_.reset();
    if (SceneTree* tree = GetTree()) tree->processFrame.Disconnect(frameHook_);
    frameHook_ = {};
}

void AudioStreamPlayer::Listen() {
    SceneTree* tree = GetTree();
    if (!tree || (!frameHook_.IsNull() && tree->processFrame.IsConnected(frameHook_))) return;
    frameHook_ = tree->processFrame.Connect(this, [this] { EndOfFrame(); });
}

void AudioStreamPlayer::OnEnterTree() {
    if (playing_) Listen();
}

void AudioStreamPlayer::OnExitTree() {
    // A player out of the tree is silent, as nothing would advance or pause it.
    Stop();
}

void AudioStreamPlayer::Process(double delta) {
    // Remember the frame's time; the position moves at the end of the frame, so a play started by a
    // node processed before or after this one advances alike.
    SceneTree* tree = GetTree();
    frameTime_ = delta;
    if (tree && AudioServer::Get().Backend().IsRealTime()) {
        double scale = tree->GetTimeScale();
        frameTime_ = scale > 0.0 ? delta / scale : 0.0;
    }
    processedFrame_ = tree ? tree->GetFrame() : UINT64_MAX;
}

void AudioStreamPlayer::EndOfFrame() {
    SceneTree* tree = GetTree();
    if (!playing_ || !tree) return;
    bool running = processedFrame_ == tree->GetFrame() && CanProcess();
    bool sameBackend = voiceBackend_ == &AudioServer::Get().Backend();
    if (sameBackend && voice_) {
        if (running == voicePaused_) {
            voicePaused_ = !running;
            voiceBackend_->SetPaused(voice_, voicePaused_);
        }
        voiceBackend_->Poll(voice_);
    }
    if (!running) return;
    position_ += frameTime_;
    if (loop_) {
        if (length_ > 0.0)
            position_ = std::fmod(position_, length_);
        else
            position_ = 0.0;
        return;
    }
    if (position_ + kEndSlack < length_) return;
    Stop();
    finished.Emit();
}

}  // namespace eng

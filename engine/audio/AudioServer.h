#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend;

/// The process-wide sound service: decodes sound files and owns the backend that voices go to.
/// It starts on the null backend (nothing heard; decoding still works, on SDL's silent driver) until
/// InitSdl opens the sound device.
class AudioServer {
public:
    static AudioServer& Get();

    /// Opens the sound device through SDL_mixer and plays through it. Without a device it stays on the
    /// null backend, says so in one line and returns false. Called by the SDL window backend.
    static bool InitSdl();
    /// Back to the null backend, closing the device.
    void UseNull();
    /// Closes everything; the window backend calls it before SDL_Quit.
    void Shutdown();

    AudioBackend& Backend();
    bool IsSdl() const { return sdl_; }
    /// The null backend while it is the one in use (tests read voices through it), else null.
    NullAudioBackend* GetNullBackend();

    /// Decodes a whole sound file held in memory (WAV, OGG or MP3, told apart by content) into the
    /// mixer's format. Null with the decoder's reason in `error` when it cannot.
    std::shared_ptr<const AudioData> Decode(std::span<const uint8_t> bytes, std::string* error);

private:
    AudioServer() = default;
    bool OpenMixer(bool device, std::string* error);
    void CloseMixer();

    std::unique_ptr<AudioBackend> backend_;
    bool sdl_ = false;
    bool mixerOpen_ = false;
    bool decoderBroken_ = false;
    int rate_ = 44100;
    int channels_ = 2;
};

}  // namespace eng

#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioData.h"
#include "engine/resource/Resource.h"

namespace eng {

class Random;

/// A sound that a player can play: a decoded WAV, OGG or MP3 file, or (in subclasses) a choice of them.
/// A file that is missing or cannot be decoded gives a silent stream of length 0 and one line.
class AudioStream : public Resource {
    ENG_CLASS(AudioStream, Resource)
public:
    /// Loads by data path through a cache. A path with a sound extension (".wav", ".ogg", ".mp3") is a
    /// sound file, decoded once and shared by its looping and non-looping streams; any other path is a
    /// record (a randomised set). Never null.
    static std::shared_ptr<AudioStream> Load(const std::string& path, bool loop = false);
    /// A stream of a whole sound file held in memory (an MP3 read from disk). Never null.
    static std::shared_ptr<AudioStream> FromBytes(std::span<const uint8_t> bytes, bool loop,
                                                  const std::string& name = "(bytes)");
    /// Forgets the cache (tests).
    static void ClearCache();

    bool IsLoop() const { return loop_; }
    /// Seconds; 0 for a silent stream.
    double GetLength() const { return data_ ? data_->Length() : 0.0; }
    bool IsSilent() const { return !data_ || data_->Frames() == 0; }
    const std::shared_ptr<const AudioData>& GetData() const { return data_; }

    /// The stream to sound for one play: this one, or a randomised set's choice (null when it has none).
    virtual std::shared_ptr<AudioStream> Pick(Random& random);

private:
    static std::shared_ptr<AudioStream> Make(std::shared_ptr<const AudioData> data, bool loop);
    std::shared_ptr<const AudioData> data_;
    bool loop_ = false;
};

}  // namespace eng

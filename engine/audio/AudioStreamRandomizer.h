#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace eng {

/// A record listing several streams; each play sounds one of them, picked with the tree's random source.
/// Data: {"class": "AudioStreamRandomizer", "streams": ["Assets/Audio/a.ogg", "Assets/Audio/b.ogg"]}.
class AudioStreamRandomizer : public AudioStream {
    ENG_CLASS(AudioStreamRandomizer, AudioStream)
public:
    std::vector<std::shared_ptr<AudioStream>> streams;

    std::shared_ptr<AudioStream> Pick(Random& random) override;
};

}  // namespace eng

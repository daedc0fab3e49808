#pragma once
#include <memory>

#include "engine/core/Signal.h"
#include "engine/resource/Resource.h"
#include "engine/scene/Node.h"

namespace game {

// Stand-ins for the engine's sound stream and player node, which are still being written. They keep
// exactly the surface the audio service uses (stream, volumeDb, Play, Stop, finished), counting the
// play position in game time as a silent backend would. Replace them by the engine's types in
// AudioPlayerMember.h and delete this file once those exist.

class AudioStreamStandIn : public eng::Resource {
    ENG_CLASS(AudioStreamStandIn, eng::Resource)
public:
    double length = 1.0;
    bool loop = false;
};

class AudioPlayerStandIn : public eng::Node {
    ENG_CLASS(AudioPlayerStandIn, eng::Node)
public:
    using eng::Node::Node;

    std::shared_ptr<AudioStreamStandIn> stream;
    double volumeDb = 0.0;

    void Play(double from = 0.0);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    double GetPlaybackPosition() const { return position_; }

    eng::Signal<> finished;

    void Process(double delta) override;

private:
    bool playing_ = false;
    double position_ = 0.0;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioStream.h"
#include "engine/resource/Resource.h"

namespace game {

/// Battle music: a packaged stream, or an MP3 of the player's own in the Music folder beside the
/// executable when one of that name is there.
class BattleBGMConfig : public eng::Resource {
    ENG_CLASS(BattleBGMConfig, eng::Resource)
public:
    std::shared_ptr<eng::AudioStream> battleAudio;
    /// Base name of the MP3 file, without ".mp3".
    std::string checkFileName;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Handle.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "game/Core/AudioPlayerMember.h"

namespace game {

/// The sound service. Every sound plays through it as an AudioPlayerMember tagged with a volume
/// category; a category's volume applies to its sounds already playing. Keyed players are the ones
/// placed in its scene (played by node name) and single voices for sounds that must not pile up:
/// delete the voice under the key, then play the new one and register it there.
class AudioManager : public eng::Node {
    ENG_CLASS(AudioManager, eng::Node)
public:
    AudioManager() : eng::Node("AudioManager") {}

    /// The running game's sound service, or null before the services exist.
    static AudioManager* Instance();
    /// A category's volume v (0 to 1) plays at -50 + 60 v decibels: quiet at 0, not silent.
    static double VolumeToDb(double volume) { return -50.0 + 60.0 * volume; }

    /// Category name to volume, set in the service's scene. Only these categories are tracked.
    eng::DictPtr audioVolumDictionary = std::make_shared<eng::Dict>();
    /// Playing members by category.
    std::unordered_map<std::string, std::vector<eng::Weak<AudioPlayerMember>>> audioMemberDictionary;
    /// The keyed players (pooled entries: a splash replaces its kind's voice on every hit).
    std::unordered_map<std::string, eng::Weak<AudioPlayerMember>, std::hash<std::string>,
                       std::equal_to<std::string>,
                       eng::BlockAllocator<std::pair<const std::string, eng::Weak<AudioPlayerMember>>>>
        audioMemberCheckDictionary;

    AudioPlayerMember* AudioPlay(std::shared_ptr<eng::AudioStream> stream, const std::string& type = "",
                                 double pos = 0.0, bool once = true, bool pauseAlive = false);
    /// Frees every tracked member of every category (keyed entries to them read as absent after).
    /// Uncategorised members and the players placed in the scene play on.
    void AudioStopAll();
    void VolumSet(const std::string& type, double valum);
    /// 1.0 for a name outside the volume map.
    double VolumGet(const std::string& type) const;
    bool IsVolumeCategory(const std::string& type) const;

    void MemberCheckAdd(AudioPlayerMember* member, const std::string& key);
    bool MemberCheck(const std::string& key) const;
    AudioPlayerMember* MemberCheckGet(const std::string& key) const;
    /// Forgets the member (its category list and every key) and frees it at the end of the frame.
    void MemberDelete(AudioPlayerMember* member);
    /// Plays the member registered under key from its start.
    void AudioMemberPlay(const std::string& key = "");

protected:
    void OnReady() override;
};

}  // namespace game

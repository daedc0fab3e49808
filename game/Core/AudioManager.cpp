/*
 * Creates sound players as child nodes and keeps track of them in two maps: lists by volume
 * category and single entries by key. AudioPlay makes a member whose over signal leads to
 * MemberDelete, which drops it from both maps and frees it. The maps hold weak handles, so
 * VolumSet and MemberCheckGet go through Live to pass over members that are gone or about to go.
 */
#include "game/Core/AudioManager.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(game::AudioManager, "AudioManager") {
    ENG_PROP(audioVolumDictionary);
    // The trailing values are the defaults for the last four parameters and repeat those in the
    // header, so the two have to change together.
    ENG_METHOD(AudioPlay, "", 0.0, true, false);
    ENG_METHOD(AudioStopAll);
    ENG_METHOD(VolumSet);
    ENG_METHOD(VolumGet);
    ENG_METHOD(MemberCheckAdd);
    ENG_METHOD(MemberCheck);
    ENG_METHOD(MemberCheckGet);
    ENG_METHOD(MemberDelete);
    ENG_METHOD(AudioMemberPlay, "");
}

namespace {
// A member queued for freeing is as good as gone: it must not be handed out or counted as playing.
AudioPlayerMember* Live(const eng::Weak<AudioPlayerMember>& w) {
    AudioPlayerMember* m = w.Get();
    return m && !m->IsQueuedForDeletion() ? m : nullptr;
}
}  // namespace

AudioManager* AudioManager::Instance() {
    eng::SceneTree* tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<AudioManager>("AudioManager") : nullptr;
}

void AudioManager::OnReady() {
    audioMemberDictionary.clear();
    if (!audioVolumDictionary) audioVolumDictionary = std::make_shared<eng::Dict>();
    for (auto& [category, volume] : *audioVolumDictionary) audioMemberDictionary[category];
    for (auto& child : Children())
        if (auto* placed = dynamic_cast<AudioPlayerMember*>(child.get())) {
            // Placed players get a key but join no category list, so a volume change reaches them
            // through their own Process and not through VolumSet.
            placed->SetManager(this);
            MemberCheckAdd(placed, placed->GetName());
        }
}

bool AudioManager::IsVolumeCategory(const std::string& type) const {
    return audioVolumDictionary && audioVolumDictionary->Has(type);
}

double AudioManager::VolumGet(const std::string& type) const {
    const eng::Value* v = audioVolumDictionary ? audioVolumDictionary->Find(type) : nullptr;
    return v ? v->AsReal(1.0) : 1.0;
}

void AudioManager::VolumSet(const std::string& type, double valum) {
    eng::Value* v = audioVolumDictionary ? audioVolumDictionary->Find(type) : nullptr;
    // An unknown category is ignored, not added, so this call cannot make a new category tracked.
    if (!v) return;
    // The options sliders give 0 to 1; anything beyond would only be louder than designed.
    *v = std::clamp(valum, 0.0, 1.0);
    // Heard at once, even by members that the pause keeps from their own per-frame update.
    if (auto it = audioMemberDictionary.find(type); it != audioMemberDictionary.end())
        for (auto& w : it->second)
            if (AudioPlayerMember* m = Live(w)) m->ApplyVolume();
}

AudioPlayerMember* AudioManager::AudioPlay(std::shared_ptr<eng::AudioStream> stream, const std::string& type,
                                           double pos, bool once, bool pauseAlive) {
    auto made = std::make_unique<AudioPlayerMember>();
    // Set before AddChild, because OnReady reads it to decide whether the end of the sound frees
    // the member.
    made->once = once;
    made->SetProcessMode(pauseAlive ? eng::ProcessMode::Always : eng::ProcessMode::Pausable);
    AudioPlayerMember* member = AddChild(std::move(made));
    member->SetStream(std::move(stream));
    member->type = type;
    member->SetManager(this);
    member->Play(pos);
    member->over.Connect(this, [this](AudioPlayerMember* m) { MemberDelete(m); });
    if (IsVolumeCategory(type)) {
        // Needs the type and manager set above; without it the volume would wait for the member's
        // first Process.
        member->ApplyVolume();
        audioMemberDictionary[type].emplace_back(member);
    }
    return member;
}

void AudioManager::AudioStopAll() {
    for (auto& [category, members] : audioMemberDictionary) {
        // Members are queued directly, without emitting over, so MemberDelete does not run and
        // change the lists during this loop.
        for (auto& w : members)
            if (AudioPlayerMember* m = w.Get()) m->QueueFree();
        members.clear();
    }
}

void AudioManager::MemberCheckAdd(AudioPlayerMember* member, const std::string& key) {
    // A key already in use is pointed at the new member; the former one is neither stopped nor
    // freed.
    audioMemberCheckDictionary[key] = member;
}

bool AudioManager::MemberCheck(const std::string& key) const {
    return MemberCheckGet(key) != nullptr;
}

AudioPlayerMember* AudioManager::MemberCheckGet(const std::string& key) const {
    auto it = audioMemberCheckDictionary.find(key);
    return it == audioMemberCheckDictionary.end() ? nullptr : Live(it->second);
}

void AudioManager::MemberDelete(AudioPlayerMember* member) {
    if (!member) return;
    // The list is found by the member's present type, so a type changed after AudioPlay would
    // leave the old entry behind.
    if (auto it = audioMemberDictionary.find(member->type); it != audioMemberDictionary.end())
        std::erase_if(it->second,
                      [member](const eng::Weak<AudioPlayerMember>& w) { return w.Get() == member; });
    // A member does not know its keys and may have several, so the whole map is scanned.
    std::erase_if(audioMemberCheckDictionary,
                  [member](const auto& entry) { return entry.second.Get() == member; });
    member->QueueFree();
}

void AudioManager::AudioMemberPlay(const std::string& key) {
    if (AudioPlayerMember* m = MemberCheckGet(key)) m->Play(0.0);
}

}  // namespace game

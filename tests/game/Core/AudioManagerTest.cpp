/*
 * Drives the AudioManager service through a tree stepped by hand and checks the sounds it keeps by
 * category and by key. The Audio fixture builds the service from its test scene and makes the tree
 * current, which lets the armour tests hit a CharacterInstance that was never handed the service.
 * Tests that follow a sound past its end hold it by Weak reference and step the tree before they
 * check that it is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Resource/Character/ZombieConfig.h"
#include "game/Script/Character/CharacterInstance.h"
#include "tests/game/support/TestDataRoot.h"
#include "tests/game/support/TestSound.h"

using namespace game;
using eng::Weak;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Audio : public gametest::TestDataRoot {
protected:
    // The tree takes ownership of the service, so audio is a borrowed pointer that is valid until
    // TearDown resets the tree.
    void SetUp() override {
        TestDataRoot::SetUp();
        tree = std::make_unique<eng::SceneTree>();
        auto service =
            eng::ResourceLoader::LoadScene("game/Core/AudioManagerTest")->InstantiateAs<AudioManager>();
        // A scene that does not give an AudioManager stops the set-up here, before a null service
        // reaches the tree.
        ASSERT_TRUE(service) << log;
        audio = tree->AddService(std::move(service));
        eng::SceneTree::SetCurrent(tree.get());
    }
    void TearDown() override {
        tree.reset();
        TestDataRoot::TearDown();
    }
    static std::shared_ptr<eng::AudioStream> Stream(double length, bool loop = false) {
        return gametest::ToneStream(length, loop);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) tree->Step(kFrame);
    }
    // Members the service made for sounds, not the players placed in its scene.
    size_t PlayedMembers() const {
        size_t n = 0;
        // A member queued for deletion remains a child until the frame ends, so it is left out by
        // its flag.
        for (auto& c : audio->Children())
            if (c->GetName() != "Sun" && c->GetName() != "Frozen" && !c->IsQueuedForDeletion()) ++n;
        return n;
    }

    std::unique_ptr<eng::SceneTree> tree;
    AudioManager* audio = nullptr;
};

TEST_F(Audio, ServiceIsFoundByNameAndRegistersItsPlacedPlayers) {
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_TRUE(audio->MemberCheck("Sun"));
    EXPECT_TRUE(audio->MemberCheck("Frozen"));
    EXPECT_EQ(audio->audioMemberDictionary.size(), 2u);
    EXPECT_DOUBLE_EQ(audio->VolumGet("Music"), 1.0);
}

TEST_F(Audio, CategoryVolumeReachesPlayingSoundsWithinAFrame) {
    AudioPlayerMember* sfx = audio->AudioPlay(Stream(10), "Sfx");
    AudioPlayerMember* music = audio->AudioPlay(Stream(10, true), "Music");
    AudioPlayerMember* other = audio->AudioPlay(Stream(10), "Voice");
    other->SetVolumeDb(-3.0);
    EXPECT_DOUBLE_EQ(sfx->GetVolumeDb(), 10.0);

    audio->VolumSet("Sfx", 0.25);
    audio->VolumSet("Music", 0.5);
    Frames(1);
    EXPECT_DOUBLE_EQ(sfx->GetVolumeDb(), -35.0);
    EXPECT_DOUBLE_EQ(music->GetVolumeDb(), -20.0);
    EXPECT_DOUBLE_EQ(other->GetVolumeDb(), -3.0);

    audio->VolumSet("Sfx", 0.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(sfx->GetVolumeDb(), -50.0);
    // Volume 0 makes the sound quiet but does not stop it.
    EXPECT_TRUE(sfx->IsPlaying());
}

// An unknown category reads as full volume and a set on it is dropped, so callers need not test
// the name first. For a known one, 4.0 reads back as the upper bound, 1.0.
TEST_F(Audio, OnlyCategoriesOfTheVolumeMapHaveAVolume) {
    EXPECT_DOUBLE_EQ(audio->VolumGet("Voice"), 1.0);
    audio->VolumSet("Voice", 0.3);
    EXPECT_DOUBLE_EQ(audio->VolumGet("Voice"), 1.0);
    EXPECT_FALSE(audio->IsVolumeCategory("Voice"));
    audio->VolumSet("Sfx", 4.0);
    EXPECT_DOUBLE_EQ(audio->VolumGet("Sfx"), 1.0);
}

TEST_F(Audio, OnceMemberIsForgottenAndFreedWhenItEnds) {
    Weak<AudioPlayerMember> shot = audio->AudioPlay(Stream(0.05), "Sfx");
    audio->MemberCheckAdd(shot.Get(), "Splash");
    int overs = 0;
    shot->over.Connect([&](AudioPlayerMember*) { ++overs; });
    // The false makes this member outlive its sound: it stops, but stays in its category list,
    // while shot is freed. 0.05 seconds are three frames, so the five below are enough to end
    // both.
    AudioPlayerMember* kept = audio->AudioPlay(Stream(0.05), "Sfx", 0.0, false);
    Frames(5);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(shot);
    EXPECT_FALSE(audio->MemberCheck("Splash"));
    ASSERT_EQ(audio->audioMemberDictionary["Sfx"].size(), 1u);
    EXPECT_EQ(audio->audioMemberDictionary["Sfx"][0].Get(), kept);
    EXPECT_FALSE(kept->IsPlaying());
}

TEST_F(Audio, StopAllFreesTrackedSoundsOnly) {
    AudioPlayerMember* music = audio->AudioPlay(Stream(10, true), "Music", 0.0, false, true);
    audio->MemberCheckAdd(music, "Menu");
    Weak<AudioPlayerMember> sfx = audio->AudioPlay(Stream(10), "Sfx");
    Weak<AudioPlayerMember> voice = audio->AudioPlay(Stream(10), "Voice");
    audio->AudioMemberPlay("Sun");
    Weak<AudioPlayerMember> musicRef = music;

    // Goes by the category lists, not by the keys: the keyed Music member is stopped, while the
    // placed Sun, which has a key too, and Voice, which is in no category, play on.
    audio->AudioStopAll();
    EXPECT_FALSE(audio->MemberCheck("Menu"));
    EXPECT_EQ(audio->MemberCheckGet("Menu"), nullptr);
    // Keys are gone as soon as the call returns; the members are looked at after a step, when
    // queued nodes are freed.
    Frames(1);
    EXPECT_FALSE(musicRef);
    EXPECT_FALSE(sfx);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->IsPlaying());
    ASSERT_TRUE(audio->MemberCheck("Sun"));
    EXPECT_TRUE(audio->MemberCheckGet("Sun")->IsPlaying());
    EXPECT_TRUE(audio->audioMemberDictionary["Music"].empty());
    EXPECT_TRUE(audio->audioMemberDictionary["Sfx"].empty());
}

TEST_F(Audio, PauseAliveSoundPlaysOnWhileTheTreeIsPaused) {
    AudioPlayerMember* menu = audio->AudioPlay(Stream(10, true), "Music", 0.0, false, true);
    AudioPlayerMember* battle = audio->AudioPlay(Stream(10, true), "Music");
    Frames(1);
    double menuAt = menu->GetPlaybackPosition();
    double battleAt = battle->GetPlaybackPosition();
    tree->SetPaused(true);
    Frames(30);
    // Thirty frames of 1/60 add half a second, and the tolerance covers the rounding of thirty
    // additions. The battle sound must not have moved at all.
    EXPECT_NEAR(menu->GetPlaybackPosition(), menuAt + 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(battle->GetPlaybackPosition(), battleAt);
    tree->SetPaused(false);
    Frames(30);
    EXPECT_NEAR(battle->GetPlaybackPosition(), battleAt + 0.5, 1e-9);
}

TEST_F(Audio, KeyedPlayersAndDeletionUnderEveryKey) {
    AudioPlayerMember* sun = audio->MemberCheckGet("Sun");
    audio->AudioMemberPlay("Sun");
    Frames(40);  // longer than the sound: a placed player is kept
    EXPECT_FALSE(sun->IsPlaying());
    audio->AudioMemberPlay("Sun");
    EXPECT_TRUE(sun->IsPlaying());
    EXPECT_DOUBLE_EQ(sun->GetPlaybackPosition(), 0.0);
    // An unknown key is ignored; the call has no result to check, so the test shows only that it
    // returns.
    audio->AudioMemberPlay("Missing");

    AudioPlayerMember* m = audio->AudioPlay(Stream(10), "Sfx");
    audio->MemberCheckAdd(m, "A");
    audio->MemberCheckAdd(m, "B");
    // One call clears both keys of the member and its category entry. Null is accepted too, which
    // the table of armour hits relies on for its silent cases.
    audio->MemberDelete(m);
    audio->MemberDelete(nullptr);
    EXPECT_FALSE(audio->MemberCheck("A"));
    EXPECT_FALSE(audio->MemberCheck("B"));
    EXPECT_TRUE(audio->audioMemberDictionary["Sfx"].empty());
}

TEST_F(Audio, DestroyedMemberIsForgotten) {
    Weak<AudioPlayerMember> music = audio->AudioPlay(Stream(10, true), "Music", 0.0, false);
    audio->MemberCheckAdd(music.Get(), "Battle");
    int overs = 0;
    music->over.Connect([&](AudioPlayerMember*) { ++overs; });
    // Destroy emits over and drops the key and the category entry at once, yet the node can be
    // read until the next step frees it.
    music->Destroy();
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(audio->MemberCheck("Battle"));
    EXPECT_TRUE(audio->audioMemberDictionary["Music"].empty());
    Frames(1);
    EXPECT_FALSE(music);
}

// Armour hit sounds: one voice per piece name, only for direct hits that allow sound.
class ArmourHitSound : public Audio {
protected:
    // Builds a character whose config carries one piece of armour with a one-second hit sound. It
    // is in no tree, so Init is called by hand, and the caller owns it.
    std::unique_ptr<CharacterInstance> Wearing(const char* piece) {
        auto armour = std::make_shared<ArmorConfig>();
        armour->name = piece;
        armour->hitAudioStream = Stream(1.0);
        auto config = std::make_shared<ZombieConfig>();
        config->armorlist.push_back(armour);
        auto inst = std::make_unique<CharacterInstance>();
        inst->Init(config);
        return inst;
    }
};

TEST_F(ArmourHitSound, TwoPiecesOfOneNameLeaveTheLaterVoice) {
    auto first = Wearing("Cone");
    auto second = Wearing("Cone");
    first->HpDecrease(20);
    // Held weakly, because the hit on the second piece of this name frees the member and gives the
    // key to a new one.
    Weak<AudioPlayerMember> firstVoice = audio->MemberCheckGet("Cone");
    second->HpDecrease(20);
    AudioPlayerMember* secondVoice = audio->MemberCheckGet("Cone");
    Frames(1);
    EXPECT_FALSE(firstVoice);
    EXPECT_EQ(audio->MemberCheckGet("Cone"), secondVoice);
    EXPECT_EQ(PlayedMembers(), 1u);
    EXPECT_DOUBLE_EQ(secondVoice->GetVolumeDb(), 10.0);
    EXPECT_EQ(secondVoice->type, "Sfx");
}

TEST_F(ArmourHitSound, OnlyDirectAudibleHitsThatReachThePieceSound) {
    struct Case {
        const char* what;
        double num;
        bool isAoe;
        bool hitAudioPlay;
        bool nearDie;
        bool sounds;
    };
    // Each silent case differs from the direct hit in a single field, so a failure points at one
    // condition.
    for (Case c :
         {Case{"direct hit", 20, false, true, false, true}, Case{"splash", 20, true, true, false, false},
          Case{"bite", 20, false, false, false, false}, Case{"near death", 20, false, true, true, false},
          Case{"zero hit", 0, false, true, false, false}}) {
        auto inst = Wearing("Bucket");
        inst->nearDie = c.nearDie;
        inst->HpDecrease(c.num, nullptr, c.isAoe, c.hitAudioPlay);
        EXPECT_EQ(audio->MemberCheck("Bucket"), c.sounds) << c.what;
        // The key outlives the character of this turn, so the sound is removed before the next
        // case looks for it.
        audio->MemberDelete(audio->MemberCheckGet("Bucket"));
    }
}

TEST_F(ArmourHitSound, ArmorClearBreaksPiecesSilently) {
    auto inst = Wearing("Bucket");
    inst->ArmorClear();
    EXPECT_TRUE(inst->armorList.empty());
    EXPECT_FALSE(audio->MemberCheck("Bucket"));
    // Counting members also catches a sound that was played without a key.
    EXPECT_EQ(PlayedMembers(), 0u);
}

}  // namespace

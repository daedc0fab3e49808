#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Task.h"

namespace eng {
class AnimationPlayer;
class AudioStream;
class Random;
class Camera2D;
class Label;
class Timer;
}  // namespace eng

namespace game {

class AudioPlayerMember;
class BattleBGMConfig;
class BattleCharacter;
class BattleManager;
class BattleManagerControl;
class FlagMeter;
class LevelConfig;
class SpawnConfig;

/// Runs a level from its set-up to its last wave: the level's limits, name, flag meter and events,
/// the opening (zombie preview, camera pan, "ReadySetPlant", music), then the small rounds, each
/// buying zombies by weight from a pool of points on a timer that a clear field cuts short, and
/// last-stand mode, which replays the opening after every huge wave. A child of the battle control,
/// which places what it creates: a slot of `characterAdd` adopts the character it is handed (one
/// left without a parent is freed).
class LevelControl : public eng::Node2D {
    ENG_CLASS(LevelControl, eng::Node2D)
public:
    static constexpr const char* kChooseSeedsMusic = "Assets/Audio/BGM/ChooseYourSeeds.ogg";
    static constexpr const char* kDefaultBattleMusic = "Assets/Audio/BGM/FireModeBGM.ogg";
    static constexpr const char* kReadySetPlantSound = "Assets/Audio/Effect/GUI/BattleWord/ReadySetPlant.ogg";
    static constexpr const char* kFirstRoundSound =
        "Assets/Audio/Effect/GUI/BattleWord/ZombieCommingFirst.ogg";
    static constexpr const char* kHugeWaveSound = "Assets/Audio/Effect/GUI/BattleWord/ZombieComming.ogg";
    static constexpr const char* kBungiScene =
        "Prefab/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie";
    static constexpr const char* kHouseSuffix = "的房子";
    static constexpr double kLawnCameraX = 510.0;
    static constexpr double kStreetCameraX = 890.0;
    static constexpr double kSpawnX = 1100.0;
    static constexpr double kLevelNameRoundX = 544.0;

    LevelControl() : eng::Node2D("LevelControl") {}

    std::shared_ptr<LevelConfig> config;
    std::shared_ptr<BattleBGMConfig> bgm;
    /// The big round whose small round spawns next; the big-round count once the final wave is out.
    int bigRoundNow = 0;
    /// The small round, within that big round, that spawns next.
    int smallRoundNow = 0;
    /// What a round does not spend carries over.
    int point = 0;
    /// The first small round has spawned; until then every opening is a first run.
    bool firstRoundSpawn = false;
    /// The huge-wave warning has been given for the coming round.
    bool isBigRound = false;
    /// Last-stand mode: a huge wave is out; the next clear field pays out and replays the opening.
    bool bigRoundSpawnEnd = false;
    /// The final wave is out: the win check runs.
    bool finalCheck = false;
    bool arwardCreate = false;
    eng::Vec2 awardCreatePos;
    /// The music playing: the seed-choosing tune, then the battle music.
    eng::Weak<AudioPlayerMember> bgmPlayer;

    // Parts of the battle screen, set in the scene.
    eng::Weak<eng::Camera2D> camera;
    eng::Weak<eng::Label> playerNameLabel;
    eng::Weak<eng::Label> levelNameLabel;
    eng::Weak<FlagMeter> flagMeter;
    eng::Weak<eng::Node2D> zombiePreviewNode;
    /// Plays "ReadySetPlant".
    eng::Weak<eng::AnimationPlayer> animationPlayer;
    /// Plays "HugeWaveTips" and "FinalWaveTips".
    eng::Weak<eng::AnimationPlayer> tipsAnimationPlayer;
    eng::Weak<eng::Timer> nextRoundTimer;
    eng::Weak<eng::Timer> hugWaveTimer;

    /// The first opening has ended.
    eng::Signal<> battleStart;
    /// The first small round is about to spawn.
    eng::Signal<> firstRound;
    /// A wave character to place at `pos`; the slot adopts it.
    eng::Signal<BattleCharacter*, eng::Vec2> characterAdd;

    /// Set-up, once: returns at the opening's first wait.
    void Init(const std::shared_ptr<LevelConfig>& level, const std::shared_ptr<BattleBGMConfig>& music);
    void EventExcute();
    /// Spawns the coming small round and arms the wait for the next.
    void NextRound();
    /// The huge-wave warning.
    void HugeWave();
    /// End of frame: a clear field cuts the wait, or (last stand) pays out and replays the opening.
    void TargetEmptyCheck();
    /// A burst of suns at the centre of the view, `once` each (-1: num within [25, 200]).
    void CreateSun(double num, double once = -1.0);

    void ZombiePreviewCreate();
    void ZombiePreviewDelete();
    void SpawnCharater(int bigRoundId, int smallRoundId);
    void WeightCharacterPick(const std::vector<std::shared_ptr<SpawnConfig>>& spawn);
    void ShowHugeWaveTips();
    void ShowFinalWaveTips();

    /// The lane of the next bought zombie without a fixed lane, from this round's counts per lane.
    static int BalancedLane(const std::vector<int>& counts, eng::Random& random);

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Task LevelBegin();
    eng::Task PreviewIdle();
    eng::Task TombstoneRise(std::vector<std::shared_ptr<SpawnConfig>> candidates);
    /// The music of the battle: the player's MP3, else the record's stream, else the default.
    std::shared_ptr<eng::AudioStream> BattleMusic() const;
    AudioPlayerMember* PlayMusic(std::shared_ptr<eng::AudioStream> stream);
    void PlaySound(const char* path);
    /// The bought entry is placed, carried down by a drop carrier when that option is on.
    void Place(const SpawnConfig& entry, int lane, eng::Vec2 pos);
    BattleCharacter* Emit(const SpawnConfig& entry, eng::Vec2 gridPos, eng::Vec2 pos);
    void BungiPut(BattleCharacter* zombie);
    eng::Vec2 ViewCentre() const;
    int BigRoundCount() const;
    int SmallRoundCount(int bigRound) const;
    /// The drawable candidates: the round's entries, then the spawns level events added.
    std::vector<std::shared_ptr<SpawnConfig>> Candidates(
        const std::vector<std::shared_ptr<SpawnConfig>>& spawn) const;
    BattleManager* Battle() const;
    BattleManagerControl* Control() const;

    eng::Random& Rng() const;
    std::vector<std::vector<const SpawnConfig*>> lanes_;
    /// The end-of-frame check's list, kept so the check allocates nothing.
    std::vector<BattleCharacter*> targetScratch_;
};

}  // namespace game

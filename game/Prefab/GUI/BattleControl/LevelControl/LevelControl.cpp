#include "game/Prefab/GUI/BattleControl/LevelControl/LevelControl.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/core/ValueConv.h"
#include "engine/gui/Label.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Core/TutorialManager.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeter.h"
#include "game/Resource/Battle/BattleBGMConfig.h"
#include "game/Resource/Battle/LevelConfig.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Resource/Battle/SpawnConfig.h"
#include "game/Script/Character/BattleCharacter.h"
#include "game/Script/Character/BattleTombstone.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::LevelControl, "LevelControl") {
    ENG_PROP(bigRoundNow);
    ENG_PROP(smallRoundNow);
    ENG_PROP(point);
    ENG_PROP(firstRoundSpawn);
    ENG_PROP(isBigRound);
    ENG_PROP(bigRoundSpawnEnd);
    ENG_PROP(finalCheck);
    ENG_PROP(arwardCreate);
    ENG_PROP(awardCreatePos);
    ENG_PROP(camera);
    ENG_PROP(playerNameLabel);
    ENG_PROP(levelNameLabel);
    ENG_PROP(flagMeter);
    ENG_PROP(zombiePreviewNode);
    ENG_PROP(animationPlayer);
    ENG_PROP(tipsAnimationPlayer);
    ENG_PROP(nextRoundTimer);
    ENG_PROP(hugWaveTimer);
    ENG_METHOD(NextRound);
    ENG_METHOD(HugeWave);
    ENG_METHOD(TargetEmptyCheck);
    ENG_METHOD(CreateSun, -1.0);
    ENG_METHOD(ZombiePreviewCreate);
    ENG_METHOD(ZombiePreviewDelete);
    ENG_METHOD(ShowHugeWaveTips);
    ENG_METHOD(ShowFinalWaveTips);
    ENG_SIGNAL(battleStart);
    ENG_SIGNAL(firstRound);
    ENG_SIGNAL(characterAdd);
}

namespace {

constexpr double kPanTime = 1.5;

/// Lanes of a level: its background's rows, or the default lawn's without one.
int LaneCount(const LevelConfig* level) {
    if (level && level->background) return std::max(1, level->background->Rows());
    return BackgroundConfig{}.Rows();
}

int64_t Floor(double v) {
    return static_cast<int64_t>(std::floor(v));
}

}  // namespace

BattleManager* LevelControl::Battle() const {
    return BattleManager::Find(GetTree());
}

BattleManagerControl* LevelControl::Control() const {
    BattleManager* battle = Battle();
    return battle ? battle->GetBattleControl() : nullptr;
}

eng::Random& LevelControl::Rng() const {
    return GetTree()->GetRandom();
}

int LevelControl::BigRoundCount() const {
    return config ? static_cast<int>(config->bigRound.size()) : 0;
}

int LevelControl::SmallRoundCount(int bigRound) const {
    if (!config || bigRound < 0 || bigRound >= BigRoundCount()) return 0;
    const auto& big = config->bigRound[static_cast<size_t>(bigRound)];
    return big ? static_cast<int>(big->smallRound.size()) : 0;
}

void LevelControl::OnReady() {
    bgmPlayer = PlayMusic(eng::AudioStream::Load(kChooseSeedsMusic, true));
    if (eng::Timer* timer = nextRoundTimer.Get()) timer->timeout.Connect(this, [this] { NextRound(); });
    if (eng::Timer* timer = hugWaveTimer.Get()) timer->timeout.Connect(this, [this] { HugeWave(); });
    if (eng::Label* label = playerNameLabel.Get()) {
        GameSaveManager* save = GameSaveManager::Find(GetTree());
        label->SetText((save ? save->GetUser() : std::string()) + kHouseSuffix);
    }
}

AudioPlayerMember* LevelControl::PlayMusic(std::shared_ptr<eng::AudioStream> stream) {
    AudioManager* audio = AudioManager::Instance();
    return audio && stream ? audio->AudioPlay(std::move(stream), "Music", 0.0, false) : nullptr;
}

void LevelControl::PlaySound(const char* path) {
    if (AudioManager* audio = AudioManager::Instance()) audio->AudioPlay(eng::AudioStream::Load(path), "Sfx");
}

void LevelControl::Init(const std::shared_ptr<LevelConfig>& level,
                        const std::shared_ptr<BattleBGMConfig>& music) {
    config = level;
    bgm = music;
    BattleManager* battle = Battle();
    if (config && battle) {
        battle->sunAutomaticCollect = config->sunAutomaticCollect;
        // Copies, so what the battle changes stays out of the level's own records.
        for (const auto& limit : config->limit)
            if (limit) battle->limit.push_back(limit->Copy());
    }
    if (eng::Label* label = levelNameLabel.Get()) label->SetText(config ? config->name : std::string());
    if (FlagMeter* meter = flagMeter.Get()) meter->Init(config);
    EventExcute();
    StartTask(LevelBegin());
}

void LevelControl::EventExcute() {
    BattleManager* battle = Battle();
    if (config)
        config->ExecuteStartEvents(battle ? battle->debuff
                                          : std::vector<std::shared_ptr<LevelDebuffConfig>>{});
}

eng::Task LevelControl::LevelBegin() {
    const bool first = !firstRoundSpawn;
    if (BattleManager* battle = Battle()) battle->battleStart = false;
    if (BattleManagerControl* control = Control()) control->SpeedUpClear();
    GetTree()->SetTimeScale(1.0);
    if (first) {
        if (eng::Label* label = playerNameLabel.Get()) label->Show();
        if (FlagMeter* meter = flagMeter.Get()) meter->Hide();
    }
    if (BattleManager* battle = Battle()) battle->PauseCharacter();
    ZombiePreviewCreate();

    co_await eng::Wait(1.5);
    if (eng::Label* label = playerNameLabel.Get()) label->Hide();
    if (eng::Camera2D* cam = camera.Get()) {
        auto pan = CreateTween();
        pan->TweenProperty(cam, "position", eng::Vec2(kStreetCameraX, cam->position.y), kPanTime)
            .SetTrans(eng::Trans::Quad)
            .SetEase(eng::Ease::InOut);
        co_await eng::WaitTween(pan);
    }
    co_await eng::Wait(first ? 1.5 : 2.5);
    if (eng::Camera2D* cam = camera.Get()) {
        auto pan = CreateTween();
        pan->TweenProperty(cam, "position", eng::Vec2(kLawnCameraX, cam->position.y), kPanTime)
            .SetTrans(eng::Trans::Quad)
            .SetEase(eng::Ease::InOut);
        co_await eng::WaitTween(pan);
    }
    co_await eng::Wait(0.5);
    if (first) {
        if (AudioPlayerMember* music = bgmPlayer.Get()) music->Destroy();
        PlaySound(kReadySetPlantSound);
        if (eng::AnimationPlayer* player = animationPlayer.Get()) player->Play("ReadySetPlant");
        co_await eng::Wait(2.0);
    }
    if (BattleManager* battle = Battle()) battle->battleStart = true;
    ZombiePreviewDelete();
    if (BattleManager* battle = Battle()) battle->ResumeCharacter();
    if (first) {
        bgmPlayer = PlayMusic(BattleMusic());
        battleStart.Emit();
    }
    BattleManager* battle = Battle();
    TutorialManager* tutorial = TutorialManager::Find(GetTree());
    if (battle && tutorial && battle->currentBattleConfig && battle->currentBattleConfig->tutorial) {
        // Entered by name until the tutorial runner has its entry.
        const eng::Value args[] = {
            eng::ValueConv<std::shared_ptr<TutorialConfig>>::To(battle->currentBattleConfig->tutorial)};
        tutorial->CallIfPresent("TutorialEnter", args);
    }
    if (config && config->protalUse)
        if (BattleManagerControl* control = Control())
            control->PortalInit(config->protalNum, config->protalChangeTime, config->protalLimitRow);
    while (tutorial && tutorial->currentTutoroal) {
        co_await eng::WaitSignal(tutorial->tutorialFinish);
        tutorial = TutorialManager::Find(GetTree());
    }
    if (eng::Timer* timer = nextRoundTimer.Get()) timer->Start(config ? config->startRoundTime : 24.0);
}

std::shared_ptr<eng::AudioStream> LevelControl::BattleMusic() const {
    if (!bgm) return eng::AudioStream::Load(kDefaultBattleMusic, true);
    Global* global = Global::Find(GetTree());
    if (global && !bgm->checkFileName.empty()) {
        std::filesystem::path file =
            std::filesystem::path(global->gamePath) / "Music" / (bgm->checkFileName + ".mp3");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            if (auto stream = global->LoadMP3(file.string(), true)) return stream;
    }
    if (bgm->battleAudio) {
        // The record's stream plays once; music loops.
        const std::string& path = bgm->battleAudio->GetPath();
        return path.empty() ? bgm->battleAudio : eng::AudioStream::Load(path, true);
    }
    return eng::AudioStream::Load(kDefaultBattleMusic, true);
}

void LevelControl::ZombiePreviewCreate() {
    eng::Node2D* parent = zombiePreviewNode.Get();
    BattleManager* battle = Battle();
    if (!parent || !config) return;
    std::vector<std::pair<std::string, std::shared_ptr<eng::PackedScene>>> kinds;
    auto gather = [&](const std::vector<std::shared_ptr<SpawnConfig>>& list) {
        for (const auto& entry : list) {
            if (!entry) continue;
            bool seen = std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) {
                return kind.first == entry->characterSpawnName;
            });
            if (seen) continue;
            eng::LogDebug("LevelControl: preview " + entry->characterSpawnName);
            kinds.emplace_back(entry->characterSpawnName, entry->GetSpawnScene());
        }
    };
    auto gatherBig = [&](int b) {
        if (b < 0 || b >= BigRoundCount() || !config->bigRound[static_cast<size_t>(b)]) return;
        for (const auto& small : config->bigRound[static_cast<size_t>(b)]->smallRound)
            if (small) gather(small->spawn);
    };
    if (battle && battle->laughLastFightMode)
        gatherBig(bigRoundNow);
    else
        for (int b = 0; b < BigRoundCount(); ++b) gatherBig(b);
    if (battle) gather(battle->addSpawn);
    // No kind at all: nothing to preview.
    if (kinds.empty()) return;
    std::vector<size_t> shown;
    for (size_t i = 0; i < kinds.size(); ++i) shown.push_back(i);
    for (size_t i = kinds.size(); i < 4; ++i)
        shown.push_back(static_cast<size_t>(Rng().RandiRange(0, static_cast<int64_t>(kinds.size()) - 1)));
    for (size_t i : shown) {
        if (!kinds[i].second) continue;
        auto preview = kinds[i].second->Instantiate();
        if (!preview) continue;
        if (preview->IsNode2D())
            static_cast<eng::Node2D*>(preview.get())->position = {Rng().RandfRange(1150.0, 1320.0),
                                                                  Rng().RandfRange(160.0, 530.0)};
        parent->AddChild(std::move(preview));
    }
    StartTask(PreviewIdle());
}

eng::Task LevelControl::PreviewIdle() {
    co_await eng::Wait(0.5);
    if (eng::Node2D* parent = zombiePreviewNode.Get())
        for (const auto& child : parent->Children())
            if (auto* zombie = dynamic_cast<BattleZombie*>(child.get())) zombie->Idle();
}

void LevelControl::ZombiePreviewDelete() {
    if (eng::Node2D* parent = zombiePreviewNode.Get())
        for (const auto& child : parent->Children()) child->QueueFree();
}

void LevelControl::NextRound() {
    if (!firstRoundSpawn) {
        firstRound.Emit();
        PlaySound(kFirstRoundSound);
        if (eng::Label* label = levelNameLabel.Get()) label->position.x = kLevelNameRoundX;
        if (FlagMeter* meter = flagMeter.Get()) meter->Show();
        firstRoundSpawn = true;
    }
    const int bigCount = BigRoundCount();
    if (bigRoundNow >= bigCount) return;
    SpawnCharater(bigRoundNow, smallRoundNow);
    eng::Timer* next = nextRoundTimer.Get();
    eng::Timer* huge = hugWaveTimer.Get();
    if (next) next->Stop();
    if (smallRoundNow < SmallRoundCount(bigRoundNow) - 1) {
        ++smallRoundNow;
    } else {
        PlaySound(kHugeWaveSound);
        ++bigRoundNow;
        if (FlagMeter* meter = flagMeter.Get()) meter->FlagUp(bigRoundNow);
        smallRoundNow = 0;
    }
    BattleManager* battle = Battle();
    const bool lastStandHold = battle && battle->laughLastFightMode && isBigRound;
    if (!lastStandHold && bigRoundNow < bigCount) {
        const BigRoundConfig& big = *config->bigRound[static_cast<size_t>(bigRoundNow)];
        if (smallRoundNow + 1 >= SmallRoundCount(bigRoundNow)) {
            if (next) next->Start(big.maxTime);
            if (huge) huge->Start(big.maxTime - big.minTime);
        } else if (next) {
            next->Start(big.smallRound[static_cast<size_t>(smallRoundNow)]->maxTime);
        }
    }
    if (FlagMeter* meter = flagMeter.Get()) meter->SetProgress(bigRoundNow, smallRoundNow);
    if (bigRoundNow == bigCount) {
        ShowFinalWaveTips();
        finalCheck = true;
    }
    if (lastStandHold) {
        bigRoundSpawnEnd = true;
        isBigRound = false;
        return;
    }
    isBigRound = false;
}

void LevelControl::HugeWave() {
    ShowHugeWaveTips();
    isBigRound = true;
}

void LevelControl::ShowHugeWaveTips() {
    if (eng::AnimationPlayer* player = tipsAnimationPlayer.Get()) player->Play("HugeWaveTips");
    if (eng::Timer* huge = hugWaveTimer.Get()) huge->Stop();
}

void LevelControl::ShowFinalWaveTips() {
    if (eng::AnimationPlayer* player = tipsAnimationPlayer.Get()) player->Play("FinalWaveTips");
}

void LevelControl::SpawnCharater(int bigRoundId, int smallRoundId) {
    if (!config || smallRoundId < 0 || smallRoundId >= SmallRoundCount(bigRoundId)) return;
    const auto& small =
        config->bigRound[static_cast<size_t>(bigRoundId)]->smallRound[static_cast<size_t>(smallRoundId)];
    BattleManager* battle = Battle();
    point += static_cast<int>(std::floor(small->point * (battle ? battle->pointScale : 1.0)));
    WeightCharacterPick(small->spawn);
}

std::vector<std::shared_ptr<SpawnConfig>> LevelControl::Candidates(
    const std::vector<std::shared_ptr<SpawnConfig>>& spawn) const {
    std::vector<std::shared_ptr<SpawnConfig>> out;
    auto add = [&out](const std::vector<std::shared_ptr<SpawnConfig>>& list) {
        // An entry of weight 0 or less could never be paid for: the draw would not end.
        for (const auto& entry : list)
            if (entry && entry->CanDraw()) out.push_back(entry);
    };
    add(spawn);
    if (BattleManager* battle = Battle()) add(battle->addSpawn);
    return out;
}

int LevelControl::BalancedLane(const std::vector<int>& counts, eng::Random& random) {
    if (counts.empty()) return 0;
    bool even =
        std::all_of(counts.begin(), counts.end(), [&](int n) { return std::abs(n - counts[0]) <= 1; });
    if (even) return static_cast<int>(random.RandiRange(0, static_cast<int64_t>(counts.size()) - 1));
    return static_cast<int>(std::min_element(counts.begin(), counts.end()) - counts.begin());
}

void LevelControl::WeightCharacterPick(const std::vector<std::shared_ptr<SpawnConfig>>& spawn) {
    std::vector<std::shared_ptr<SpawnConfig>> candidates = Candidates(spawn);
    const int lanes = LaneCount(config.get());
    int64_t weightTotal = 0;
    int weightMin = 1000000;
    for (const auto& entry : candidates) {
        weightTotal += entry->weight;
        weightMin = std::min(weightMin, entry->weight);
    }
    lanes_.assign(static_cast<size_t>(lanes), {});
    std::vector<int> counts(static_cast<size_t>(lanes), 0);
    eng::Random& random = Rng();
    while (point >= weightMin && point > 0) {
        int64_t r = random.RandiRange(0, weightTotal);
        for (const auto& entry : candidates) {
            if (r > entry->weight) {
                r -= entry->weight;
                continue;
            }
            if (point >= entry->weight) {
                int lane = entry->GetLine(lanes);
                if (lane == -1) lane = BalancedLane(counts, random);
                lanes_[static_cast<size_t>(lane)].push_back(entry.get());
                ++counts[static_cast<size_t>(lane)];
                point -= entry->weight;
            }
            break;
        }
    }
    BattleManager* battle = Battle();
    for (int lane = 0; lane < lanes; ++lane) {
        const auto& bought = lanes_[static_cast<size_t>(lane)];
        for (size_t i = 0; i < bought.size(); ++i) {
            double x =
                kSpawnX + 20.0 * static_cast<double>(i) + static_cast<double>(random.RandiRange(-10, 10));
            Place(*bought[i], lane, {x, battle ? battle->GetLineHeight(lane) : 0.0});
        }
    }
    lanes_.clear();
    if (battle && battle->tombstoneRoundCreate) StartTask(TombstoneRise(std::move(candidates)));
}

BattleCharacter* LevelControl::Emit(const SpawnConfig& entry, eng::Vec2 gridPos, eng::Vec2 pos) {
    auto scene = entry.GetSpawnScene();
    auto made = scene ? scene->InstantiateAs<BattleCharacter>() : nullptr;
    if (!made) {
        eng::LogLine("LevelControl: spawn '" + entry.characterSpawnName + "' is not a character scene");
        return nullptr;
    }
    made->gridPos = gridPos;
    BattleCharacter* character = made.release();
    eng::Weak<BattleCharacter> alive = character;
    characterAdd.Emit(character, pos);
    // The slot adopts it; one nobody placed is not kept.
    if (alive && !character->GetParent()) {
        delete character;
        return nullptr;
    }
    return alive.Get();
}

void LevelControl::Place(const SpawnConfig& entry, int lane, eng::Vec2 pos) {
    BattleCharacter* character = Emit(entry, {-1.0, static_cast<double>(lane)}, pos);
    BattleManager* battle = Battle();
    if (character && battle && battle->bungiPutZombie) BungiPut(character);
}

void LevelControl::BungiPut(BattleCharacter* zombie) {
    BattleManager* battle = Battle();
    BattleManagerControl* control = Control();
    eng::Node* layer = control ? control->GetCharacterNode() : nullptr;
    auto scene = eng::ResourceLoader::LoadScene(kBungiScene);
    if (!battle || !layer || !scene) return;
    eng::Random& random = Rng();
    eng::Vec2 range = battle->bungiPutZombieRange;
    int rows = static_cast<int>(battle->GetBattleGridNum().y);
    eng::Vec2 cell{static_cast<double>(random.RandiRange(Floor(range.x), Floor(range.y))),
                   static_cast<double>(random.RandiRange(0, std::max(0, rows - 1)))};
    auto carrier = scene->Instantiate();
    if (!carrier) return;
    carrier->Set("targe", eng::Value(static_cast<eng::Object*>(zombie)));
    zombie->gridPos = cell;
    zombie->z = 600.0;
    eng::Node* placed = layer->AddChildNode(std::move(carrier));
    if (placed->IsNode2D())
        static_cast<eng::Node2D*>(placed)->SetGlobalPosition(battle->GetCellPos(cell) - eng::Vec2(0.0, 1.0));
}

eng::Task LevelControl::TombstoneRise(std::vector<std::shared_ptr<SpawnConfig>> candidates) {
    BattleManager* battle = Battle();
    BattleManagerControl* control = Control();
    if (!battle || !control) co_return;
    eng::Random& random = Rng();
    eng::Vec2 num = battle->tombstoneRoundCreateNum;
    eng::Vec2 range = battle->tombstoneRoundCreateRange;
    int rows = static_cast<int>(battle->GetBattleGridNum().y);
    for (int64_t n = random.RandiRange(Floor(num.x), Floor(num.y)); n > 0; --n) {
        eng::Vec2 cell{static_cast<double>(random.RandiRange(Floor(range.x), Floor(range.y))),
                       static_cast<double>(random.RandiRange(0, std::max(0, rows - 1)))};
        // A cell beyond the array counts as occupied.
        PlantGridCell* grid = battle->GetGridCell(cell);
        if (grid && grid->CheckEmpty()) control->CreateTombstone(cell);
    }
    co_await eng::Wait(1.0);
    if (candidates.empty()) co_return;
    std::vector<eng::Weak<BattleTombstone>> tombstones;
    for (eng::Node* node : GetTree()->GetNodesInGroup("Tombstone"))
        if (auto* tombstone = dynamic_cast<BattleTombstone*>(node)) tombstones.emplace_back(tombstone);
    for (const auto& weak : tombstones) {
        BattleTombstone* tombstone = weak.Get();
        if (!tombstone) continue;
        const SpawnConfig& entry = *candidates[static_cast<size_t>(
            random.RandiRange(0, static_cast<int64_t>(candidates.size()) - 1))];
        if (BattleCharacter* risen = Emit(entry, tombstone->gridPos, tombstone->GetGlobalPosition()))
            risen->Rise(0.5);
    }
}

void LevelControl::TargetEmptyCheck() {
    BattleManager* battle = Battle();
    // The cheap checks first: the field is looked at only while a round is still to come.
    if (!firstRoundSpawn || !config || !battle || bigRoundNow >= BigRoundCount()) return;
    battle->GetTargetCharacter(config->camp, true, targetScratch_);
    if (!targetScratch_.empty()) return;
    if (!bigRoundSpawnEnd) {
        eng::Timer* next = nextRoundTimer.Get();
        if (!next) return;
        const BigRoundConfig& big = *config->bigRound[static_cast<size_t>(bigRoundNow)];
        if (smallRoundNow + 1 >= SmallRoundCount(bigRoundNow)) {
            if (next->GetTimeLeft() > big.minTime) {
                next->Start(big.minTime);
                HugeWave();
            }
        } else if (double minTime = big.smallRound[static_cast<size_t>(smallRoundNow)]->minTime;
                   next->GetTimeLeft() > minTime) {
            next->Start(minTime);
        }
        return;
    }
    if (BattleManagerControl* control = Control())
        control->AddExp(static_cast<int>(battle->laughLastFightModeExp));
    CreateSun(battle->laughLastFightModeSun);
    battle->laughLastFightModeExp = 0.0;
    battle->laughLastFightModeSun = 0.0;
    StartTask(LevelBegin());
    bigRoundSpawnEnd = false;
}

eng::Vec2 LevelControl::ViewCentre() const {
    eng::Camera2D* cam = camera.Get();
    if (!cam) return {eng::Renderer::kViewWidth / 2.0, eng::Renderer::kViewHeight / 2.0};
    eng::Vec2 at = cam->GetGlobalPosition();
    return cam->centered ? at
                         : at + eng::Vec2(eng::Renderer::kViewWidth / 2.0, eng::Renderer::kViewHeight / 2.0);
}

void LevelControl::CreateSun(double num, double once) {
    BattleManager* battle = Battle();
    if (!battle || !std::isfinite(num) || !std::isfinite(once)) return;
    if (once == -1.0) once = std::clamp(num, 25.0, 200.0);
    if (once <= 0.0) return;
    eng::Random& random = Rng();
    auto spill = [&](double worth, double delay) {
        BattleSun* sun =
            battle->CreateSun(worth, ViewCentre() + eng::Vec2(random.RandfRange(-60.0, 60.0), 0.0), delay);
        if (!sun) return;
        if (BodyMoveComponent* mover = sun->bodyMoveComponent.Get()) {
            mover->SetVelocity({random.RandfRange(-60.0, 60.0), -200.0});
            mover->SetGravity(400.0);
        }
        sun->MoveStopTime(1.0);
        sun->DieDownTime(16.0);
    };
    double delay = 0.0;
    while (num >= once) {
        spill(once, delay);
        num -= once;
        delay += 0.2;
    }
    if (num > 0.0) spill(num, delay);
}

void LevelControl::Process(double /*delta*/) {
    CallDeferred([this] { TargetEmptyCheck(); });
    Global* global = Global::Find(GetTree());
    if (!global || !global->debug) return;
    const eng::Input& input = eng::Input::Get();
    BattleManager* battle = Battle();
    if (!battle) return;
    if (input.IsActionJustPressed("Debug") && battle->battleStart) NextRound();
    if (input.IsActionJustPressed("DebugClear")) battle->ClearZombie();
    if (input.IsActionJustPressed("DebugSun")) battle->AddSun(10000);
}

}  // namespace game

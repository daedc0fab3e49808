/*
 * Runs the real level control scene against a recording battle control and keeps a clock beside
 * it. The static builders make a level from the inside out, from Entry through Small and Big to
 * Level; Start then adds the control and passes the level to Init. Characters sent out by the
 * control are put on the field and logged in `added` with the time of `now`. That clock moves only
 * in Step and Run, so a test that steps the tree directly leaves the logged times behind. A test
 * that makes several controls frees each one itself, as `lc` holds just the latest.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/gui/Label.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Timer.h"
#include "game/Core/Global.h"
#include "game/Core/TutorialManager.h"
#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeter.h"
#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeterFlag.h"
#include "game/Prefab/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/Resource/Battle/BattleBGMConfig.h"
#include "game/Resource/Battle/LevelConfig.h"
#include "game/Resource/Battle/LevelEvent/LevelEventPointScaleConfig.h"
#include "game/Resource/Tutorial/TutorialConfig.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {

/// A zombie that counts the preview's stand-still calls.
class IdleZombie : public game::BattleZombie {
    ENG_CLASS(IdleZombie, game::BattleZombie)
public:
    int idle = 0;
    // Replaces the base behaviour instead of extending it, so a preview's calls are counted and
    // nothing else happens.
    void Idle() override { ++idle; }
};

/// The field control with what the level control asks of the battle control.
class LevelFieldControl : public FieldControl {
public:
    eng::Node* GetCharacterNode() override { return characterNode.Get(); }
    void SpeedUpClear() override { ++speedUpClear; }
    // Each call is kept as one row of four numbers, which lets a test compare the arguments and
    // the number of calls in a single expectation.
    void PortalInit(int num, double changeTime, eng::Vec2 limitRow) override {
        portal.push_back({static_cast<double>(num), changeTime, limitRow.x, limitRow.y});
    }
    eng::Weak<eng::Node> characterNode;
    int speedUpClear = 0;
    std::vector<std::vector<double>> portal;
};

/// A level control from the game's scene over a headless field. Levels are built in code from the
/// stand-in zombies of tests/data/game/levelcontrol; `added` lists the placed wave characters.
class LevelControlField : public BattleField {
public:
    struct Added {
        // Weak, because a test may free the character while its entry stays in the log; the copied
        // position, cell and time remain readable after that.
        eng::Weak<game::BattleCharacter> character;
        eng::Vec2 pos;
        eng::Vec2 gridPos;
        double time;
    };

    void SetUp() override {
        BattleField::SetUp();
        auto made = std::make_unique<LevelFieldControl>();
        levelField = tree->GetRoot()->AddChild(std::move(made));
        // The level control gets the same node that characterAdd fills below, so it looks at the
        // characters the tests place and clear.
        levelField->characterNode = field;
        // Tests compare exact sun pieces and totals, so sunDrop is off on both controls before the
        // first step.
        levelField->sunControl->sunDrop = false;
        control->sunControl->sunDrop = false;
        battle->SetBattleControl(levelField);
        levelField->sunControl->sunCollect.Connect(battle, [b = battle](int num) { b->AddSun(num); });
        global = tree->AddService(std::make_unique<game::Global>());
        // The address of the fixture is part of the folder name, so fixtures alive at the same
        // time in one process do not share a folder. The Music folder is created here because
        // tests copy songs straight into it.
        musicDir = std::filesystem::temp_directory_path() /
                   ("levelcontrol-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(musicDir / "Music");
        global->gamePath = musicDir.string();
        tutorial = tree->AddService(std::make_unique<game::TutorialManager>());
    }
    void TearDown() override {
        BattleField::TearDown();
        std::error_code ec;
        // The error_code overload reports a failure instead of throwing, so a folder that cannot
        // be removed does not fail the test.
        std::filesystem::remove_all(musicDir, ec);
    }

    static std::string Stand(const std::string& name) {
        return std::string(LD_TEST_DATA) + "/game/levelcontrol/" + name;
    }
    // The weight is also the price in points: a pool of 120 buys two entries of 50. A line from 0
    // up fixes the lane, while -1 leaves the choice to the spawner.
    static std::shared_ptr<game::SpawnConfig> Entry(int weight = 50, int line = -1,
                                                    const std::string& scene = "IdleZombie") {
        auto entry = std::make_shared<game::SpawnConfig>();
        entry->characterSpawnName = scene;
        entry->characterSpawnScene = eng::ResourceLoader::LoadScene(Stand(scene));
        entry->weight = weight;
        entry->line = line;
        return entry;
    }
    // maxTime is the wait before this small round, and minTime is what that wait is cut to when
    // the field is cleared. The first round of a battle and the last one of a big round take their
    // waits from elsewhere.
    static std::shared_ptr<game::SmallRoundConfig> Small(
        int point, std::vector<std::shared_ptr<game::SpawnConfig>> spawn, double maxTime = 16.0,
        double minTime = 2.0) {
        auto small = std::make_shared<game::SmallRoundConfig>();
        small->point = point;
        small->spawn = std::move(spawn);
        small->maxTime = maxTime;
        small->minTime = minTime;
        return small;
    }
    // These times belong to the wait before the last small round, the huge wave. With 30 and 5 the
    // wave comes 30 s after the round before it and its warning plays at 25 s.
    static std::shared_ptr<game::BigRoundConfig> Big(
        std::vector<std::shared_ptr<game::SmallRoundConfig>> small, double maxTime = 48.0,
        double minTime = 5.0) {
        auto big = std::make_shared<game::BigRoundConfig>();
        big->smallRound = std::move(small);
        big->maxTime = maxTime;
        big->minTime = minTime;
        return big;
    }
    static std::shared_ptr<game::LevelConfig> Level(std::vector<std::shared_ptr<game::BigRoundConfig>> big) {
        auto level = std::make_shared<game::LevelConfig>();
        level->name = "Test level";
        level->background = std::make_shared<game::BackgroundConfig>();
        level->bigRound = std::move(big);
        return level;
    }

    /// The level control, ready (its seed-choosing music playing), not yet set up.
    game::LevelControl* MakeControl() {
        auto scene = eng::ResourceLoader::LoadScene("Prefab/GUI/BattleControl/LevelControl/LevelControl");
        EXPECT_TRUE(scene) << log;
        auto made = scene ? scene->InstantiateAs<game::LevelControl>() : nullptr;
        EXPECT_TRUE(made) << log;
        // ASSERT macros need a void function, so a failed load is recorded by EXPECT and reported
        // to the caller as null.
        if (!made) return nullptr;
        lc = tree->GetRoot()->AddChild(std::move(made));
        lc->characterAdd.Connect(field, [this](game::BattleCharacter* character, eng::Vec2 pos) {
            // The signal carries a bare pointer and this handler takes over its ownership. There
            // must be just one such handler for each control, or the character would be owned
            // twice.
            auto* placed = field->AddChild(std::unique_ptr<game::BattleCharacter>(character));
            placed->SetGlobalPosition(pos);
            added.push_back({placed, pos, placed->gridPos, now});
        });
        lc->battleStart.Connect(field, [this] { ++battleStarts; });
        return lc;
    }
    /// MakeControl and Init with the level.
    game::LevelControl* Start(std::shared_ptr<game::LevelConfig> level,
                              std::shared_ptr<game::BattleBGMConfig> bgm = nullptr) {
        if (!MakeControl()) return nullptr;
        lc->Init(level, bgm);
        return lc;
    }

    void Step() {
        tree->Step(kFrame);
        // The clock moves after the tree does, so a character added during a step is logged with
        // the time at which that step began.
        now += kFrame;
    }
    void Run(double s) {
        // Adding a half rounds to the nearest whole step: 24.1 s gives 1446 steps even if the
        // product falls slightly short of that.
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) Step();
    }
    /// Frees every wave character on the field now (the test clears the field).
    void ClearField() {
        // QueueFree leaves the child list intact while it is walked, so a step has to follow
        // before the field is really empty. Characters that never went through `added` are taken
        // as well.
        for (auto& child : field->Children())
            if (dynamic_cast<game::BattleCharacter*>(child.get())) child->QueueFree();
    }
    /// Streams of the members playing in the "Music" category.
    std::vector<std::shared_ptr<eng::AudioStream>> Music() const {
        // A category that has not been used has no entry and gives an empty list. Members already
        // gone or queued for deletion are skipped, so music that was just stopped does not count.
        std::vector<std::shared_ptr<eng::AudioStream>> out;
        auto it = audio->audioMemberDictionary.find("Music");
        if (it == audio->audioMemberDictionary.end()) return out;
        for (const auto& member : it->second)
            if (game::AudioPlayerMember* m = member.Get(); m && !m->IsQueuedForDeletion())
                out.push_back(m->GetStream());
        return out;
    }
    eng::Camera2D* Camera() const { return lc->camera.Get(); }
    eng::Node2D* Previews() const { return lc->zombiePreviewNode.Get(); }
    eng::AnimationPlayer* Tips() const { return lc->tipsAnimationPlayer.Get(); }

    static constexpr double kOpening = 8.5;  // a first run, from Init to the start of the first wait

    LevelFieldControl* levelField = nullptr;
    game::Global* global = nullptr;
    game::TutorialManager* tutorial = nullptr;
    game::LevelControl* lc = nullptr;
    std::filesystem::path musicDir;
    std::vector<Added> added;
    int battleStarts = 0;
    double now = 0.0;
};

}  // namespace gametest

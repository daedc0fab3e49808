/*
 * Checks the two adventure battles, first as loaded data and then by playing the first one on a
 * headless screen. TestLevelScreen takes its battle from the BattleManager in OnReady, registers
 * itself as the battle control, starts the LevelControl and turns its signals into a flag and
 * placed characters. The config therefore has to be set before the screen joins the tree. The
 * play-through then steps time in order, from camera opening to last round, and each check relies
 * on the time already spent by the earlier ones.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/game/Prefab/GUI/BattleControl/LevelControlFixture.h"

namespace gametest {

/// A stand-in battle control for a headless screen: the character layer, the sun layer and the
/// level control, set up from the battle the level chooser left, as the battle screen does.
class TestLevelScreen : public eng::Node2D, public game::BattleManagerControl {
    ENG_CLASS(TestLevelScreen, eng::Node2D)
public:
    TestLevelScreen() : eng::Node2D("LevelScreen") {
        for (auto& cell : cells_) cell = std::make_shared<game::PlantGridCell>();
    }
    eng::Node* GetPlantControl() override { return nullptr; }
    eng::Node* GetSunControl() override { return GetNodeOrNull("SunControl"); }
    eng::Node* GetSeedBank() override { return nullptr; }
    eng::Node* GetLevelControl() override { return levelControl.Get(); }
    int GetSunNum() const override { return sun_; }
    void SetSunNum(int n) override { sun_ = n; }
    int GetExpNum() const override { return 0; }
    eng::Vec2 GetBeginPos() const override { return {256.0, 80.0}; }
    eng::Vec2 GetGridSize() const override { return {80.0, 95.0}; }
    eng::Vec2 GetGridNum() const override { return {9.0, 5.0}; }
    // Cells lie row by row, kCellArraySize to a row, so column 2 of row 1 is index kCellArraySize
    // + 2. Both arguments must be within 0 to kCellArraySize - 1, as no range is checked here.
    game::PlantGridCell* GetCell(int column, int row) override {
        return cells_[static_cast<size_t>(row * kCellArraySize + column)].get();
    }
    eng::Node* GetCharacterNode() override { return GetNodeOrNull("CharacterNode"); }

    eng::Weak<game::LevelControl> levelControl;
    bool started = false;

protected:
    void OnReady() override {
        auto* battle = game::BattleManager::Find(GetTree());
        levelControl = GetNodeAs<game::LevelControl>("LevelControl");
        game::LevelControl* lc = levelControl.Get();
        // Without a battle, a level control or a config the screen stays idle: nothing is
        // connected and started remains false.
        if (!battle || !lc || !battle->currentBattleConfig) return;
        battle->SetBattleControl(this);
        const auto& config = battle->currentBattleConfig;
        lc->Init(config->level, config->bgm);
        lc->battleStart.Connect(this, [this] { started = true; });
        // The signal hands over a raw pointer, and this handler becomes its owner by wrapping it
        // for AddChild. The global position is set afterwards because it depends on the parent.
        lc->characterAdd.Connect(this, [this](game::BattleCharacter* character, eng::Vec2 pos) {
            auto* placed = GetCharacterNode()->AddChild(std::unique_ptr<game::BattleCharacter>(character));
            placed->SetGlobalPosition(pos);
        });
    }

private:
    int sun_ = 50;
    std::array<std::shared_ptr<game::PlantGridCell>, kCellArraySize * kCellArraySize> cells_;
};

}  // namespace gametest

ENG_REGISTER(gametest::TestLevelScreen, "TestLevelScreen") {}

namespace gametest {

TEST_F(LevelControlField, TheAdventureLevelsLoadAndScaleWithTheDifficulty) {
    for (const char* path : {"Resource/Battle/Data/Adventure1", "Resource/Battle/Data/Adventure2"}) {
        SCOPED_TRACE(path);
        auto adventure = eng::ResourceLoader::Load<game::BattleConfig>(path);
        ASSERT_TRUE(adventure) << log;
        const std::tuple<int, double, double> cases[] = {{1, 1.0, 1.0}, {2, 1.5, 1.0}, {3, 2.0, 1.5}};
        for (auto [difficult, pointScale, hpScale] : cases) {
            battle->BattleInit();
            // The difficulty is set between BattleInit and the start events, whose effect on the
            // scales is checked. Difficulty 2 raises only the points, to 1.5, while 3 raises
            // points to 2.0 and health to 1.5.
            battle->battleDifficult = difficult;
            adventure->level->ExecuteStartEvents({});
            EXPECT_DOUBLE_EQ(battle->pointScale, pointScale) << difficult;
            EXPECT_DOUBLE_EQ(battle->zombieHpScale, hpScale) << difficult;
        }
        // Every huge wave can field a flag zombie.
        for (const auto& big : adventure->level->bigRound) {
            // The huge wave is the last small round of its big round.
            const auto& huge = big->smallRound.back()->spawn;
            EXPECT_TRUE(std::any_of(huge.begin(), huge.end(), [](const auto& s) {
                return s->characterSpawnName == "ZombieNormalFlag";
            }));
        }
    }
}

TEST_F(LevelControlField, AHeadlessScreenPlaysTheFirstAdventure) {
    auto adventure = eng::ResourceLoader::Load<game::BattleConfig>("Resource/Battle/Data/Adventure1");
    ASSERT_TRUE(adventure) << log;
    // Its level and music; the tutorial it may carry is the tutorial runner's to test.
    battle->currentBattleConfig = std::make_shared<game::BattleConfig>();
    battle->currentBattleConfig->level = adventure->level;
    battle->currentBattleConfig->bgm = adventure->bgm;
    auto scene = eng::ResourceLoader::LoadScene(Stand("LevelScreen"));
    ASSERT_TRUE(scene) << log;
    // AddChild runs OnReady, so levelControl is already filled when it is read below.
    auto* screen = tree->GetRoot()->AddChild(scene->InstantiateAs<TestLevelScreen>());
    ASSERT_TRUE(screen) << log;
    lc = screen->levelControl.Get();
    ASSERT_TRUE(lc);
    eng::Node* characters = screen->GetCharacterNode();
    auto zombies = [&] {
        size_t n = 0;
        // Zombies queued for deletion are left out, so the count is 0 right after clear() even
        // while the nodes still exist.
        for (const auto& child : characters->Children())
            n += dynamic_cast<game::BattleZombie*>(child.get()) && !child->IsQueuedForDeletion();
        return n;
    };
    auto clear = [&] {
        for (const auto& child : characters->Children()) child->QueueFree();
    };
    // The opening: two kinds of zombie, padded to four previews; out to the street and back.
    EXPECT_EQ(Previews()->GetChildCount(), 4u);
    EXPECT_EQ(lc->levelNameLabel->GetText(), "Adventure 1");
    // The extra 0.05 s carries through the opening: the checks fall at about 3.05, 6.05, 6.55 and
    // 8.55 s, just past each change.
    Run(3.05);
    EXPECT_NEAR(Camera()->position.x, 890.0, 1e-6);
    Run(3.0);
    EXPECT_NEAR(Camera()->position.x, 510.0, 1e-6);
    Run(0.5);
    EXPECT_EQ(lc->animationPlayer->GetCurrentAnimation(), "ReadySetPlant");
    Run(2.0);
    EXPECT_TRUE(screen->started);
    EXPECT_EQ(Previews()->GetChildCount(), 0u);
    auto music = Music();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->GetPath(), game::LevelControl::kDefaultBattleMusic);
    // The first round 24 s later; then each round comes 2 s after the test clears the field.
    Run(23.9);
    EXPECT_EQ(zombies(), 0u);
    Run(0.2);
    EXPECT_EQ(zombies(), 1u);
    int hugeWarnings = 0;
    std::vector<int> flagsRaised;
    game::FlagMeter* meter = lc->flagMeter.Get();
    std::vector<double> flagY;
    // Resting heights are kept before any huge wave, since a raised flag is recognised by its
    // distance from them.
    for (const auto& flag : meter->flagList) flagY.push_back(flag->GetFlagTexture()->position.y);
    // Round 0 is already on the field, so up to six more follow, ending early once finalCheck is
    // set.
    for (int round = 1; round < 7 && !lc->finalCheck; ++round) {
        clear();
        bool warned = false;
        // The limit of 600 frames makes a round that never comes fail the assertion below instead
        // of hanging the test.
        for (int frame = 0; frame < 60 * 10 && zombies() == 0; ++frame) {
            Step();
            // The warning is remembered across frames, as another animation may have replaced it
            // by the time zombies appear.
            warned = warned || Tips()->GetCurrentAnimation() == "HugeWaveTips";
        }
        ASSERT_GT(zombies(), 0u) << "round " << round;
        hugeWarnings += warned;
        // Gives a flag time to rise before it is measured; y grows downwards, so raised means more
        // than 11 below the resting value.
        Run(1.1);
        int raised = 0;
        for (size_t i = 0; i < meter->flagList.size(); ++i)
            raised += meter->flagList[i]->GetFlagTexture()->position.y < flagY[i] - 11.0;
        flagsRaised.push_back(raised);
    }
    EXPECT_TRUE(lc->finalCheck);
    EXPECT_EQ(hugeWarnings, 2);
    // One entry per round after the first: the flags go up with the third and sixth of them,
    // matching the two huge warnings.
    EXPECT_EQ(flagsRaised, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(Tips()->GetCurrentAnimation(), "FinalWaveTips");
}

}  // namespace gametest

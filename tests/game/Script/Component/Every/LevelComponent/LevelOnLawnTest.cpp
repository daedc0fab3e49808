/*
 * Runs the level and evolution controls end to end in the real LawnTest scene. The fixture makes
 * its own scene tree the current one, creates the services, and gives a new user the double pea
 * evolution before the scene loads. The test then plants a pea, presses the component's buttons
 * directly and steps a frame after each press, so that labels, removals and replacements are in
 * place before it looks.
 */
#include <gtest/gtest.h>

#include "engine/gui/Label.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/GameMain.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Scene/TestScene/LawnTest/LawnTest.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Component/Every/LevelComponent/LevelComponent.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

// On the development lawn, through its real plant control: the pea shows its level, levels up for
// sun and, once its evolution is unlocked, is replaced by the double pea at its level.
class LevelOnLawnTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(LD_GAME_DATA);
        eng::SetLogCapture(&log);
        tree = std::make_unique<eng::SceneTree>();
        // The tree that was current before is kept, so TearDown can put it back once this one is
        // destroyed.
        previous_ = eng::SceneTree::Current();
        eng::SceneTree::SetCurrent(tree.get());
        game::CreateServices(*tree);
        game::GameSaveManager* save = game::GameSaveManager::Find(tree.get());
        ASSERT_TRUE(save && save->AddUser("Ann"));
        save->ChangeUser("Ann");
        save->GetSaveEvolution()->Set("PeaShooterDouble", eng::Value(true));
        ASSERT_TRUE(tree->ChangeSceneToFile("Scene/TestScene/LawnTest/LawnTest"));
        Frames(1);
        lawn = dynamic_cast<game::LawnTest*>(tree->GetCurrentScene());
        ASSERT_TRUE(lawn) << log;
        battle = game::BattleManager::Find(tree.get());
    }
    void TearDown() override {
        tree.reset();
        eng::SceneTree::SetCurrent(previous_);
        GameTestEnv::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) tree->Step(1.0 / 60);
    }
    game::LevelComponent* Levels(game::BattleCharacter* c) {
        return c ? dynamic_cast<game::LevelComponent*>(c->levelComponent.Get()) : nullptr;
    }

    std::string log;
    std::unique_ptr<eng::SceneTree> tree;
    game::LawnTest* lawn = nullptr;
    game::BattleManager* battle = nullptr;

private:
    eng::SceneTree* previous_ = nullptr;
};

TEST_F(LevelOnLawnTest, ThePeaLevelsAndEvolves) {
    auto packet = eng::ResourceLoader::Load<game::PacketConfig>("Resource/Packet/Data/PeaShooterSingle");
    ASSERT_TRUE(packet);
    game::BattleCharacter* pea = lawn->Plant(packet, {2, 1});
    ASSERT_TRUE(pea) << log;
    game::LevelComponent* c = Levels(pea);
    ASSERT_TRUE(c);
    Frames(1);
    EXPECT_EQ(dynamic_cast<eng::Label*>(c->GetNodeOrNull("%LevelLabel"))->GetText(), "Lv:1");

    // Tops the sun up to exactly 1000, whatever the scene started with, so the later balances are
    // fixed: 1000 - 75 = 925 after the level-up, then 925 - 125 = 800 after the evolution.
    battle->AddSun(1000 - battle->GetSun());
    c->LevelUpButtonPressed();
    Frames(1);
    EXPECT_EQ(c->currentLevel, 2);
    EXPECT_EQ(battle->GetSun(), 925);

    // A weak handle shows whether the old pea is gone without keeping it alive; the raw pointer
    // must not be used after the evolution.
    eng::Weak<game::BattleCharacter> old(pea);
    c->EvolutionButton1Pressed();
    Frames(1);
    EXPECT_FALSE(old.Get());
    game::BattleCharacter* made = lawn->GetCell(2, 1)->character.Get();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->characterName, "PeaShooterDouble");
    EXPECT_EQ(Levels(made)->currentLevel, 2);
    EXPECT_EQ(battle->GetSun(), 800);
    // The replacement takes over what was spent on the old plant: the 75 and the 125 are the two
    // drops in sun seen above, added to 100 for a total of 300.
    EXPECT_EQ(made->sunRecycle, 100 + 75 + 125);
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

}  // namespace
}  // namespace gametest

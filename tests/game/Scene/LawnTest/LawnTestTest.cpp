#include <gtest/gtest.h>

#include "engine/gui/Label.h"
#include "game/Core/BattleManager.h"
#include "game/GameMain.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Scene/TestScene/LawnTest/LawnTest.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

class LawnTestTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(LD_GAME_DATA);
        eng::SetLogCapture(&log);
        tree = std::make_unique<eng::SceneTree>();
        previous_ = eng::SceneTree::Current();
        eng::SceneTree::SetCurrent(tree.get());
        game::CreateServices(*tree);
        ASSERT_TRUE(tree->ChangeSceneToFile("Scene/TestScene/LawnTest/LawnTest"));
        tree->Step(1.0 / 60);
        lawn = dynamic_cast<game::LawnTest*>(tree->GetCurrentScene());
        ASSERT_TRUE(lawn) << log;
        battle = game::BattleManager::Find(tree.get());
    }
    void TearDown() override {
        tree.reset();
        eng::SceneTree::SetCurrent(previous_);
        GameTestEnv::TearDown();
    }

    std::string log;
    std::unique_ptr<eng::SceneTree> tree;
    game::LawnTest* lawn = nullptr;
    game::BattleManager* battle = nullptr;

private:
    eng::SceneTree* previous_ = nullptr;
};

// The lawn registers itself and starts its bank; the cards light and grey with the sun, and
// collected sun reaches the counter.
TEST_F(LawnTestTest, StartsTheBankAndCollectedSunReachesIt) {
    EXPECT_EQ(battle->GetBattleControl(), static_cast<game::BattleManagerControl*>(lawn));
    game::BattleSeedBank* bank = lawn->seedBank.Get();
    ASSERT_TRUE(bank);
    auto cards = bank->GetPackets();
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(battle->GetSun(), 150);
    EXPECT_TRUE(bank->shovelConfig);
    EXPECT_TRUE(cards[0]->IsReady());  // 100 sun
    battle->UseSun(100);
    tree->Step(1.0 / 60);
    EXPECT_FALSE(cards[0]->IsReady());

    game::SunControl* sun = lawn->sunControl.Get();
    ASSERT_TRUE(sun);
    game::BattleSun* drop = sun->CreateSun(50);
    ASSERT_TRUE(drop);
    drop->ButtonPressed();
    for (int i = 0; i < 60; ++i) tree->Step(1.0 / 60);
    EXPECT_EQ(battle->GetSun(), 100);
    EXPECT_EQ(bank->GetNodeAs<eng::Label>("SunLabel")->GetText(), "100");
    EXPECT_TRUE(cards[0]->IsReady());
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

}  // namespace
}  // namespace gametest

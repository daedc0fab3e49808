/*
 * Drives the front end from its start scene to the start of a battle, checking after each step
 * what the screens and the managers hold. The steps form one chain over the fixture's shared tree,
 * save and battle: the profile must be named before the level list is opened, and a level must be
 * picked before its options can be set. What was chosen on the way is read from the battle manager
 * at the end.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/DebuffButton.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Scene/LevelChoose/FireNormalLevelChoose.h"
#include "game/Scene/MainMenu/MainMenu.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

class FrontEndRoute : public ScreenFixture {};

// A newcomer, with the mouse alone, from the first start to the start of "Adventure1". The battle
// screen is not there yet, so the hand-over is where the route ends.
TEST_F(FrontEndRoute, ANewcomerNamesAProfileAndStartsTheFirstLevel) {
    global->SceneChange(eng::ResourceLoader::LoadScene(game::DefaultStartScene()));
    Frames(2);
    auto* menu = dynamic_cast<game::MainMenu*>(Screen());
    ASSERT_TRUE(menu) << log;
    // The wait is capped at 120 frames, so an animation that never stops can't hang the test. The
    // new user dialog is looked for one frame after it ends.
    for (int i = 0; i < 120 && menu->GetNodeAs<eng::AnimationPlayer>("%SelectAnimationPlayer")->IsPlaying();
         ++i)
        Frame();
    Frame();
    game::DialogBoxNewUser* dialog = nullptr;
    for (auto& c : menu->Children())
        if (auto* d = dynamic_cast<game::DialogBoxNewUser*>(c.get())) dialog = d;
    ASSERT_TRUE(dialog);
    Click(dialog->GetNodeAs<eng::Control>("NameLineEdit"));
    Type("Newcomer");
    Click(dialog->GetNodeAs<eng::Control>("ReadyButtonNewUser"));
    Frame();
    EXPECT_EQ(save->GetUser(), "Newcomer");

    Click(menu->GetNodeAs<eng::Control>("%FireNormalButton"));
    Frames(2);
    auto* chooser = dynamic_cast<game::FireNormalLevelChoose*>(Screen());
    ASSERT_TRUE(chooser) << log;
    ASSERT_EQ(chooser->levelList[chooser->index]->battle->saveKey, "Adventure1");
    Click(chooser->GetNodeAs<eng::Control>("%LevelButton"));
    auto* option = chooser->GetNodeAs<game::LevelOption>("%LevelOption");
    ASSERT_TRUE(option->IsVisible());
    // A newcomer has the first difficulty only, and no debuff.
    Click(option->DifficultButton(3));
    EXPECT_FALSE(option->DifficultButton(3)->IsPressed());
    Click(option->DifficultButton(1));
    for (auto* b : option->DebuffButtons()) Click(b);
    // Cleared here so that the search for kBattleScene below can match only what the start itself
    // logs, not a message from an earlier screen.
    log.clear();
    Click(option->GetNodeAs<eng::Control>("ReadyButton"));
    Frame();
    ASSERT_TRUE(battle->currentBattleConfig);
    EXPECT_EQ(battle->currentBattleConfig->saveKey, "Adventure1");
    EXPECT_EQ(battle->battleDifficult, 1);
    EXPECT_TRUE(battle->debuff.empty());
    EXPECT_NE(log.find(game::LevelOption::kBattleScene), std::string::npos) << log;
    // The scene change did not go through, so the chooser is still the current screen.
    EXPECT_EQ(Screen(), chooser);
}

}  // namespace
}  // namespace gametest

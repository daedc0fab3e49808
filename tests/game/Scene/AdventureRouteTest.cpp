/*
 * Drives the adventure route through the real screens with clicks: menu, map, level options,
 * battle, back to the map, home and a second battle. Scene changes are recognised by the current
 * scene path, with frames run after each click so that the change can take effect. Save data links
 * the screens: the win opens the second level, and the shovel picked at home reaches the next
 * battle's seed bank.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Canvas.h"
#include "game/Prefab/Battle/BattleAward/BattleAward.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Prefab/Map/MapLevelButton/MapLevelButton.h"
#include "game/Resource/Packet/ShovelConfig.h"
#include "game/Scene/MainBattle/BattleControl.h"
#include "game/Scene/MainMenu/MainMenu.h"
#include "game/Scene/Map/Adventure/AdventureMap.h"
#include "game/Script/Character/BattleCharacter.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

constexpr const char* kMap = "Scene/Map/Adventure/AdventureMapHouse";

class AdventureRoute : public ScreenFixture {
protected:
    // Takes the centre in the control's own space, then applies its global transform and the
    // canvas-to-view transform. For a size of {80, 40} it starts from {40, 20}. Clicks on the
    // map's buttons need this view position.
    static eng::Vec2 ViewMiddle(const eng::Control& c) {
        return (eng::Canvas::CanvasToViewTransform(&c) * c.GetGlobalTransform()).Xform(c.GetSize() * 0.5);
    }
    game::MapLevelButton* LevelButton(const char* name) const {
        return Screen()->GetNodeAs<game::MapLevelButton>(std::string("LevelNode/") + name);
    }
    // Expects the map to be the current screen. Returns null if no option panel appears or the
    // battle scene has no control, so callers must assert the result.
    game::BattleControl* StartFromMap(const char* button) {
        Click(ViewMiddle(*LevelButton(button)->GetNodeAs<eng::Control>("Button")));
        auto* option = dynamic_cast<game::AdventureMap*>(Screen())->levelOption.Get();
        EXPECT_TRUE(option && option->IsVisible());
        if (!option) return nullptr;
        Click(option->DifficultButton(1));
        Click(option->GetNodeAs<eng::Control>("ReadyButton"));
        // The scene change requested by the ready button takes effect during this frame; the path
        // is checked only afterwards.
        Frame();
        EXPECT_EQ(tree->GetCurrentScenePath(), game::LevelOption::kBattleScene) << log;
        return Screen() ? Screen()->GetNodeAs<game::BattleControl>("BattleControl") : nullptr;
    }
};

// From the menu's adventure button: the map shows the first level alone; a win of it returns to
// the map with the second level and its path; the shovel chosen at home is in the next battle's bank.
TEST_F(AdventureRoute, AWinOpensTheNextLevelAndTheHomeShovelGoesIntoTheNextBattle) {
    Profile();
    // Marks the first level's tutorial as done, so the battle runs without waiting for its steps.
    save->GetSaveTutorial()->Set("TutorialPlant", eng::Value(true));
    global->SceneChange(eng::ResourceLoader::LoadScene(game::Global::kMainMenu));
    Frames(2);
    auto* menu = dynamic_cast<game::MainMenu*>(Screen());
    ASSERT_TRUE(menu) << log;
    // Waits for the menu's animation, but for 120 frames at most, so a stuck animation cannot hang
    // the test.
    for (int i = 0; i < 120 && menu->GetNodeAs<eng::AnimationPlayer>("%SelectAnimationPlayer")->IsPlaying();
         ++i)
        Frame();
    Frame();
    Click(menu->GetNodeAs<eng::Control>("%AdventureModeButton"));
    Frames(2);
    ASSERT_EQ(tree->GetCurrentScenePath(), kMap) << log;
    EXPECT_TRUE(LevelButton("Level1")->IsVisible());
    EXPECT_FALSE(LevelButton("Level2")->IsVisible());
    // The path tile is a separate node from the button, so its visibility is checked separately,
    // both here and after the win.
    EXPECT_FALSE(LevelButton("Level2")->tileNode.Get()->IsVisible());

    game::BattleControl* control = StartFromMap("Level1");
    ASSERT_TRUE(control) << log;
    // The test hurts the zombies: every half second the field is cleared.
    game::BattleAward* award = nullptr;
    // Ends at the award or after 60 * 900 = 54000 frames, which is 15 minutes of play at 60 frames
    // a second.
    for (int frame = 0; frame < 60 * 900 && !award; ++frame) {
        if (frame % 30 == 0) battle->ClearZombie();
        Frame();
        // Fetched anew on every frame, because the battle may have no level control at that
        // moment.
        if (game::LevelControl* lc = control->levelControl.Get())
            for (auto& child : lc->Children())
                if (auto* a = dynamic_cast<game::BattleAward*>(child.get())) award = a;
    }
    ASSERT_TRUE(award) << log;
    award->Pressed();
    // Allows up to 720 frames for the way back and stops as soon as the map is the current scene.
    for (int i = 0; i < 60 * 12 && tree->GetCurrentScenePath() != kMap; ++i) Frame();
    ASSERT_EQ(tree->GetCurrentScenePath(), kMap);
    Frames(2);
    EXPECT_TRUE(LevelButton("Level2")->IsVisible());
    EXPECT_TRUE(LevelButton("Level2")->tileNode.Get()->IsVisible());

    // Home: the second shovel, unlocked, is chosen.
    save->GetSaveShovel()->Set("ShovelRecycle", eng::Value(true));
    Click(Screen()->GetNodeAs<eng::Control>("%HomeCanvasGroup/HomeButton"));
    Frame();
    ASSERT_EQ(tree->GetCurrentScenePath(), game::AdventureMap::kHomeScene);
    Click(Screen()->GetNodeAs<eng::Node>("ShovelRecycle")->GetNodeAs<eng::Control>("Button"));
    // The choice is stored by name under "Current", which is how it outlives the change of scenes.
    EXPECT_EQ(save->GetSaveShovel()->Find("Current")->AsString(), "ShovelRecycle");
    Click(Screen()->GetNodeAs<eng::Control>("BackButton"));
    Frame();
    ASSERT_EQ(tree->GetCurrentScenePath(), kMap);
    Frames(2);

    // The first battle's scene is gone by now, so the old pointer must be replaced before control
    // is used again.
    control = StartFromMap("Level2");
    ASSERT_TRUE(control) << log;
    ASSERT_TRUE(control->seedBank->shovelConfig);
    // The dictionary leads from the shovel's name to the path of its record, which the comparison
    // below loads.
    const eng::Value* path = battle->shovelDictionary->Find("ShovelRecycle");
    ASSERT_TRUE(path);
    // Records come from the cache by path: the bank holds that same shovel.
    EXPECT_EQ(control->seedBank->shovelConfig,
              eng::ResourceLoader::Load<game::ShovelConfig>(path->AsString()));
    EXPECT_EQ(control->seedBank->shovelConfig, battle->currentShovel);
}

}  // namespace
}  // namespace gametest

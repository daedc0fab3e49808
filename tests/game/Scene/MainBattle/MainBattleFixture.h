/*
 * Base for tests of the battle screen: it signs in a profile, hands a battle and a difficulty to
 * the battle manager, and changes to the screen. Enter has to be called first, since RunOpening
 * and AddZombie work through the `control` pointer it sets. The log is captured from SetUp on and
 * printed with failed checks, so a scene that did not load explains itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/Battle/BattleAward/BattleAward.h"
#include "game/Prefab/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/Scene/MainBattle/BattleControl.h"
#include "game/Script/Character/BattleZombie.h"
#include "tests/game/Prefab/GUI/DialogFixture.h"

namespace gametest {

/// The battle screen over the game's data, entered from the test battle screen (its previous
/// screen) with a chosen battle and a profile.
class MainBattleFixture : public DialogFixture {
protected:
    static constexpr const char* kMainBattle = "Scene/MainBattle/MainBattle";
    static constexpr const char* kZombieScene = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";

    void SetUp() override {
        DialogFixture::SetUp();
        eng::SetLogCapture(&log);
        // The battle only moves on in a running tree, so a pause is lifted here.
        tree->SetPaused(false);
        ASSERT_TRUE(save->AddUser("Ann"));
        save->ChangeUser("Ann");
        battle = game::BattleManager::Find(tree.get());
        ASSERT_TRUE(battle);
    }
    void TearDown() override {
        // The capture ends before the base class tears down, so nothing logged there is written to
        // this fixture's member.
        eng::SetLogCapture(nullptr);
        DialogFixture::TearDown();
    }

    /// Chooses `battlePath` at `difficulty` and enters the battle screen.
    game::BattleControl* Enter(const std::string& battlePath, int difficulty = 1) {
        // The choice must be in the manager before the scene changes, as the screen is entered
        // with it. An empty path enters with no battle at all.
        battle->currentBattleConfig =
            battlePath.empty() ? nullptr : eng::ResourceLoader::Load<game::BattleConfig>(battlePath);
        battle->battleDifficult = difficulty;
        global->SceneChange(eng::ResourceLoader::LoadScene(kMainBattle));
        Frame();
        EXPECT_EQ(tree->GetCurrentScenePath(), kMainBattle) << log;
        // Without a screen or a control the result is null and the check below fails, so callers
        // should test it before going on.
        control = Screen() ? Screen()->GetNodeAs<game::BattleControl>("BattleControl") : nullptr;
        EXPECT_TRUE(control) << log;
        return control;
    }
    /// Runs until the opening has ended (the seed bank shows), at most `seconds`.
    bool RunOpening(double seconds = 30.0) {
        // Seconds become frames at 60 each, so the default of 30 allows 1800. The state is checked
        // before each frame, and an opening that is already over costs none. Running out of time
        // only returns false; the caller has to check it.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (battle->battleStart && control->seedBank && control->seedBank->visible) return true;
            Frame();
        }
        return false;
    }
    game::BattleZombie* AddZombie(eng::Vec2 pos, int lane = 2) {
        auto scene = eng::ResourceLoader::LoadScene(kZombieScene);
        auto made = scene ? scene->InstantiateAs<game::BattleZombie>() : nullptr;
        EXPECT_TRUE(made) << log;
        if (!made) return nullptr;
        // The lane goes in before the zombie joins the battle, so it is in place when the control
        // takes it on. Column 8 is fixed, whatever `pos` is.
        made->gridPos = {8.0, static_cast<double>(lane)};
        // `made` gives up ownership here. The returned pointer is for looking on and is valid only
        // as long as the zombie lives in the battle.
        game::BattleZombie* zombie = made.release();
        control->CharcterAdd(zombie, pos);
        return zombie;
    }
    int Dialogs(const char* cls) const {
        int n = 0;
        // Walks the whole tree from the root with its own stack, so a dialog is found wherever it
        // hangs. Nodes queued for deletion are not counted, so a dialog that was just closed no
        // longer shows up, but their children are still visited.
        std::vector<eng::Node*> stack{tree->GetRoot()};
        while (!stack.empty()) {
            eng::Node* node = stack.back();
            stack.pop_back();
            if (node->GetClassName() == cls && !node->IsQueuedForDeletion()) ++n;
            for (auto& child : node->Children()) stack.push_back(child.get());
        }
        return n;
    }

    std::string log;
    game::BattleManager* battle = nullptr;
    game::BattleControl* control = nullptr;
};

}  // namespace gametest

/*
 * Drives a whole battle scene through the fixture and checks what the player would meet: the
 * opening, winning with an award, losing, pausing, speed and set-up. Most tests go through Enter,
 * which loads a battle by path, and RunOpening, which plays until the battle is under way; after
 * that they step frames or call the control's handlers directly. Results are read from the
 * control, the battle manager, the scene tree and the save file on disk. The last two tests look
 * at set-up itself, one with a battle built by hand whose event records the state it finds, the
 * other with a packaged battle and its button packet.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/physics/Area2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite2D.h"
#include "engine/resource/Json.h"
#include "game/Core/Global.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Resource/Battle/SpawnPacketConfig.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/CharacterInstance.h"
#include "tests/game/Scene/MainBattle/MainBattleFixture.h"

namespace {

// The packaged level used by most tests here; the set-up test only borrows its background and
// round data.
constexpr const char* kAdventure1 = "Resource/Battle/Data/Adventure1";

class MainBattleTest : public gametest::MainBattleFixture {
protected:
    // Returns the first award among the level control's direct children. Null covers both a
    // missing level control and a level that has not yet dropped its award, so a test can poll it
    // every frame.
    game::BattleAward* Award() const {
        game::LevelControl* lc = control->levelControl.Get();
        if (!lc) return nullptr;
        for (auto& child : lc->Children())
            if (auto* award = dynamic_cast<game::BattleAward*>(child.get())) return award;
        return nullptr;
    }
    // Reads the profile back from the save file instead of from memory, so an expectation on it
    // also proves that the game has written the file. A missing file is reported by EXPECT, since
    // ASSERT can only be used in functions returning void, and an empty value is then returned.
    eng::Json Saved() {
        auto text = ReadFile(save->GetSavePath());
        EXPECT_TRUE(text.has_value());
        return text ? eng::Json::parse(*text)["userDictionary"]["Ann"] : eng::Json();
    }
    // The boxes sit under the HUD node, so callers give just the last part of the path, such as
    // "PauseCheckBox".
    eng::CheckBox* Box(const char* name) const {
        return control->GetNodeAs<eng::CheckBox>(std::string("HUD/") + name);
    }
};

// An empty path stands for entering the scene with no battle selected. The scene must still load,
// report the fact in the log and stay idle: after 60 more frames the battle has not started.
TEST_F(MainBattleTest, WithoutAChosenBattleNothingIsSetUp) {
    ASSERT_TRUE(Enter(""));
    EXPECT_NE(log.find("no battle chosen"), std::string::npos) << log;
    EXPECT_FALSE(control->battleConfig);
    Frames(60);
    EXPECT_FALSE(battle->battleStart);
}

// Follows a win from the first frame to the scene change. The save is checked before the award is
// pressed, which pins the saving to the moment the award appears and not to its pick-up.
TEST_F(MainBattleTest, AWonBattleIsSavedWhenTheAwardIsPlacedAndThePickUpGoesBack) {
    // The first level's tutorial holds the waves back until the player plants; this player has
    // already been through it.
    save->GetSaveTutorial()->Set("TutorialPlant", eng::Value(true));
    ASSERT_TRUE(Enter(kAdventure1));
    ASSERT_TRUE(control->battleConfig) << log;
    // The seed bank stays hidden until the opening has run.
    EXPECT_FALSE(control->seedBank->visible);
    ASSERT_TRUE(RunOpening()) << log;
    // The test hurts the zombies: every half second the field is cleared.
    game::BattleAward* award = nullptr;
    // The limit is 60 * 900 = 54000 frames, 900 seconds of play, so a level that never ends fails
    // the assertion below instead of hanging. The condition also stores the award, and the loop
    // ends on the first frame that has one.
    for (int frame = 0; frame < 60 * 900 && !(award = Award()); ++frame) {
        if (frame % 30 == 0) battle->ClearZombie();
        Frame();
    }
    ASSERT_TRUE(award) << log;
    EXPECT_TRUE(control->levelControl->arwardCreate);
    // Taken while the award still lies on the field, so whatever is in it was saved without the
    // player picking anything up.
    eng::Json profile = Saved();
    // "Clear" is a number, 1 after this first win, while "Normal" is a plain flag.
    EXPECT_EQ(profile["Adventure1"]["Clear"], 1);
    EXPECT_EQ(profile["Adventure1"]["Normal"], true);
    const auto& first = control->battleConfig->level->firstAward;
    ASSERT_TRUE(first);
    // With no earlier win in the profile, the level gives its first award.
    EXPECT_EQ(award->config, first);
    // An award without a save key leaves no record to look for. Otherwise the key is stored under
    // "Packet" for a packet award and under "Evolution" for the other kinds.
    if (!first->saveKey.empty()) {
        const char* record = first->type == game::BattleAwardConfig::TYPE::PACKET ? "Packet" : "Evolution";
        EXPECT_EQ(profile[record][first->saveKey], true);
    }

    award->Pressed();
    // The pick-up takes its time: after 9 seconds (540 frames) the battle scene is still current,
    // and 2 seconds later (660 frames in all) the game has gone back. The change must fall between
    // these two points.
    Frames(60 * 9);
    EXPECT_EQ(tree->GetCurrentScenePath(), kMainBattle);
    Frames(60 * 2);
    EXPECT_EQ(tree->GetCurrentScenePath(), kBattle);
}

// Covers the state after a loss: the tree is paused, battleEnd is set and a single fail dialog is
// open. Every usual way to resume is then tried, and each must leave the tree paused.
TEST_F(MainBattleTest, AZombieAtTheHouseLosesOnceAndNothingResumes) {
    ASSERT_TRUE(Enter(kAdventure1));
    ASSERT_TRUE(RunOpening()) << log;
    EXPECT_TRUE(control->seedBank->visible);
    // Placed far enough to the left to reach the fail check within the three frames that follow.
    ASSERT_TRUE(AddZombie({150.0, 330.0}));
    Frames(3);
    EXPECT_TRUE(tree->IsPaused());
    EXPECT_TRUE(battle->battleEnd);
    EXPECT_EQ(Dialogs("DialogBoxBattleFail"), 1);
    // A second call stands for another zombie arriving after the loss; it must not open a second
    // dialog.
    control->BattleFail();
    EXPECT_EQ(Dialogs("DialogBoxBattleFail"), 1);
    // Neither "Pause", the pause box nor the menu resumes a lost battle.
    Key(SDLK_SPACE, true);
    Key(SDLK_SPACE, false);
    EXPECT_TRUE(tree->IsPaused());
    control->PauseCheckBoxPressed();
    EXPECT_TRUE(tree->IsPaused());
    // The menu does open over a lost battle, unlike over a pause made with the key.
    control->MenuButtonPressed();
    EXPECT_TRUE(control->menuOpen);
    EXPECT_EQ(Dialogs("MenuDialogBattle"), 1);
    // Both dialogs stand at the middle of the view, whatever the camera.
    for (const char* name : {"MenuDialogBattle", "FrontUILayer/DialogBoxBattleFail"}) {
        // The two dialogs hang in different places, one directly under the control and one under
        // FrontUILayer, so their own positions cannot be compared.
        auto* dialog = control->GetNodeAs<eng::Control>(name);
        ASSERT_TRUE(dialog) << name;
        // Takes the dialog's origin through its global transform and then from its canvas to the
        // view, which includes the camera where it applies. Both must come out at (525, 300).
        eng::Vec2 at =
            (eng::Canvas::CanvasToViewTransform(dialog) * dialog->GetGlobalTransform()).Xform({0, 0});
        EXPECT_NEAR(at.x, 525.0, 1e-6) << name;
        EXPECT_NEAR(at.y, 300.0, 1e-6) << name;
    }
    // Closing the menu normally resumes the game; here it may only clear menuOpen, because the
    // battle is over.
    control->OptionDialogClose();
    EXPECT_FALSE(control->menuOpen);
    EXPECT_TRUE(tree->IsPaused());
    Frames(3);
    // The pause box follows the tree, so it still shows as pressed.
    EXPECT_TRUE(Box("PauseCheckBox")->IsPressed());
    // A loss leaves the level's record in the file with a clear count of 0.
    EXPECT_EQ(Saved()["Adventure1"]["Clear"], 0);
}

// Calls FailCheck directly with an area belonging to a zombie in various states, so nothing
// depends on the zombie walking to the line.
TEST_F(MainBattleTest, FailLineLetsThroughWhatCannotLose) {
    ASSERT_TRUE(Enter(kAdventure1));
    ASSERT_TRUE(RunOpening()) << log;
    auto* area = control->GetNodeAs<eng::Area2D>("FailCheckArea");
    ASSERT_TRUE(area);
    // One state to try: a label for failure messages, a function that puts the zombie in that
    // state, and whether it should lose the battle. The lambdas capture nothing, so they convert
    // to plain function pointers.
    struct Case {
        const char* what;
        void (*set)(game::BattleZombie&);
        bool loses;
    } cases[] = {
        {"near death", [](game::BattleZombie& z) { z.instance->nearDie = true; }, false},
        {"invincible", [](game::BattleZombie& z) { z.processMode = game::PROCESS::INVINCIBLE; }, false},
        {"of the player's camp", [](game::BattleZombie& z) { z.camp = game::CAMP::PLANT; }, false},
        {"invincible to shots only",
         [](game::BattleZombie& z) { z.processMode = game::PROCESS::INVINCIBLE_BULLET; }, true},
    };
    // The cases share one battle and battleEnd is not reset between them, so the losing case has
    // to stay last. Placed earlier, it would make every harmless case after it fail.
    for (const Case& c : cases) {
        game::BattleZombie* zombie = AddZombie({600.0, 330.0});
        ASSERT_TRUE(zombie);
        // One frame passes before the zombie's instance is used, since the first case writes
        // through it.
        Frame();
        ASSERT_TRUE(zombie->instance);
        c.set(*zombie);
        // FailCheck receives an area, not a character, so the probe is made a child of the zombie
        // under test.
        auto* probe = zombie->Make<eng::Area2D>("Probe");
        control->FailCheck(probe);
        EXPECT_EQ(battle->battleEnd, c.loses) << c.what;
        // The zombie is gone before the next case adds its own at the same place.
        zombie->QueueFree();
        Frame();
    }
}

// Pause and menu both stop the tree but exclude each other: whichever stopped it first is the one
// that has to let it go again.
TEST_F(MainBattleTest, PauseAndMenuRules) {
    ASSERT_TRUE(Enter(kAdventure1));
    // "Pause" does nothing during the opening.
    Key(SDLK_SPACE, true);
    // Each press is followed by a release, so the next one counts as a new press and not as a held
    // key.
    Key(SDLK_SPACE, false);
    EXPECT_FALSE(tree->IsPaused());
    ASSERT_TRUE(RunOpening()) << log;

    Key(SDLK_SPACE, true);
    Key(SDLK_SPACE, false);
    EXPECT_TRUE(tree->IsPaused());
    EXPECT_TRUE(Box("PauseCheckBox")->IsPressed());
    // Paused by "Pause", the menu does not open.
    control->MenuButtonPressed();
    EXPECT_FALSE(control->menuOpen);
    // The same key resumes. This has to happen first, as the menu can only be opened from a
    // running battle here.
    Key(SDLK_SPACE, true);
    Key(SDLK_SPACE, false);
    EXPECT_FALSE(tree->IsPaused());

    control->MenuButtonPressed();
    EXPECT_TRUE(control->menuOpen);
    EXPECT_TRUE(tree->IsPaused());
    // While the menu is open neither "Pause" nor the box resumes.
    Key(SDLK_SPACE, true);
    Key(SDLK_SPACE, false);
    control->PauseCheckBoxPressed();
    EXPECT_TRUE(tree->IsPaused());
    // The menu made this pause, so closing it resumes the tree.
    control->OptionDialogClose();
    EXPECT_FALSE(control->menuOpen);
    EXPECT_FALSE(tree->IsPaused());
}

// The boxes are set without emitting their signal and the handler is then called by hand, so it
// runs once per step and has to read the state from the box.
TEST_F(MainBattleTest, SpeedUpAndInformationBoxes) {
    ASSERT_TRUE(Enter(kAdventure1));
    eng::CheckBox* speed = Box("SpeedUpCheckBox");
    ASSERT_TRUE(speed);
    speed->SetPressedNoSignal(true);
    control->SpeedUpCheckBoxPressed();
    EXPECT_DOUBLE_EQ(tree->GetTimeScale(), 1.5);
    // Clearing unpresses the box; the handler, run again, then finds it off and brings the time
    // scale from 1.5 back to 1.0.
    control->SpeedUpClear();
    EXPECT_FALSE(speed->IsPressed());
    control->SpeedUpCheckBoxPressed();
    EXPECT_DOUBLE_EQ(tree->GetTimeScale(), 1.0);

    eng::CheckBox* info = Box("ShowInformationCheckBox");
    ASSERT_TRUE(info);
    info->SetPressedNoSignal(true);
    control->ShowInformationCheckBoxPressed();
    EXPECT_TRUE(global->debugShowInformation);
}

}  // namespace

namespace {

/// A level-start event that notes what the battle has set up when the level's events run, and
/// sets a background of its own.
class SetUpProbe : public game::LevelEventConfig {
public:
    // Records first and changes the background last. If the control is missing, ASSERT leaves the
    // method early and the fields keep their starting values, which the test's expectations
    // reject.
    void Execute() override {
        auto* control = dynamic_cast<game::BattleControl*>(Battle()->GetBattleControl());
        ASSERT_TRUE(control);
        cards = control->seedBank->GetPackets().size();
        sun = control->seedBank->sunNum;
        gridBuilt = control->plantControl->GetCell(0, 0) != nullptr;
        control->BackgroundSet(background);
    }
    std::shared_ptr<game::BackgroundConfig> background;
    size_t cards = 0;
    int sun = 0;
    // Starts as true, the wrong answer, so that an event that never runs cannot pass the check
    // that the grid was still missing.
    bool gridBuilt = true;
};

// Builds a small battle in code to fix the order of set-up: the bank and sun are filled, the
// events run, then the grid, the level's background and its plants follow.
TEST_F(MainBattleTest, SetUpRunsTheEventsOnAFilledBankBeforeTheGridAndPlantsAfterThePause) {
    // Loaded only for a valid background and rounds, which the hand-made level shares.
    auto adventure = eng::ResourceLoader::Load<game::BattleConfig>(kAdventure1);
    ASSERT_TRUE(adventure) << log;
    auto probe = std::make_shared<SetUpProbe>();
    // Differs from the level's own background, so the test can tell which of the two was set last.
    probe->background =
        eng::ResourceLoader::Load<game::BackgroundConfig>("Resource/Battle/Data/BackgroundNight");
    ASSERT_TRUE(probe->background) << log;
    auto config = std::make_shared<game::BattleConfig>();
    config->saveKey = "SetUpTest";
    config->seedBank->packets = {
        eng::ResourceLoader::Load<game::PacketConfig>("Resource/Packet/Data/PeaShooterSingle")};
    config->level->initSun = 300;
    config->level->background = adventure->level->background;
    config->level->bigRound = adventure->level->bigRound;
    config->level->event = {probe};
    auto spawn = std::make_shared<game::SpawnPacketConfig>();
    spawn->packet = config->seedBank->packets.front();
    // Column and row of a cell, looked up below as GetCell(1, 3).
    spawn->pos = {1.0, 3.0};
    config->level->spawnPacket = {spawn};
    config->level->defendRowUse = true;
    config->level->defendRow = 4;
    config->level->sunDropTime = 7.0;

    // The battle has to be chosen before the scene change, because the scene takes it from the
    // battle manager while setting itself up.
    battle->currentBattleConfig = config;
    global->SceneChange(eng::ResourceLoader::LoadScene(kMainBattle));
    Frame();
    control = Screen()->GetNodeAs<game::BattleControl>("BattleControl");
    ASSERT_TRUE(control) << log;
    // One packet and 300 sun are what the event saw, so both were in place when it ran, while the
    // grid was not.
    EXPECT_EQ(probe->cards, 1u);
    EXPECT_EQ(probe->sun, 300);
    EXPECT_FALSE(probe->gridBuilt);
    // The level's own background replaces the event's.
    EXPECT_EQ(control->GetNodeAs<eng::Sprite2D>("BackgroundSprite")->GetTexturePath(),
              config->level->background->image);
    EXPECT_DOUBLE_EQ(control->sunControl->sunDropTime, 7.0);
    auto* line = control->GetNodeAs<eng::Node2D>("DefendLine");
    EXPECT_TRUE(line->visible);
    // The defend line takes its x from the row position of defendRow, 4 in this level.
    EXPECT_DOUBLE_EQ(line->position.x, battle->GetRowPos(4));

    // The level's plant stands on its cell and is not paused by the opening.
    game::PlantGridCell* cell = control->plantControl->GetCell(1, 3);
    ASSERT_TRUE(cell);
    std::vector<game::BattlePlant*> plants = battle->GetPlant(true);
    ASSERT_EQ(plants.size(), 1u);
    // Characters present before the opening may be disabled for its length; a plant placed by the
    // level must not be.
    EXPECT_NE(plants.front()->GetProcessMode(), eng::ProcessMode::Disabled);
    EXPECT_EQ(plants.front()->GetParent(), control->characterNode.Get());
}

// Runs a packaged level whose event adds sun and a button packet, then presses that packet and
// checks both of its effects.
TEST_F(MainBattleTest, TheDevelopmentBattleSetsUpFromItsRecordAndItsButtonChangesSunAndBackground) {
    ASSERT_TRUE(Enter("Resource/Battle/Data/Development"));
    ASSERT_TRUE(control->battleConfig) << log;
    ASSERT_TRUE(RunOpening()) << log;
    // The level adds 500 to its initSun of 1000; its spawn packet stands at (1, 2).
    EXPECT_EQ(control->GetSunNum(), 1500);
    EXPECT_TRUE(control->plantControl->GetCell(1, 2)->GetCharacter()) << log;

    game::BattlePacket* button = nullptr;
    // Searches by the config's isButton flag, so the packet's place in the bank does not matter.
    for (game::BattlePacket* card : control->seedBank->GetPackets())
        if (card->config && card->config->isButton) button = card;
    ASSERT_TRUE(button) << "the level's event adds the button packet";
    // Copied as a string before the press, since the same sprite is asked again afterwards.
    const std::string before = control->GetNodeAs<eng::Sprite2D>("BackgroundSprite")->GetTexturePath();
    button->PacketPressed();
    Frame();
    // The press gives 100 sun: 1500 becomes 1600.
    EXPECT_EQ(control->GetSunNum(), 1600);
    const std::string after = control->GetNodeAs<eng::Sprite2D>("BackgroundSprite")->GetTexturePath();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, "Assets/Texture/Battle/Background/BackgroundNight.png");
}

}  // namespace

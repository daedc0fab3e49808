/*
 * Plays a whole first battle through the user interface, from a start without a save to the award,
 * and checks the result and its repeatability. Play() creates the user, picks the level and then
 * loops frame by frame: it notes new zombies, clicks suns, plants pea shooters and advances the
 * game. Its findings come back in an Outcome, which the tests compare with fixed values or with
 * another run. The random seed is the only input that differs between runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/resource/Json.h"
#include "game/Prefab/Battle/BattleAward/BattleAward.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Scene/LevelChoose/FireNormalLevelChoose.h"
#include "game/Scene/MainBattle/BattleControl.h"
#include "game/Scene/MainMenu/MainMenu.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

/// What one played-through first battle left behind.
struct Outcome {
    bool won = false;
    // Frame numbers are the tree's running count, which goes on from one play to the next, so only
    // awardFrame - startFrame can be compared between runs. Both stay -1 when the play stops
    // before that point.
    long awardFrame = -1;
    eng::Json profile;
    long startFrame = -1;
    /// The lane of each zombie, in the order they came on.
    std::vector<int> lanes;
    bool backAtChooser = false;
};

class FirstBattleEndToEnd : public ScreenFixture {
protected:
    static constexpr const char* kUser = "Newcomer";
    static constexpr const char* kPea = "Resource/Packet/Data/PeaShooterSingle";

    // The award appears as a child of the level control. Null means that the battle is not won
    // yet, or that there is no level control at the moment.
    game::BattleAward* Award(game::BattleControl* control) const {
        game::LevelControl* lc = control->levelControl.Get();
        if (!lc) return nullptr;
        for (auto& child : lc->Children())
            if (auto* award = dynamic_cast<game::BattleAward*>(child.get())) return award;
        return nullptr;
    }
    // Reads the file on disk and not the save object in memory, so the test proves that the
    // progress was really written. Only the newcomer's own entry is returned.
    eng::Json Saved() {
        auto text = ReadFile(save->GetSavePath());
        EXPECT_TRUE(text.has_value());
        return text ? eng::Json::parse(*text)["userDictionary"][kUser] : eng::Json();
    }

    // Each button's rectangle is widened by 40 on every side. A button at {700, 10} with size {80,
    // 30} therefore covers x from 660 to 820 and y from -30 to 80. A button that is not in the
    // scene is skipped.
    static bool OverHud(game::BattleControl* control, eng::Vec2 p) {
        for (const char* name :
             {"HUD/MenuButton", "HUD/SpeedUpCheckBox", "HUD/PauseCheckBox", "HUD/ShowInformationCheckBox"}) {
            auto* c = control->GetNodeAs<eng::Control>(name);
            if (!c) continue;
            eng::Vec2 at = c->GetGlobalTransform().Xform(eng::Vec2{0.0, 0.0});
            eng::Vec2 size = c->GetSize();
            if (p.x >= at.x - 40 && p.x <= at.x + size.x + 40 && p.y >= at.y - 40 &&
                p.y <= at.y + size.y + 40)
                return true;
        }
        return false;
    }

    /// From the first start, with the mouse and the keyboard alone, to the award's pick-up.
    Outcome Play(uint64_t seed) {
        Outcome out;
        // A first start: no save on disk.
        std::error_code ec;
        // The error code overload does not throw, so a file that is already absent is no problem.
        fs::remove(save->GetSavePath(), ec);
        // The loaded save must be dropped as well as the file; otherwise a second Play() in the
        // same test could carry over the first one's user and progress.
        save->gameSaveConfig = nullptr;
        save->LoadGame();
        // Seeded before the first scene is loaded, so that all draws from the menu onwards follow
        // the seed.
        tree->GetRandom().Seed(seed);
        global->SceneChange(eng::ResourceLoader::LoadScene(game::DefaultStartScene()));
        Frames(2);
        auto* menu = dynamic_cast<game::MainMenu*>(Screen());
        EXPECT_TRUE(menu) << log;
        if (!menu) return out;
        // The wait is limited to 120 frames, so an animation that never stops shows up as a failed
        // check later instead of a hang.
        for (int i = 0;
             i < 120 && menu->GetNodeAs<eng::AnimationPlayer>("%SelectAnimationPlayer")->IsPlaying(); ++i)
            Frame();
        Frame();
        game::DialogBoxNewUser* dialog = nullptr;
        for (auto& c : menu->Children())
            if (auto* d = dynamic_cast<game::DialogBoxNewUser*>(c.get())) dialog = d;
        EXPECT_TRUE(dialog);
        if (!dialog) return out;
        // The click gives the line edit the focus; the typed name would not reach it otherwise.
        Click(dialog->GetNodeAs<eng::Control>("NameLineEdit"));
        Type(kUser);
        Click(dialog->GetNodeAs<eng::Control>("ReadyButtonNewUser"));
        Frame();
        EXPECT_EQ(save->GetUser(), kUser);
        // The first level's tutorial (pick a pea, raise it in its level table) has its own tests;
        // this player has been through it, so the waves come without it.
        save->GetSaveTutorial()->Set("TutorialPlant", eng::Value(true));

        Click(menu->GetNodeAs<eng::Control>("%FireNormalButton"));
        Frames(2);
        auto* chooser = dynamic_cast<game::FireNormalLevelChoose*>(Screen());
        EXPECT_TRUE(chooser) << log;
        if (!chooser) return out;
        EXPECT_EQ(chooser->levelList[chooser->index]->battle->saveKey, "Adventure1");
        // Remembered here so that the return to this screen can be recognised after the battle.
        const std::string chooserPath = tree->GetCurrentScenePath();
        Click(chooser->GetNodeAs<eng::Control>("%LevelButton"));
        auto* option = chooser->GetNodeAs<game::LevelOption>("%LevelOption");
        Click(option->DifficultButton(1));
        Click(option->GetNodeAs<eng::Control>("ReadyButton"));
        Frame();
        EXPECT_EQ(tree->GetCurrentScenePath(), game::LevelOption::kBattleScene) << log;
        auto* control = Screen() ? Screen()->GetNodeAs<game::BattleControl>("BattleControl") : nullptr;
        EXPECT_TRUE(control) << log;
        if (!control) return out;

        // Records come from the cache by path, so the card's record is this same object.
        auto peaConfig = eng::ResourceLoader::Load<game::PacketConfig>(kPea);
        // The pointer is compared with the cards' records below. If it were null no card would
        // match, and nothing would ever be planted.
        EXPECT_TRUE(peaConfig) << log;
        out.startFrame = static_cast<long>(tree->GetFrame());
        // Holds the zombies present in the previous frame, so that a lane is noted only when a
        // zombie first shows up.
        std::set<game::BattleZombie*> seen;
        game::BattleAward* award = nullptr;
        // The award is looked up before each round, so no more clicks or frames follow once it is
        // there. Without one the loop gives up after 54000 frames.
        for (long frame = 0; frame < 60L * 900 && !(award = Award(control)); ++frame) {
            std::set<game::BattleZombie*> now;
            for (game::BattleZombie* z : battle->GetZombie(true)) {
                // A negative row means the zombie has no lane yet. It is left out of the set too,
                // so it is noted later, when it gets one.
                if (z->gridPos.y < 0) continue;
                now.insert(z);
                if (!seen.count(z)) out.lanes.push_back(static_cast<int>(z->gridPos.y));
            }
            // Replaced, not merged: an address that was freed and is later used for another zombie
            // must count as new again.
            seen = now;
            // Every sun that shows is clicked.
            if (game::SunControl* suns = control->sunControl.Get()) {
                for (auto& child : suns->Children()) {
                    // A sun that is hidden, already collected, dying or without a button is passed
                    // over, so no click is spent on it.
                    auto* sun = dynamic_cast<game::BattleSun*>(child.get());
                    if (!sun || !sun->IsVisibleInTree() || sun->isCollect || sun->die || !sun->GetButton())
                        continue;
                    // A sun lying over the battle's own buttons is left alone: the click would be theirs.
                    if (OverHud(control, Middle(*sun->GetButton()))) continue;
                    Click(sun->GetButton());
                }
            }
            // A pea shooter in the first free lane, when the card is ready.
            game::BattleSeedBank* bank = control->seedBank.Get();
            game::PlantControl* plants = control->plantControl.Get();
            // No planting is tried until the battle has started and the seed bank is visible.
            if (battle->battleStart && bank && bank->visible && plants) {
                game::BattlePacket* pea = nullptr;
                for (game::BattlePacket* p : bank->GetPackets())
                    if (p->config && p->config == peaConfig) pea = p;
                // Every lane gets a shooter in the first column, then the next column, as sun allows.
                std::set<std::pair<int, int>> planted;
                // Rebuilt from the field on every frame, so the cell of a plant that was eaten
                // becomes free and is planted again.
                for (game::BattlePlant* p : battle->GetPlant(true))
                    planted.insert({static_cast<int>(p->gridPos.x), static_cast<int>(p->gridPos.y)});
                // A lane of -1 means that no free cell is found yet, and it also keeps both loops
                // running. With {0, 0} and {0, 1} planted, the search stops at column 0, lane 2.
                // On a full lawn it stays -1 and nothing is clicked.
                int column = -1, lane = -1;
                for (int w = 0; w < static_cast<int>(plants->gridNum.x) && lane < 0; ++w)
                    for (int h = 0; h < static_cast<int>(plants->gridNum.y) && lane < 0; ++h)
                        if (!planted.count({w, h})) {
                            column = w;
                            lane = h;
                        }
                if (pea && pea->IsReady() && lane >= 0) {
                    // Planting takes two clicks in this order: the first picks up the card, the
                    // second puts the plant on the cell.
                    Click(pea->GetNodeAs<eng::Control>("Button"));
                    game::PlantGridCell* cell = plants->GetCell(column, lane);
                    const double z = cell ? cell->z : 0.0;
                    // Aims at the middle of the cell, moved up by its height z. With beginPos
                    // {100, 80}, gridSize {80, 100}, column 2, lane 1 and z 10, the click lands at
                    // x = 100 + 2.5 * 80 = 300 and y = 80 + 1.5 * 100 - 10 = 220.
                    Click(eng::Vec2{plants->beginPos.x + (column + 0.5) * plants->gridSize.x,
                                    plants->beginPos.y + (lane + 0.5) * plants->gridSize.y - z});
                }
            }
            // Advances the game after the round's clicks; every round needs it, or the battle
            // would stand still.
            Frame();
        }
        EXPECT_TRUE(award) << log << " plants " << battle->GetPlant(true).size() << " zombies "
                           << battle->GetZombieNum() << " ended " << battle->battleEnd;
        if (!award) return out;
        out.won = true;
        out.awardFrame = static_cast<long>(tree->GetFrame());
        // Read before the award is pressed, so the file must hold the win as soon as the award
        // appears.
        out.profile = Saved();
        award->Pressed();
        // Gives the return at most 720 frames. Running out of them is not a failure here; it is
        // reported through backAtChooser.
        for (int i = 0; i < 60 * 12 && tree->GetCurrentScenePath() != chooserPath; ++i) Frame();
        out.backAtChooser = tree->GetCurrentScenePath() == chooserPath;
        return out;
    }
};

// The win is asserted first, because the profile is filled in only after an award was found.
TEST_F(FirstBattleEndToEnd, ANewcomerWinsTheFirstLevelWithPeaShootersAndTheSaveHoldsIt) {
    Outcome out = Play(7);
    ASSERT_TRUE(out.won) << log;
    EXPECT_EQ(out.profile["Adventure1"]["Clear"], 1);
    EXPECT_EQ(out.profile["Adventure1"]["Normal"], true);
    EXPECT_EQ(out.profile["Packet"]["PeaShooter"], true);
    EXPECT_TRUE(out.backAtChooser) << tree->GetCurrentScenePath();
}

// Every random draw goes through the tree's random source: one seed plays the same battle twice,
// another seed sends the zombies down other lanes.
TEST_F(FirstBattleEndToEnd, OneSeedPlaysTheSameBattleAndAnotherChangesTheSpawnLanes) {
    Outcome first = Play(7);
    ASSERT_TRUE(first.won) << log;
    // Two empty lane lists would be equal as well, so this makes sure that the comparisons below
    // have something to compare.
    EXPECT_FALSE(first.lanes.empty());
    EXPECT_TRUE(first.profile.is_object());
    Outcome again = Play(7);
    ASSERT_TRUE(again.won) << log;
    // Compares durations, since the second play starts at a later frame of the same tree.
    EXPECT_EQ(again.awardFrame - again.startFrame, first.awardFrame - first.startFrame);
    EXPECT_EQ(again.profile, first.profile);
    EXPECT_EQ(again.lanes, first.lanes);
    Outcome other = Play(12345);
    ASSERT_TRUE(other.won) << log;
    // The other seed must still lead to a win, and at least one zombie must come on in a different
    // lane or order.
    EXPECT_NE(other.lanes, first.lanes);
}

}  // namespace
}  // namespace gametest

/*
 * Checks the level option panel: which difficulties and debuffs it opens for a level, how choices
 * fill its three slots, and what it hands to the battle service. Init prepares the panel from a
 * level and its save record, clicks then change the choice, and ReadyButtonPressed writes the
 * result and asks for the battle screen. Tests write progress before Init, since that call sets
 * what is locked. The debuff records are small JSON files put in place before the panel is
 * created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Label.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/ContainDebuffButton.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/DebuffButton.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

constexpr const char* kPanel = "Prefab/GUI/LevelChoose/LevelOption/LevelOption";

/// A panel on a plain screen, offering the debuffs "A" to "D" ("B" not on adventure levels; a
/// fifth entry's record is missing).
class LevelOptionTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The list has five entries, but "Lost" points to a record that is not written below. It
        // stands in the middle, so a failed load must skip one entry and still reach C and D.
        Override("Assets/Config/Level/LevelDebuffConfig.json",
                 R"({ "A": "Test/DebuffA", "B": "Test/DebuffB", "Lost": "Test/Missing", "C": "Test/DebuffC",
                      "D": "Test/DebuffD" })");
        // Builds the four records from their names. For "B" this gives the text "about B", the
        // save key "KeyB" and adventureUse false; the other three get true.
        for (const char* name : {"A", "B", "C", "D"})
            Override(std::string("Test/Debuff") + name + ".json",
                     std::string(R"({ "class": "LevelDebuffConfig", "debuffName": ")") + name +
                         R"(", "describe": "about )" + name + R"(", "saveKey": "Key)" + name +
                         R"(", "adventureUse": )" + (name == std::string("B") ? "false" : "true") + " }");
        Profile();
        auto made = game::MakeFromScene<game::LevelOption>(kPanel);
        ASSERT_TRUE(made);
        panel = Screen()->AddChild(std::move(made));
        Frame();
    }

    // Tests compare these pointers with the ones the panel hands over, so the loader has to return
    // the same object each time it is asked for the same path.
    static std::shared_ptr<game::LevelDebuffConfig> Debuff(const std::string& name) {
        return eng::ResourceLoader::Load<game::LevelDebuffConfig>("Test/Debuff" + name);
    }
    std::vector<std::string> Offered() const {
        std::vector<std::string> out;
        for (auto* b : panel->DebuffButtons()) out.push_back(b->config->debuffName);
        return out;
    }
    // One entry per slot in slot order, with "-" for an empty one, so a gap stays visible: {"-",
    // "B", "C"} is a panel whose first slot was emptied.
    std::vector<std::string> Chosen() const {
        std::vector<std::string> out;
        for (auto* s : panel->Slots()) out.push_back(s->config ? s->config->debuffName : "-");
        return out;
    }
    // Gives null when the debuff is not on offer. The pointer is good until the next Init, which
    // replaces the buttons.
    game::DebuffButton* Offer(const std::string& name) const {
        for (auto* b : panel->DebuffButtons())
            if (b->config->debuffName == name) return b;
        return nullptr;
    }
    void Choose(const std::string& name) {
        game::DebuffButton* b = Offer(name);
        ASSERT_TRUE(b) << name;
        Click(b);
    }
    /// Makes the battle screen exist (a plain one), as it will once the battle is built.
    void BattleScreen() {
        Override(std::string(game::LevelOption::kBattleScene) + ".scene",
                 R"({ "root": { "class": "Node2D", "name": "MainBattle" } })");
    }

    // Owned by the screen it was added to. Once ReadyButtonPressed has succeeded and a frame has
    // run, that screen is replaced and this pointer must not be used.
    game::LevelOption* panel = nullptr;
};

TEST_F(LevelOptionTest, ProgressOpensTheDifficultiesAndTheDebuffs) {
    // The rows follow three rules. Difficulty 2 and the debuffs open with "Normal" won or a level
    // open to all. Difficulty 3 opens with "Difficult" won, with "Normal" won on an adventure
    // level, or on a level open to all. So a win at 2 without one at 1 opens 3 but leaves 2 and
    // the debuffs locked.
    const struct {
        const char* name;
        std::initializer_list<const char*> progress;
        bool openAll, adventure;
        bool second, third, debuffs;
    } cases[] = {
        {"fresh", {}, false, true, false, false, false},
        {"fresh, not adventure", {}, false, false, false, false, false},
        {"won at 1 on adventure", {"Normal"}, false, true, true, true, true},
        {"won at 1 elsewhere", {"Normal"}, false, false, true, false, true},
        {"won at 1 and 2 elsewhere", {"Normal", "Difficult"}, false, false, true, true, true},
        {"won only at 2", {"Difficult"}, false, false, false, true, false},
        {"open to all", {}, true, false, true, true, true},
        {"open to all on adventure", {}, true, true, true, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own save key, "Level1", "Level2" and so on, so progress from one row
        // cannot open anything in the next.
        const std::string key = "Level" + std::to_string(++n);
        Progress(key, c.progress);
        panel->Init(Level(key, c.openAll, c.adventure));
        EXPECT_FALSE(panel->DifficultButton(1)->IsDisabled());
        EXPECT_EQ(!panel->DifficultButton(2)->IsDisabled(), c.second);
        EXPECT_EQ(!panel->DifficultButton(3)->IsDisabled(), c.third);
        // Locked debuffs are still listed, only disabled. Without this check an empty list would
        // let the loop below pass unnoticed.
        ASSERT_FALSE(panel->DebuffButtons().empty());
        for (auto* b : panel->DebuffButtons())
            EXPECT_EQ(!b->IsDisabled(), c.debuffs) << b->config->debuffName;
        for (int d = 1; d <= 3; ++d) EXPECT_FALSE(panel->DifficultButton(d)->IsPressed());
    }
}

TEST_F(LevelOptionTest, OffersTheListInOrderLessWhatTheLevelRemoves) {
    panel->Init(Level("L", true, false));
    EXPECT_EQ(Offered(), (std::vector<std::string>{"A", "B", "C", "D"}));
    // The record that does not load is skipped after the loader's line.
    EXPECT_NE(log.find("Test/Missing"), std::string::npos) << log;
    // On an adventure level "B" drops out, because its record has adventureUse false.
    panel->Init(Level("L", true, true));
    EXPECT_EQ(Offered(), (std::vector<std::string>{"A", "C", "D"}));
    auto level = Level("L", true, false);
    // The level's own removals apply on top of the list: taking C and A from the four leaves B and
    // D, still in list order.
    level->level->removeDebuff = {Debuff("C"), Debuff("A")};
    panel->Init(level);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"B", "D"}));
    // The old buttons are gone from the grid once the frame ends.
    Frame();
    int inGrid = 0;
    for (auto& c : panel->GetNodeOrNull("%DebuffContainer")->Children())
        if (dynamic_cast<game::DebuffButton*>(c.get())) ++inGrid;
    // The three Init calls made 4, 3 and 2 buttons. If the old ones stayed, the grid would hold 9
    // instead of the last 2.
    EXPECT_EQ(inGrid, 2);
}

TEST_F(LevelOptionTest, CompletedDebuffsAreMarkedAndMissingFlagsAdded) {
    eng::DictPtr record = save->GetSaveLevel("L");
    // Only C's flag is set beforehand. Init has to mark C as finished and add the other flags to
    // this same record as false, so that each saveKey can be looked up afterwards.
    record->Set("KeyC", eng::Value(true));
    panel->Init(Level("L", true, false));
    for (auto* b : panel->DebuffButtons()) {
        auto* mark = b->GetNodeAs<eng::CanvasItem>("Finish");
        EXPECT_EQ(mark->IsVisible(), b->config->debuffName == "C") << b->config->debuffName;
        ASSERT_TRUE(record->Has(b->config->saveKey));
    }
    EXPECT_FALSE(record->Find("KeyA")->AsBool());
}

TEST_F(LevelOptionTest, SlotsTakeEachDebuffOnceUpToThree) {
    panel->Init(Level("L", true, false));
    Choose("A");
    // Choosing A again neither takes a second slot nor clears the first.
    Choose("A");
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"A", "-", "-"}));
    EXPECT_EQ(panel->GetNodeAs<eng::Label>("%DebuffInformationLabel")->GetText(), "about A");
    Choose("B");
    Choose("C");
    // The three slots are full by now, so this press changes nothing.
    Choose("D");
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"A", "B", "C"}));
    // A filled slot empties when pressed; the next choice takes the first empty one.
    Click(panel->Slots()[0]);
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"-", "B", "C"}));
    EXPECT_TRUE(panel->Slots()[0]->IsDisabled());
    EXPECT_FALSE(panel->Slots()[0]->GetNodeAs<eng::CanvasItem>("DebuffLabel")->IsVisible());
    Click(panel->Slots()[0]);  // an empty slot does nothing
    Choose("D");
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"D", "B", "C"}));
    // Pointing at a debuff describes it.
    Move(Middle(*Offer("B")));
    EXPECT_EQ(panel->GetNodeAs<eng::Label>("%DebuffInformationLabel")->GetText(), "about B");
    // A new level starts with empty slots.
    panel->Init(Level("L", true, false));
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(LevelOptionTest, ReadyHandsTheLevelDifficultyAndDebuffsToTheBattle) {
    BattleScreen();
    auto level = Level("L", true, false);
    panel->Init(level);
    Click(panel->DifficultButton(3));
    // C takes slot one and A slot two; emptying slot one lets D in there. The slots end as D, A
    // and empty, and the battle receives D and A in slot order, with nothing for the empty slot.
    Choose("C");
    Choose("A");
    Click(panel->Slots()[0]);
    Choose("D");
    // A debuff left from an earlier battle, which must be replaced and not added to.
    battle->debuff = {Debuff("B")};
    panel->ReadyButtonPressed();
    EXPECT_EQ(battle->currentBattleConfig, level);
    EXPECT_EQ(battle->battleDifficult, 3);
    EXPECT_EQ(battle->debuff,
              (std::vector<std::shared_ptr<game::LevelDebuffConfig>>{Debuff("D"), Debuff("A")}));
    // The screen changes in the frame after the request, so the battle values are checked before
    // it and the new path after it.
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), game::LevelOption::kBattleScene);
    ASSERT_TRUE(global->preScene);
    EXPECT_EQ(global->preScene->GetPath(), kBattle);
}

TEST_F(LevelOptionTest, ALockedOrMissingDifficultyStartsAtOne) {
    BattleScreen();
    // Difficulty 3 chosen on an open level stays pressed when a fresh level is prepared.
    panel->Init(Level("Open", true, false));
    Click(panel->DifficultButton(3));
    panel->Init(Level("Fresh", false, true));
    // Confirms the starting point: button 3 is pressed although the new level has no progress that
    // would open it. Without that, the test would show nothing about a locked choice.
    ASSERT_TRUE(panel->DifficultButton(3)->IsPressed());
    // A stale 3 in the service, so reading 1 afterwards means the panel really wrote it. The panel
    // also moves the pressed state to button 1, so what it shows agrees with what it starts.
    battle->battleDifficult = 3;
    panel->ReadyButtonPressed();
    EXPECT_EQ(battle->battleDifficult, 1);
    EXPECT_TRUE(panel->DifficultButton(1)->IsPressed());
    EXPECT_FALSE(panel->DifficultButton(3)->IsPressed());
}

TEST_F(LevelOptionTest, NoDifficultyPressedStartsAtOne) {
    BattleScreen();
    panel->Init(Level("Open", true, false));
    // As nothing is pressed, the panel has to overwrite this older value with 1, not leave it.
    battle->battleDifficult = 2;
    panel->ReadyButtonPressed();
    EXPECT_EQ(battle->battleDifficult, 1);
    EXPECT_TRUE(panel->DifficultButton(1)->IsPressed());
}

TEST_F(LevelOptionTest, WithoutTheBattleScreenThePlayerStaysWithOneLine) {
    panel->Init(Level("L", false, true));
    // Init has already logged a line about the missing debuff record. Clearing the log after it
    // lets the count below cover the failed start alone.
    log.clear();
    panel->ReadyButtonPressed();
    // Two frames give a wrongly requested screen change time to happen before the path is checked.
    Frames(2);
    EXPECT_EQ(tree->GetCurrentScenePath(), kBattle);
    EXPECT_NE(log.find(game::LevelOption::kBattleScene), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

}  // namespace
}  // namespace gametest

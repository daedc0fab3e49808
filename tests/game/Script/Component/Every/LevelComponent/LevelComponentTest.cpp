#include "game/Script/Component/Every/LevelComponent/LevelComponent.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/AudioStream.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "engine/input/Input.h"
#include "engine/scene/InputEvent.h"
#include "game/Core/GameSaveManager.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;

/// Plants what evolution asks for through the test's own planter, and records the cells asked for.
class EvolveControl : public FieldControl {
public:
    using Planter =
        std::function<game::BattleCharacter*(const std::shared_ptr<game::PacketConfig>&, eng::Vec2)>;
    game::BattleCharacter* Plant(const std::shared_ptr<game::PacketConfig>& packet,
                                 eng::Vec2 gridPos) override {
        // The request is recorded before the planter runs, so a planting that yields nothing still
        // shows up in the list. A null packet is recorded as an empty path.
        planted.push_back(packet ? packet->GetPath() : "");
        return planter ? planter(packet, gridPos) : nullptr;
    }
    Planter planter;
    std::vector<std::string> planted;
};

/// The battle field with a save whose current profile is "Ann", the game's input map and level
/// tables written for each test.
class LevelTest : public BattleField {
protected:
    static constexpr const char* kEvolved = LD_TEST_DATA "/game/levels/EvolvedPacket";
    static constexpr const char* kOther = LD_TEST_DATA "/game/levels/OtherPacket";
    static constexpr const char* kThird = LD_TEST_DATA "/game/levels/ThirdPacket";

    void SetUp() override {
        BattleField::SetUp();
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for tests within one process.
        userDir = fs::temp_directory_path() /
                  ("ld-level-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(userDir);
        fs::create_directories(userDir);
        // The directory is redirected before the save manager is made, so the profile below starts
        // from an empty folder and not from a save on the machine.
        eng::Paths::SetUserDataDir(userDir);
        save = tree->AddService(std::make_unique<game::GameSaveManager>());
        ASSERT_TRUE(save->AddUser("Ann"));
        save->ChangeUser("Ann");
        // The tree owns the control from here on; the raw pointer is good until the base TearDown.
        evolve = tree->GetRoot()->AddChild(std::make_unique<EvolveControl>());
        battle->SetBattleControl(evolve);
        eng::Input::Get().LoadMap("Assets/Config/InputMap");
        eng::Input::Get().Attach(*tree);
        // By default an evolution plants a levelled plant on the new table.
        evolve->planter = [this](const std::shared_ptr<game::PacketConfig>&, eng::Vec2 grid) {
            // The table path is read when the evolution happens, not when this is set, so a
            // derived SetUp may fill in evolvedTable afterwards.
            return LevelPlant(evolvedTable, 1, grid);
        };
    }
    void TearDown() override {
        // The field goes first, so that nothing in the tree still uses the directory when it is
        // removed. The error code keeps a failed removal from throwing.
        BattleField::TearDown();
        std::error_code ec;
        fs::remove_all(userDir, ec);
    }

    std::string Table(const std::string& name, const std::string& json) {
        fs::path path = userDir / (name + ".json");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a component can open the path.
        std::ofstream(path) << json;
        return path.string();
    }
    // Each test calls this before it plants, so the book is already in the save when the component
    // enters the tree.
    void Unlock(const std::string& book) { save->GetSaveEvolution()->Set(book, eng::Value(true)); }

    // Builds a plant on the given table and seats it in its cell. It returns a value, so it cannot
    // use ASSERT; it records the failure and returns null instead.
    game::BattlePlant* LevelPlant(const std::string& table, int level = 1, eng::Vec2 grid = {1, 1}) {
        auto scene = eng::ResourceLoader::LoadScene(LD_TEST_DATA "/game/characters/TestLevelPlant");
        EXPECT_TRUE(scene) << log;
        if (!scene) return nullptr;
        auto made = scene->InstantiateAs<game::BattlePlant>();
        EXPECT_TRUE(made) << log;
        if (!made) return nullptr;
        auto* levels = dynamic_cast<game::LevelComponent*>(made->GetNodeOrNull("LevelComponent"));
        EXPECT_TRUE(levels);
        if (!levels) return nullptr;
        // Table and level are set while the plant is still outside the tree, so the component
        // starts with them when AddChild brings it in.
        levels->configFile = table;
        levels->currentLevel = level;
        made->position = battle->GetCellPos(grid);
        made->gridPos = grid;
        game::BattlePlant* plant = field->AddChild(std::move(made));
        // Evolution tests find the replacement through its cell, so each plant made here, the
        // evolved one included, must be entered there.
        evolve->Cell(static_cast<int>(grid.x), static_cast<int>(grid.y))->character = plant;
        return plant;
    }
    static game::LevelComponent* Levels(game::BattleCharacter* c) {
        return c ? dynamic_cast<game::LevelComponent*>(c->levelComponent.Get()) : nullptr;
    }
    template <typename T = eng::BaseButton>
    static T* Part(game::LevelComponent* c, const std::string& name) {
        // Looks the node up by its unique name within the scene. A missing node and one of another
        // type both give null.
        return dynamic_cast<T*>(c->GetNodeOrNull("%" + name));
    }
    static std::string Text(game::LevelComponent* c, const std::string& name) {
        eng::Label* label = Part<eng::Label>(c, name);
        return label ? label->GetText() : "<none>";
    }
    static bool Shown(game::LevelComponent* c, const std::string& name) {
        eng::CanvasItem* item = Part<eng::CanvasItem>(c, name);
        return item && item->IsVisible();
    }
    static bool Usable(game::LevelComponent* c, const std::string& name) {
        eng::BaseButton* b = Part(c, name);
        // Stricter than Shown: a button can be visible and still be disabled, as happens when the
        // sun does not reach its price.
        return b && b->IsVisible() && !b->IsDisabled();
    }

    void Pointer(eng::Vec2 p) {
        auto e = std::make_unique<eng::InputEventMouseMotion>();
        e->position = p;
        tree->PushInput(std::move(e));
        Frames(1);
    }
    static eng::Vec2 TableOrigin(game::LevelComponent* c) {
        return Part<eng::Control>(c, "LevelTable")->GetGlobalTransform().origin;
    }
    /// Opens the table as its toggle does, with the pointer over it.
    void Open(game::LevelComponent* c) {
        // The pointer comes first, because an open table closes itself once the pointer is more
        // than about 100 px from its origin.
        Pointer(TableOrigin(c));
        // Sets the toggle's state without its signal, so the table is opened once, by the call
        // below. A failed ASSERT here leaves only this helper, not the test.
        Part(c, "Button")->SetPressedNoSignal(true);
        c->OpenLevelTable();
        ASSERT_TRUE(c->IsTableOpen());
    }
    void Key(int key) {
        // Press and release each get their own frame, so the next call with the same key counts as
        // a new press.
        for (bool down : {true, false}) {
            auto e = std::make_unique<eng::InputEventKey>();
            e->key = key;
            e->pressed = down;
            tree->PushInput(std::move(e));
            Frames(1);
        }
    }

    /// Level-up sounds playing now.
    int LevelUpSounds() {
        // Playing members are matched by stream pointer, which relies on loading the same path
        // again giving the same stream. Members already gone are passed over.
        auto sound = eng::AudioStream::Load(game::LevelComponent::kLevelUpSound);
        int n = 0;
        for (auto& weak : audio->audioMemberDictionary["Sfx"])
            if (auto* m = weak.Get(); m && m->GetStream() == sound) ++n;
        return n;
    }

    fs::path userDir;
    game::GameSaveManager* save = nullptr;
    EvolveControl* evolve = nullptr;
    std::string evolvedTable;
};

// The columns differ in length on purpose: Scale reaches level 3, Spike stops at level 2, and
// LevelUpSun holds the price of leaving levels 1 and 2.
constexpr const char* kThreeLevels = R"({"Scale": [1, 1.5, 2], "Spike": [10, 20], "LevelUpSun": [150, 200]})";

TEST_F(LevelTest, LevelsFollowTheTableWithinOneToTheTop) {
    game::BattlePlant* plant = LevelPlant(Table("Three", kThreeLevels));
    game::LevelComponent* c = Levels(plant);
    ASSERT_TRUE(c);
    Frames(1);
    EXPECT_EQ(c->maxLevel, 3);
    EXPECT_EQ(c->currentLevel, 1);
    EXPECT_EQ(plant->bodyScaleInit, 1.0);
    EXPECT_EQ(plant->spikeHurt, 10.0);
    EXPECT_EQ(Text(c, "LevelLabel"), "Lv:1");
    EXPECT_TRUE(Shown(c, "LevelLabel"));
    EXPECT_EQ(Text(c, "LevelUpSunLabel"), "150");
    EXPECT_TRUE(Shown(c, "LevelUpButton"));
    EXPECT_TRUE(plant->instance->canCover);
    // No evolution is offered by this table, so all three price labels fall back to the same text.
    for (const char* place : {"EvolutionSunLabel", "EvolutionSunLabel2", "EvolutionSunLabel3"})
        EXPECT_EQ(Text(c, place), "Max");

    enum Op { SET, ADD, DOWN };
    struct Case {
        Op op;
        int arg;
        int level;
    };
    // The rows run in order on one plant, so each starts from the level the row before left. ADD
    // INT_MAX starts at 2 and must stop at 3 without overflowing, and DOWN with -4 at the top must
    // not climb past it.
    const Case cases[] = {{SET, 0, 1},  {SET, 2, 2},       {SET, 99, 3}, {DOWN, 5, 1},
                          {ADD, 1, 2},  {ADD, INT_MAX, 3}, {DOWN, 1, 2}, {DOWN, INT_MAX, 1},
                          {SET, -7, 1}, {ADD, 5, 3},       {DOWN, -4, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.op) + " " + std::to_string(k.arg));
        // Through the character, as the rest of the game asks.
        if (k.op == SET) plant->LevelSet(k.arg);
        if (k.op == ADD) plant->LevelAdd(k.arg);
        if (k.op == DOWN) plant->LevelDown(k.arg);
        Frames(1);
        EXPECT_EQ(c->currentLevel, k.level);
        // Repeats the Scale column as a formula: level 2 gives 1.5 and level 3 gives 2.
        EXPECT_EQ(plant->bodyScaleInit, 1.0 + 0.5 * (k.level - 1));
        bool top = k.level == 3;
        EXPECT_EQ(Text(c, "LevelLabel"), top ? "Lv:Max" : "Lv:" + std::to_string(k.level));
        // Brought down from the top, the level-up button shows again.
        EXPECT_EQ(Shown(c, "LevelUpButton"), !top);
        EXPECT_EQ(plant->instance->canCover, !top);
        if (!top) {
            EXPECT_EQ(Text(c, "LevelUpSunLabel"), k.level == 1 ? "150" : "200");
        }
    }
    // The short column leaves its property alone above its length.
    for (int level : {2, 3}) {
        // Level 2 must come first: it writes 20, and level 3, which has no Spike entry, then has
        // to leave that value standing.
        plant->LevelSet(level);
        Frames(1);
        EXPECT_EQ(plant->spikeHurt, 20.0);
    }
}

TEST_F(LevelTest, LevelUpPaysTheTablePriceIntoTheRecycledSun) {
    game::BattlePlant* plant = LevelPlant(Table("Three", kThreeLevels));
    game::LevelComponent* c = Levels(plant);
    ASSERT_TRUE(c);
    plant->sunRecycle = 25;
    evolve->sunNum = 100;
    Open(c);
    // 100 sun is short of the 150 asked at level 1. The key below must respect that as the button
    // does, taking neither sun nor level.
    EXPECT_FALSE(Usable(c, "LevelUpButton"));
    Key(SDLK_e);  // "Update"
    EXPECT_EQ(c->currentLevel, 1);
    EXPECT_EQ(evolve->sunNum, 100);

    EXPECT_EQ(LevelUpSounds(), 0);

    evolve->sunNum = 150;
    Frames(1);
    EXPECT_TRUE(Usable(c, "LevelUpButton"));
    Key(SDLK_e);
    EXPECT_EQ(c->currentLevel, 2);
    EXPECT_EQ(LevelUpSounds(), 1);
    c->LevelDown(1);  // quietly
    c->LevelSet(2);
    // The level was changed twice through the plain calls, yet the count stays at one: the sound
    // belongs to the paid level-up.
    EXPECT_EQ(LevelUpSounds(), 1);
    EXPECT_EQ(evolve->sunNum, 0);
    // The price is added to what the plant already returned: 25 + 150 = 175, and 375 after the
    // second level at 200.
    EXPECT_EQ(plant->sunRecycle, 175);

    // The button's own press works the same way; with the table closed, "Update" does nothing.
    evolve->sunNum = 500;
    c->CloseLevelTable();
    Key(SDLK_e);
    EXPECT_EQ(c->currentLevel, 2);
    // Emitting the signal reaches the handler with the table closed, so being open is a condition
    // of the key and not of the button.
    Part(c, "LevelUpButton")->pressed.Emit();
    EXPECT_EQ(c->currentLevel, 3);
    EXPECT_EQ(evolve->sunNum, 300);
    EXPECT_EQ(plant->sunRecycle, 375);
    c->LevelUpButtonPressed();  // at the top: hidden, nothing
    EXPECT_EQ(evolve->sunNum, 300);
}

TEST_F(LevelTest, MissingOrShortTablesAreNamedAndNeverReadPastTheirEnd) {
    struct Case {
        const char* what;
        std::string json;  // empty: no file at all
        int maxLevel;
        const char* logged;  // "" for no line
    };
    const Case cases[] = {
        {"no table", "", 1, "level table is missing"},
        {"not an object", "[1, 2]", 1, "level table is missing"},
        {"a column missing", R"({"Scale": [1, 2], "LevelUpSun": [10]})", 2, "key 'Spike'"},
        {"a column not a list", R"({"Scale": [1, 2], "Spike": 4, "LevelUpSun": [10]})", 2, "key 'Spike'"},
        {"no level-up prices", R"({"Scale": [1, 2, 3], "Spike": []})", 3, "key 'LevelUpSun'"},
        {"short level-up prices", R"({"Scale": [1, 2, 3], "Spike": [], "LevelUpSun": [10]})", 3, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The cases share one field and one log, so the log is emptied to tie each message to its
        // own table.
        log.clear();
        std::string path = k.json.empty() ? (userDir / "Nowhere.json").string() : Table("Case", k.json);
        game::BattlePlant* plant = LevelPlant(path, 1, {2, 2});
        game::LevelComponent* c = Levels(plant);
        ASSERT_TRUE(c);
        // More sun than any price here, so a disabled button can only mean that the table has no
        // price.
        evolve->sunNum = 1000;
        Frames(1);
        EXPECT_EQ(c->maxLevel, k.maxLevel);
        EXPECT_EQ(c->currentLevel, 1);
        if (*k.logged) {
            EXPECT_NE(log.find(path), std::string::npos) << log;
            EXPECT_NE(log.find(k.logged), std::string::npos) << log;
        } else {
            // A price list that is merely short is accepted without a word, so the whole log must
            // be empty.
            EXPECT_EQ(log, "");
        }
        EXPECT_EQ(Shown(c, "LevelLabel"), k.maxLevel > 1);
        if (k.maxLevel == 1) {
            EXPECT_EQ(Text(c, "LevelLabel"), "Lv:Max");
        }
        // Where the table has no price, the level-up is off.
        bool priced = std::string(k.what) != "no level-up prices" && k.maxLevel > 1;
        EXPECT_EQ(Usable(c, "LevelUpButton"), priced);
        if (std::string(k.what) == "short level-up prices") {
            // At level 2 the price would be the second entry, and the list has one. The button
            // stays visible but disabled, and the handler called directly must refuse as well.
            c->LevelSet(2);
            Frames(1);
            EXPECT_TRUE(Shown(c, "LevelUpButton"));
            EXPECT_FALSE(Usable(c, "LevelUpButton"));
            c->LevelUpButtonPressed();
            EXPECT_EQ(c->currentLevel, 2);
            EXPECT_EQ(evolve->sunNum, 1000);
        }
        // Frees the plant before the next case puts another in the same cell.
        plant->QueueFree();
        Frames(1);
    }
}

class EvolutionTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // These scales differ from those of the evolving plant, so a scale of 4 can only come from
        // the new plant at level 2.
        evolvedTable = Table("Evolved", R"({"Scale": [3, 4]})");
    }
    /// Three evolutions, priced per level; packet paths may be replaced.
    std::string Evolving(const std::string& second = kOther) {
        // EvolutionSun has one row for each book and one column for each level: BookA at level 2
        // costs 200, and BookC at level 2 costs 220.
        return Table("Evolving",
                     std::string(R"({"Scale": [1, 1.5, 2], "LevelUpSun": [50, 50],
            "EvolutionBook": ["BookA", "BookB", "BookC"],
            "EvolutionPacket": [")") +
                         kEvolved + R"(", ")" + second + R"(", ")" + kThird +
                         R"("], "EvolutionSun": [[100, 200, 300], [110, 210, 310], [120, 220, 320]]})");
    }
};

TEST_F(EvolutionTest, UnlockedBooksTakeThePlacesInTableOrder) {
    Unlock("BookA");
    Unlock("BookC");
    game::BattlePlant* plant = LevelPlant(Evolving(), 2);
    game::LevelComponent* c = Levels(plant);
    ASSERT_TRUE(c);
    evolve->sunNum = 215;
    Frames(1);
    EXPECT_TRUE(c->canEvolution);
    EXPECT_EQ(c->evolutionNum, 2);
    // The ids are rows of the table, not places on the panel. With BookB locked, the second place
    // holds row 2 and so must show and charge that row's price.
    EXPECT_EQ(c->evolutionId, (std::vector<int>{0, 2}));
    EXPECT_TRUE(Shown(c, "EvolutionButton"));
    EXPECT_TRUE(Shown(c, "EvolutionButton2"));
    EXPECT_FALSE(Shown(c, "EvolutionButton3"));
    EXPECT_EQ(Text(c, "EvolutionSunLabel"), "200");
    EXPECT_EQ(Text(c, "EvolutionSunLabel2"), "220");
    EXPECT_EQ(Text(c, "EvolutionSunLabel3"), "Max");
    // 215 sun buys the first and not the second, whose card is dimmed.
    EXPECT_TRUE(Usable(c, "EvolutionButton"));
    EXPECT_FALSE(Usable(c, "EvolutionButton2"));
    EXPECT_EQ(Part<eng::CanvasItem>(c, "CardLayoutTexture")->modulate, (eng::Color{1, 1, 1, 1}));
    EXPECT_NEAR(Part<eng::CanvasItem>(c, "CardLayoutTexture2")->modulate.r, 80.0 / 255.0, 1e-9);

    Open(c);
    Key(SDLK_x);  // "EvolutionDown": the third place is hidden
    Key(SDLK_z);  // "EvolutionLeft": the second, unaffordable
    // Neither key may reach the plant control: a hidden place and one out of reach are both
    // refused before anything is planted or paid.
    EXPECT_TRUE(evolve->planted.empty());
    EXPECT_EQ(evolve->sunNum, 215);
}

TEST_F(EvolutionTest, EvolvingReplacesThePlantAtItsLevelInTheSameCell) {
    Unlock("BookA");
    game::BattlePlant* plant = LevelPlant(Evolving(), 2, {3, 2});
    game::LevelComponent* c = Levels(plant);
    ASSERT_TRUE(c);
    plant->sunRecycle = 100;
    evolve->sunNum = 1000;
    Open(c);
    eng::Weak<game::BattlePlant> old(plant);
    Key(SDLK_c);  // "EvolutionRight": the first place
    ASSERT_EQ(evolve->planted, (std::vector<std::string>{kEvolved}));
    // The key helper ran two frames, by which time the old plant must be freed and not merely out
    // of its cell.
    EXPECT_FALSE(old.Get());
    auto* made = dynamic_cast<game::BattlePlant*>(evolve->Cell(3, 2)->character.Get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gridPos, (eng::Vec2{3, 2}));
    // The planter made this plant at level 1, so level 2 was carried over by the evolution.
    EXPECT_EQ(Levels(made)->currentLevel, 2);
    EXPECT_EQ(Levels(made)->maxLevel, 2);
    EXPECT_EQ(made->bodyScaleInit, 4.0);
    EXPECT_FALSE(Levels(made)->IsTableOpen());
    EXPECT_EQ(evolve->sunNum, 800);
    // The new plant inherits the old one's 100 and adds the 200 just paid, so the sun invested is
    // not lost on evolving.
    EXPECT_EQ(made->sunRecycle, 300);
    EXPECT_EQ(evolve->battleFail, 0);
}

TEST_F(EvolutionTest, TheNewPlantRunsThroughAPauseForATenthOfASecond) {
    Unlock("BookA");
    game::LevelComponent* c = Levels(LevelPlant(Evolving()));
    ASSERT_TRUE(c);
    evolve->sunNum = 1000;
    Frames(1);
    c->EvolutionButton1Pressed();
    auto* made = evolve->Cell(1, 1)->character.Get();
    ASSERT_TRUE(made);
    // Without this, an evolution that did nothing would leave the old plant in the cell and the
    // checks below would be about the wrong one.
    ASSERT_NE(made, c->Owner());
    EXPECT_EQ(made->GetProcessMode(), eng::ProcessMode::Always);
    Seconds(0.05);
    EXPECT_EQ(made->GetProcessMode(), eng::ProcessMode::Always);
    // This brings the total to 0.15 s. The two readings lie on either side of the tenth of a
    // second, with room for a frame more or less.
    Seconds(0.1);
    EXPECT_EQ(made->GetProcessMode(), eng::ProcessMode::Inherit);
}

TEST_F(EvolutionTest, AnEvolutionThatCannotBeMadeCostsNothing) {
    Unlock("BookA");
    Unlock("BookB");
    // The second packet does not exist: its place (the second unlocked book) stays hidden.
    log.clear();
    game::BattlePlant* plant = LevelPlant(Evolving(LD_TEST_DATA "/game/levels/NoSuchPacket"));
    game::LevelComponent* c = Levels(plant);
    ASSERT_TRUE(c);
    evolve->sunNum = 1000;
    Frames(1);
    EXPECT_NE(log.find("'BookB'"), std::string::npos) << log;
    EXPECT_TRUE(Shown(c, "EvolutionButton"));
    EXPECT_FALSE(Shown(c, "EvolutionButton2"));
    // The handler is called directly, since a hidden button could not be clicked; it must still
    // turn the request down.
    c->EvolutionButton2Pressed();
    EXPECT_TRUE(evolve->planted.empty());
    // A plant control that plants nothing takes no sun and leaves the plant.
    evolve->planter = nullptr;
    c->EvolutionButton1Pressed();
    Frames(1);
    // The request did reach the control, so the sun may only be taken once a plant has come back.
    EXPECT_EQ(evolve->planted.size(), 1u);
    EXPECT_EQ(evolve->sunNum, 1000);
    EXPECT_FALSE(plant->IsDestroyed());
}

TEST_F(EvolutionTest, EvolvingIsNotTheOldPlantsDeath) {
    Unlock("BookA");
    game::BattlePlant* carrier = Plant({400, 245}, {1, 1});
    game::BattlePlant* plant = LevelPlant(Evolving());
    ASSERT_TRUE(carrier && plant);
    // These would end the battle and take the carrier along if the old plant were destroyed as in
    // a death. Evolving must remove it without setting either off.
    plant->dieGameOver = true;
    plant->dieDestroyCarray = true;
    plant->dieDestroyCarrayTarget = carrier;
    evolve->planter = [this](const std::shared_ptr<game::PacketConfig>&, eng::Vec2 grid) {
        game::BattlePlant* made = LevelPlant(evolvedTable, 1, grid);
        // Set here by the planter because the test relies on the evolution only for handing over
        // dieGameOver and the carrier target.
        made->dieDestroyCarray = true;
        return made;
    };
    evolve->sunNum = 1000;
    Frames(1);
    eng::Weak<game::BattlePlant> old(plant);
    Levels(plant)->EvolutionButton1Pressed();
    Frames(2);
    EXPECT_FALSE(old.Get());
    EXPECT_EQ(evolve->battleFail, 0);
    EXPECT_FALSE(carrier->IsDestroyed());
    auto* made = dynamic_cast<game::BattlePlant*>(evolve->Cell(1, 1)->character.Get());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->dieGameOver);
    EXPECT_EQ(made->dieDestroyCarrayTarget.Get(), carrier);
    // The carrier now goes with the new plant, and so does the battle.
    made->Destroy();
    // Shows that the links were live all along: the same flags that stayed quiet during the
    // evolution act on a real death.
    EXPECT_TRUE(carrier->IsDestroyed());
    EXPECT_EQ(evolve->battleFail, 1);
}

TEST_F(LevelTest, TheTableClosesWhenThePointerLeavesIt) {
    game::LevelComponent* c = Levels(LevelPlant(Table("Three", kThreeLevels)));
    ASSERT_TRUE(c);
    Open(c);
    eng::Vec2 origin = TableOrigin(c);
    // The two probes bracket the closing distance, measured straight from the origin: the square
    // root of 60 * 60 + 79 * 79 stays open, and 101 closes.
    Pointer(origin + eng::Vec2{60, 79});  // 99.4 px away
    EXPECT_TRUE(c->IsTableOpen());
    EXPECT_TRUE(Part(c, "Button")->IsPressed());
    Pointer(origin + eng::Vec2{0, 101});
    EXPECT_FALSE(c->IsTableOpen());
    // The toggle has to come back up with the table, or the next click would release it instead of
    // opening the table.
    EXPECT_FALSE(Part(c, "Button")->IsPressed());
}

// The panel is worked by the pointer: the toggle opens the table, whose buttons level and evolve.
TEST_F(EvolutionTest, ThePanelAnswersClicks) {
    // Mouse events reach the controls only through the installed GUI; the other tests send keys,
    // call handlers or emit signals and do without it.
    eng::Gui::Install(*tree);
    Unlock("BookA");
    game::BattlePlant* plant = LevelPlant(Evolving());
    game::LevelComponent* c = Levels(plant);
    ASSERT_TRUE(c);
    evolve->sunNum = 150;
    Frames(1);
    auto click = [this](const eng::Control* control) {
        ASSERT_TRUE(control);
        // The middle of the control is mapped through its global transform, so the click lands on
        // it wherever the panel is placed or scaled.
        eng::Vec2 p = control->GetGlobalTransform().Xform(control->GetSize() * 0.5);
        Pointer(p);
        for (bool down : {true, false}) {
            auto e = std::make_unique<eng::InputEventMouseButton>();
            e->position = p;
            e->pressed = down;
            e->button = eng::MouseButton::Left;
            tree->PushInput(std::move(e));
            Frames(1);
        }
    };
    click(Part(c, "Button"));
    EXPECT_TRUE(c->IsTableOpen());
    click(Part(c, "LevelUpButton"));
    EXPECT_EQ(c->currentLevel, 2);
    // The level-up cost 50 of the 150 sun. At level 2 the first evolution costs 200, exactly what
    // is set further down, so the count ends at zero.
    EXPECT_EQ(evolve->sunNum, 100);
    click(Part(c, "Button"));
    EXPECT_FALSE(c->IsTableOpen());
    click(Part(c, "Button"));
    evolve->sunNum = 200;
    click(Part(c, "EvolutionButton"));
    EXPECT_EQ(evolve->planted, (std::vector<std::string>{kEvolved}));
    EXPECT_EQ(evolve->sunNum, 0);
}

// The pea placeholder of the packaged data levels for sun and evolves into the double pea.
TEST_F(LevelTest, ThePeaPlaceholderLevelsAndEvolvesIntoTheDoublePea) {
    Unlock("PeaShooterDouble");
    // Unlike LevelPlant, this leaves the component's table and level as the scene has them, so the
    // packaged data is what gets tested.
    auto place = [this](const std::string& scenePath, eng::Vec2 grid) -> game::BattlePlant* {
        auto scene = eng::ResourceLoader::LoadScene(scenePath);
        auto made = scene ? scene->InstantiateAs<game::BattlePlant>() : nullptr;
        EXPECT_TRUE(made) << scenePath << log;
        if (!made) return nullptr;
        made->position = battle->GetCellPos(grid);
        made->gridPos = grid;
        game::BattlePlant* plant = field->AddChild(std::move(made));
        evolve->Cell(static_cast<int>(grid.x), static_cast<int>(grid.y))->character = plant;
        return plant;
    };
    // Captures the local helper by reference, so this planter may run only while the test body
    // does.
    evolve->planter = [&](const std::shared_ptr<game::PacketConfig>& packet, eng::Vec2 grid) {
        return packet && packet->characterScene ? place(packet->characterScene->GetPath(), grid) : nullptr;
    };
    game::BattlePlant* pea = place("Prefab/Character/Plant/PeaShooterSingle/PeaShooterSingle", {2, 3});
    game::LevelComponent* c = Levels(pea);
    ASSERT_TRUE(c);
    evolve->sunNum = 75;
    Open(c);
    EXPECT_EQ(c->maxLevel, 3);
    EXPECT_EQ(Text(c, "LevelLabel"), "Lv:1");
    EXPECT_EQ(Text(c, "LevelUpSunLabel"), "75");
    EXPECT_EQ(Part<eng::TextureRect>(c, "CharacterTexture")->GetTexturePath(),
              "Assets/Texture/Character/Plant/PeaShooterDouble/PeaShooterDoubleCard.png");
    Key(SDLK_e);
    EXPECT_EQ(c->currentLevel, 2);
    EXPECT_EQ(pea->bodyScaleInit, 1.1);
    EXPECT_EQ(Text(c, "EvolutionSunLabel"), "125");

    evolve->sunNum = 125;
    Frames(1);
    Key(SDLK_c);
    auto* made = dynamic_cast<game::BattlePlant*>(evolve->Cell(2, 3)->character.Get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->characterName, "PeaShooterDouble");
    EXPECT_EQ(Levels(made)->currentLevel, 2);
    EXPECT_EQ(made->bodyScaleInit, 1.1);
    // The level-up and the evolution are both counted, 200 in all, though they were paid on two
    // different plants.
    EXPECT_EQ(made->sunRecycle, 75 + 125);
    EXPECT_EQ(evolve->sunNum, 0);
    // Loading the packaged scenes, tables and packets must not have logged a single line along the
    // way.
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace gametest

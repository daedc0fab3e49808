/*
 * Checks the lookup of keys, mouse buttons and pad buttons by name, the match between the JSON map
 * in the game data and the map built in code, and the loading of further map files into the shared
 * Input object. The first two tests use only lookup functions and local InputMap values. The
 * fixture tests go through Input::Get(), which outlives them, so the defaults are put back before
 * and after each one. A rejected load is judged by its return value, its captured log text and the
 * bindings still in place.
 */
#include "engine/input/InputMap.h"
#include "game/Core/DefaultInputMap.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/Core/DefaultInputMap.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

TEST(InputNames, KeyMouseAndJoypadNames) {
    struct Case {
        const char* name;
        std::optional<int> key;
    } keys[] = {
        {"Return", SDLK_RETURN},
        {"space", SDLK_SPACE},
        {"F5", SDLK_F5},
        {"up", SDLK_UP},
        {"A", SDLK_a},
        {"a", SDLK_a},
        {"7", SDLK_7},
        {"Keypad Enter", SDLK_KP_ENTER},
        {"Left Shift", SDLK_LSHIFT},
        {"Escape", SDLK_ESCAPE},
        {"NoSuchKey", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : keys) {
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
        // Unknown names carry no code, so there is nothing to turn back into a name. For the rest
        // the code must survive the trip, not the spelling: "A" and "a" both give SDLK_a.
        if (c.key) {
            EXPECT_EQ(KeyFromName(KeyName(*c.key)), c.key) << "round trip of " << c.name;
        }
    }
    EXPECT_EQ(MouseButtonFromName("wheelup"), static_cast<int>(MouseButton::WheelUp));
    EXPECT_EQ(MouseButtonFromName("Side"), std::nullopt);
    EXPECT_EQ(JoypadButtonFromName("DPUP"), static_cast<int>(SDL_CONTROLLER_BUTTON_DPAD_UP));
    EXPECT_EQ(JoypadButtonFromName("a"), static_cast<int>(SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(JoypadButtonFromName("z"), std::nullopt);
}

TEST(InputMapFile, ShippedMapIsTheDefaults) {
    InputMap fromFile;
    std::string error;
    // Stops the test on failure, since the comparisons below mean nothing for a map that did not
    // load.
    ASSERT_TRUE(fromFile.ApplyFile(std::string(LD_GAME_DATA) + "/Assets/Config/InputMap.json", &error))
        << error;
    InputMap defaults = game::DefaultInputMap();
    // With equal counts and unique names, finding each default in the file's map also rules out
    // extra actions in the file.
    ASSERT_EQ(fromFile.Actions().size(), defaults.Actions().size());
    for (const auto& a : defaults.Actions()) {
        const auto* f = fromFile.Find(a.name);
        ASSERT_NE(f, nullptr) << a.name;
        // Compares whole lists, so the order of the bindings has to match too.
        EXPECT_EQ(f->bindings, a.bindings) << a.name;
    }
    // Every action the game reads is there.
    for (const char* name :
         {"Press",         "Release", "PressUI", "Pause",      "P1Up",    "P1Down",        "P1Left",
          "P1Right",       "P2Up",    "P2Down",  "P2Left",     "P2Right", "P3Up",          "P3Down",
          "P3Left",        "P3Right", "RollUp",  "RollDown",   "Update",  "EvolutionLeft", "EvolutionRight",
          "EvolutionDown", "ReStart", "Debug",   "DebugClear", "DebugSun"})
        EXPECT_NE(defaults.Find(name), nullptr) << name;
    // A click must not also be "PressUI", or every hovered button would act twice per click.
    for (const auto& b : defaults.Find("PressUI")->bindings) EXPECT_NE(b.kind, InputBinding::Kind::Mouse);
}

class InputMapLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test runs that share the temp directory from
        // overwriting each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("ld-inputmap-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        Input::Get().SetMap(game::DefaultInputMap());
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Input::Get().SetMap(game::DefaultInputMap());
    }
    std::string Write(const std::string& name, const std::string& text) {
        auto p = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed out.
        std::ofstream(p) << text;
        return p.string();
    }
    std::filesystem::path dir;
};

TEST_F(InputMapLoad, ListedActionsAreReplacedOthersKept) {
    std::string f = Write("map.json", R"({"actions": {"Pause": [{"key": "P"}, {"joypad": 9, "device": 2}],
                                                      "Debug": [], "Extra": [{"mouse": "Middle"}]}})");
    ASSERT_TRUE(Input::Get().LoadMap(f));
    const InputMap& m = Input::Get().GetMap();
    // The name "P" becomes SDLK_p, and a binding without a device gets -1. The joypad entry keeps
    // its button 9 and device 2.
    EXPECT_EQ(m.Find("Pause")->bindings, (std::vector<InputBinding>{{InputBinding::Kind::Key, SDLK_p, -1},
                                                                    {InputBinding::Kind::Joypad, 9, 2}}));
    // An empty list still counts as listed: it strips the bindings but leaves the action findable.
    EXPECT_TRUE(m.Find("Debug")->bindings.empty());
    EXPECT_EQ(m.Find("Press")->bindings, game::DefaultInputMap().Find("Press")->bindings);
    EXPECT_TRUE(Input::Get().HasAction("Extra"));

    // Events now follow the loaded bindings.
    SceneTree tree;
    Input::Get().Attach(tree);
    // Space is a default key for "Pause" and must no longer work. It goes first because neither
    // key is released: with P already held, the check for Space would see the action down.
    for (int key : {SDLK_SPACE, SDLK_p}) {
        auto e = std::make_unique<InputEventKey>();
        e->key = key;
        e->pressed = true;
        tree.PushInput(std::move(e));
        tree.Step(1.0 / 60.0);
        EXPECT_EQ(Input::Get().IsActionPressed("Pause"), key == SDLK_p) << key;
    }
}

TEST_F(InputMapLoad, BadFileLeavesTheMapAndNamesTheField) {
    struct Case {
        const char* text;
        const char* expect;  // part of the line
    } cases[] = {
        {"{not json", "invalid JSON"},
        {R"({"bindings": {}})", "field 'actions': missing"},
        {R"({"actions": {"Pause": {"key": "P"}}})", "field 'actions.Pause': expected a list"},
        {R"({"actions": {"Pause": [{"key": "P"}, {"key": "Banana"}]}})",
         "field 'actions.Pause[1].key': unknown key name 'Banana'"},
        {R"({"actions": {"Pause": [{"key": "P", "mouse": "Left"}]}})",
         "field 'actions.Pause[0]': needs exactly one"},
        {R"({"actions": {"Pause": [{"mouse": "Left", "device": 1}]}})", "field 'actions.Pause[0].device'"},
        {R"({"actions": {"Pause": [{"joypad": "zz"}]}})", "unknown joypad button 'zz'"},
        {R"({"actions": {"Pause": [{"key": "P", "colour": 1}]}})",
         "field 'actions.Pause[0].colour': unknown field"},
    };
    // Numbers the files, so finding the path in the log proves that the message names this case's
    // file.
    int i = 0;
    for (const auto& c : cases) {
        std::string f = Write("bad" + std::to_string(i++) + ".json", c.text);
        std::string log;
        // Captures into a local string, so capture has to end before that string goes away. The
        // check in between is an EXPECT, which lets the test run on to the reset.
        SetLogCapture(&log);
        EXPECT_FALSE(Input::Get().LoadMap(f)) << c.text;
        SetLogCapture(nullptr);
        EXPECT_NE(log.find(f), std::string::npos) << log;
        EXPECT_NE(log.find(c.expect), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        // In the "Banana" case the first entry is valid, so a loader that applied entries as it
        // read them would leave "Pause" changed here.
        EXPECT_EQ(Input::Get().GetMap().Find("Pause")->bindings, game::DefaultInputMap().Find("Pause")->bindings)
            << c.text;
    }
    std::string log;
    SetLogCapture(&log);
    EXPECT_FALSE(Input::Get().LoadMap((dir / "absent.json").string()));
    SetLogCapture(nullptr);
    EXPECT_NE(log.find("not found"), std::string::npos);
}

}  // namespace

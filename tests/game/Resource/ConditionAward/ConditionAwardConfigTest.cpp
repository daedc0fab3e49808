/*
 * Runs award records against a prepared save file and compares Check's answer with what reached
 * the profile, the file on disk, the banner and the log. Start patches and writes the save, builds
 * a new tree with its services and turns log capture on, so it has to run before Profile or Saved,
 * which read through the save service. Award turns inline JSON into a record without touching the
 * tree's services itself. A table covers the conditions and record types, and the later tests
 * cover repeated checks, level records made in memory, award files with errors and a level list
 * with unusable entries.
 */
#include "game/Resource/ConditionAward/ConditionAwardConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resource/Json.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Resource/ConditionAward/ConditionDifficultNumConfig.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

// Profile "P": two levels never won, the starting packet unlocked, nothing else.
constexpr const char* kSave = R"({
  "currentUser": "P",
  "userDictionary": {
    "P": {
      "LevelA": {"Clear": 0, "Normal": false, "Difficult": false, "Nightmare": false},
      "LevelB": {"Clear": 0, "Normal": false, "Difficult": false, "Nightmare": false},
      "Packet": {"PeaShooterSingle": true},
      "Shovel": {"ShovelDefault": false, "ShovelRecycle": false, "Current": "ShovelDefault"},
      "Evolution": {"EvoA": false},
      "Tutorial": {"TutA": false}
    }
  }
})";

// The service pointers are borrowed from the tree and change with each Start, so a pointer kept
// from before a second Start dangles.
class ConditionAwardTest : public GameTestEnv {
protected:
    // The base set-up goes first, so the data root chosen here is the one left in force when a
    // test begins.
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(fs::path(LD_TEST_DATA) / "game" / "AwardRoot");
    }
    /// Writes the prepared save, with `profilePatch` merged into profile "P" (a JSON object;
    /// null removes a key), and starts the services as the game does.
    void Start(const std::string& profilePatch = "{}", const std::string& currentUser = "P") {
        // The constant is parsed again on each call, so a patch made for one table row cannot
        // carry over into the next.
        eng::Json json = eng::Json::parse(kSave);
        // A merge patch joins nested objects key by key and replaces other values. Patching LevelB
        // with Clear 1 and Difficult true therefore leaves its Normal and Nightmare flags false,
        // and LevelA as it was.
        json["userDictionary"]["P"].merge_patch(eng::Json::parse(profilePatch));
        json["currentUser"] = currentUser;
        // The file is written before the services exist, so what they find on disk is already the
        // patched profile.
        WriteFile(SaveFile(), json.dump(2) + "\n");
        // Assignment alone would not be enough: make_unique builds the new tree before the
        // assignment destroys the old one, so two would be alive for a moment.
        tree.reset();  // one tree at a time: the services find the current one
        tree = std::make_unique<eng::SceneTree>();
        tree->AddService(std::make_unique<game::Global>());
        // Ownership moves into the tree; the returned pointer is only for access.
        save = tree->AddService(std::make_unique<game::GameSaveManager>());
        board = tree->AddService(std::make_unique<game::BroadCastManager>());
        // Capture begins after the services are up. The table test turns it off at the end of each
        // row, so from its second row on, start-up lines stay out of the row's count.
        eng::SetLogCapture(&log);
    }
    /// An award read from `json`; with `announce`, one that has no message gets one.
    std::shared_ptr<game::ConditionAwardConfig> Award(const std::string& json, bool announce = true) {
        // The added message makes a grant visible on the banner, which the table test reads as
        // evidence. Passing false keeps the JSON as written, which a test of a silent grant needs.
        eng::Json j = eng::Json::parse(json);
        if (announce && !j.contains("broadCastConfig"))
            j["broadCastConfig"] =
                eng::Json::parse(R"({"broadCastString": "granted", "broadCastTime": 1.0})");
        // The class is passed in because the inline awards carry no "class" key at their top
        // level.
        std::shared_ptr<eng::Resource> record =
            eng::ResourceLoader::BuildRecord(j, &game::ConditionAwardConfig::StaticClass(), "");
        // Log lines are matched on this path. It is set only after the record is built, so a line
        // that starts with "Awards/Row" was written by a later step, not while the JSON was being
        // read.
        record->SetPath("Awards/Row");
        return std::dynamic_pointer_cast<game::ConditionAwardConfig>(record);
    }
    // This is the dictionary the service holds in memory, not the file. A change shows up here
    // whether or not it was saved, so tests that care about saving read the file as well.
    eng::DictPtr Profile() { return save->gameSaveConfig->GetUserRecord("P"); }
    /// The profile's value at "Record.key", null when missing.
    eng::Value Saved(const std::string& record, const std::string& key) {
        // A record that is absent or is not a dictionary also gives null, so a test can ask for a
        // level that may not have been made yet.
        const eng::Value* r = Profile()->Find(record);
        const eng::Value* v = r && r->IsDict() ? r->AsDict()->Find(key) : nullptr;
        return v ? *v : eng::Value();
    }

    std::unique_ptr<eng::SceneTree> tree;
    game::GameSaveManager* save = nullptr;
    game::BroadCastManager* board = nullptr;
    std::string log;
};

// Every case starts from the prepared save; the file must change exactly when the award is
// granted, and the grant must land in the record its type names.
TEST_F(ConditionAwardTest, ChecksOverAPreparedSave) {
    // unlocked and granted differ for an award the profile already holds: Check answers true, but
    // nothing is written or announced.
    struct Row {
        const char* what;
        const char* profile;  // merged into profile "P"
        const char* award;
        bool unlocked;  // Check's answer
        bool granted;   // written and announced now
        const char* record;
        const char* key;
        const char* logHas;  // "" for no line
        const char* user = "P";
    };
    // The DIFFICULT 2 rows show how wins are counted. LevelA won at Difficult and LevelB won only
    // at Nightmare make two, because a win at a higher difficulty counts for a lower one. LevelA
    // alone with Clear 3 makes one, because levels are counted and not clears, so that award is
    // refused.
    const Row rows[] = {
        {"no conditions", "{}", R"({"saveKey": "EvoA"})", true, true, "Evolution", "EvoA", ""},
        {"NORMAL 1, a level won only at difficulty 2", R"({"LevelB": {"Clear": 1, "Difficult": true}})",
         R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionDifficultNumConfig"}]})", true, true,
         "Evolution", "EvoA", ""},
        {"NORMAL 1, nothing won", "{}",
         R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionDifficultNumConfig"}]})", false, false,
         "Evolution", "EvoA", ""},
        {"DIFFICULT 2, one level at 2 and one only at 3",
         R"({"LevelA": {"Clear": 1, "Difficult": true}, "LevelB": {"Clear": 2, "Nightmare": true}})",
         R"({"saveKey": "EvoA", "conditionList": [
              {"class": "ConditionDifficultNumConfig", "num": 2, "difficult": 1}]})",
         true, true, "Evolution", "EvoA", ""},
        {"DIFFICULT 2, only one such level", R"({"LevelA": {"Clear": 3, "Normal": true, "Difficult": true}})",
         R"({"saveKey": "EvoA", "conditionList": [
              {"class": "ConditionDifficultNumConfig", "num": 2, "difficult": 1}]})",
         false, false, "Evolution", "EvoA", ""},
        {"NIGHTMARE needs difficulty 3", R"({"LevelA": {"Clear": 1, "Difficult": true}})",
         R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionDifficultNumConfig", "difficult": 2}]})",
         false, false, "Evolution", "EvoA", ""},
        {"a given level won", R"({"LevelB": {"Clear": 1, "Normal": true}})",
         R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionLevelFinishConfig", "levelKey": "LevelB"}]})",
         true, true, "Evolution", "EvoA", ""},
        {"every condition must hold", R"({"LevelB": {"Clear": 1, "Normal": true}})",
         R"({"saveKey": "EvoA", "conditionList": [
              {"class": "ConditionLevelFinishConfig", "levelKey": "LevelB"},
              {"class": "ConditionLevelFinishConfig", "levelKey": "LevelA"}]})",
         false, false, "Evolution", "EvoA", ""},
        {"a never-played level", "{}",
         R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionLevelFinishConfig", "levelKey": "LevelNew"}]})",
         false, false, "Evolution", "EvoA", ""},
        {"already unlocked", "{}", R"({"type": 0, "saveKey": "PeaShooterSingle"})", true, false, "Packet",
         "PeaShooterSingle", ""},
        {"PACKET", "{}", R"({"type": 0, "saveKey": "SunFlower"})", true, true, "Packet", "SunFlower", ""},
        {"SHOVEL", "{}", R"({"type": 2, "saveKey": "ShovelRecycle"})", true, true, "Shovel", "ShovelRecycle",
         ""},
        {"a hand-edited flag of the wrong type", R"({"Packet": {"SunFlower": "yes"}})",
         R"({"type": 0, "saveKey": "SunFlower"})", true, true, "Packet", "SunFlower", ""},
        {"a hand-edited clear count of the wrong type", R"({"LevelA": {"Clear": "9"}})",
         R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionLevelFinishConfig", "levelKey": "LevelA"}]})",
         false, false, "Evolution", "EvoA", ""},
        {"an empty saveKey", "{}", R"({"saveKey": ""})", false, false, "Evolution", "",
         "Awards/Row: field 'saveKey'"},
        {"the chosen shovel's name", "{}", R"({"type": 2, "saveKey": "Current"})", false, false, "Shovel",
         "Current", "Awards/Row: field 'saveKey'"},
        {"an empty levelKey", "{}",
         R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionLevelFinishConfig"}]})", false, false,
         "Evolution", "EvoA", "Awards/Row: field 'conditionList[0].levelKey'"},
        {"a levelKey naming a profile record", "{}",
         R"({"saveKey": "EvoA", "conditionList": [{}, {"class": "ConditionLevelFinishConfig", "levelKey": "Tutorial"}]})",
         false, false, "Evolution", "EvoA", "Awards/Row: field 'conditionList[1].levelKey'"},
        {"no current profile", "{}", R"({"saveKey": "EvoA"})", false, false, "Evolution", "EvoA", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Start(row.profile, row.user);
        // Read after Start, so the comparison below covers only what happens from here on.
        std::optional<std::string> before = ReadFile(SaveFile());
        auto award = Award(row.award);
        // Needed for the rows that report an error, where the old value must survive. For saveKey
        // "Current" that value is the text "ShovelDefault", not a flag.
        eng::Value flagBefore = Saved(row.record, row.key);

        EXPECT_EQ(award->Check(), row.unlocked);
        // The step is far shorter than the default message's time of 1.0, so the text is still on
        // show when the label is read.
        tree->Step(0.01);  // lets the banner take an announcement

        // Comparing with granted works both ways: a missed grant fails, and so does an unwanted
        // write or message.
        EXPECT_EQ(ReadFile(SaveFile()) != before, row.granted);
        EXPECT_EQ(board->GetLabelText() != "", row.granted);
        // Memory and file are checked separately, since a flag set in the dictionary alone would
        // be lost with the service.
        if (row.granted) {
            EXPECT_EQ(Saved(row.record, row.key), eng::Value(true));
            eng::Json written = eng::Json::parse(*ReadFile(SaveFile()));
            EXPECT_EQ(written["userDictionary"]["P"][row.record][row.key], true);
        } else if (*row.user) {
            // Without a grant, a row that logs an error keeps its old value, while a silent row
            // holds a flag equal to the answer: true for "already unlocked", false for "NORMAL 1,
            // nothing won". The row without a current profile is left out of this comparison.
            EXPECT_EQ(Saved(row.record, row.key), row.logHas[0] ? flagBefore : eng::Value(row.unlocked));
        }
        if (*row.logHas) {
            EXPECT_NE(log.find(row.logHas), std::string::npos) << log;
            // Counting line ends catches an error that is reported twice, which the search above
            // would let through.
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        } else {
            EXPECT_EQ(log, "");
        }
        // Capture stops before the next Start destroys this row's tree, so lines from that are not
        // counted for the next row.
        eng::SetLogCapture(nullptr);
        log.clear();
    }
}

// The second Check finds the flag already set, so it answers true again without adding a message
// or changing the file.
TEST_F(ConditionAwardTest, IsAnnouncedOnceThenSilent) {
    Start();
    auto award =
        Award(R"({"saveKey": "EvoA", "broadCastConfig": {"broadCastString": "new", "broadCastTime": 1.0}})");
    EXPECT_TRUE(award->Check());
    std::optional<std::string> granted = ReadFile(SaveFile());
    EXPECT_TRUE(award->Check());
    // No tree step runs in this test, so the banner gets no chance to take the entry being
    // counted.
    EXPECT_EQ(board->broadCastList.size(), 1u);
    EXPECT_EQ(ReadFile(SaveFile()), granted);

    // Without a broadcast, or with it switched off, the grant is silent.
    for (const char* json : {R"({"type": 0, "saveKey": "SunFlower"})",
                             R"({"type": 2, "saveKey": "ShovelRecycle", "broadCastUse": false,
                                 "broadCastConfig": {"broadCastString": "off"}})"}) {
        // Passing false stops Award from adding its default message. Both keys are still locked in
        // the prepared save, so these are real grants and the count of 1 comes from the first
        // award alone.
        EXPECT_TRUE(Award(json, false)->Check());
        EXPECT_EQ(board->broadCastList.size(), 1u);
    }
}

// Looking up a level may add its record to the dictionary in memory, but a refused award must not
// cause the file to be written.
TEST_F(ConditionAwardTest, LevelsLookedAtAreMadeInMemoryOnly) {
    Start();
    std::optional<std::string> before = ReadFile(SaveFile());
    EXPECT_FALSE(Award(R"({"saveKey": "EvoA", "conditionList": [
        {"class": "ConditionLevelFinishConfig", "levelKey": "LevelNew"},
        {"class": "ConditionDifficultNumConfig"}]})")
                     ->Check());
    // Zero rather than null shows that the record was made, since Saved gives null for one that
    // does not exist.
    EXPECT_EQ(Saved("LevelNew", "Clear"), eng::Value(0));
    // A level record without its count gets one, as 0.
    Profile()->Find("LevelB")->AsDict()->Erase("Clear");
    // The erased count must read as no clears, so the award is still refused, and the lookup puts
    // the count back.
    EXPECT_FALSE(Award(R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionDifficultNumConfig"}]})")
                     ->Check());
    EXPECT_EQ(Saved("LevelB", "Clear"), eng::Value(0));
    // One comparison at the end covers both refused checks.
    EXPECT_EQ(ReadFile(SaveFile()), before);
}

// Here the save service finds the award files under the data root itself, so one file with an
// error must not keep the others from being checked.
TEST_F(ConditionAwardTest, TheCheckOfTheSaveSkipsAwardsThatDoNotLoad) {
    Start();
    save->AwardConditionCheck();
    // Broken.json has an unknown field, BadKey.json an empty key: one line each, and Open.json is
    // still granted.
    EXPECT_NE(log.find("Broken.json: field 'conditionLits'"), std::string::npos) << log;
    EXPECT_NE(log.find("Awards/BadKey: field 'saveKey'"), std::string::npos) << log;
    // The exact count also shows that the award that is granted logs nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_EQ(Saved("Evolution", "EvoA"), eng::Value(true));
    EXPECT_EQ(Saved("Packet", ""), eng::Value());
}

// The level list's entries that cannot name a level are reported when a condition is made and
// never count, nor touch the record they name.
TEST_F(ConditionAwardTest, LevelListEntriesThatNameNoLevelAreLeftOut) {
    // The test data is copied into the user directory so that its level list can be rewritten
    // without changing the input of other tests.
    fs::path root = userDir / "root";
    fs::copy(fs::path(LD_TEST_DATA) / "game" / "AwardRoot", root, fs::copy_options::recursive);
    WriteFile(root / "Assets/Config/Level/LevelNameConfig.json", R"(["Packet", "LevelA", ""])");
    // The root must change before the award is built, because the level list is read when the
    // condition is made.
    UseDataRoot(root);
    // A clear count makes the Packet record look partly like a level, yet it still must not count
    // as one.
    Start(R"({"Packet": {"Clear": 5}})");
    auto award = Award(R"({"saveKey": "EvoA", "conditionList": [{"class": "ConditionDifficultNumConfig"}]})");
    auto* condition = dynamic_cast<game::ConditionDifficultNumConfig*>(award->conditionList[0].get());
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->GetLevelList(), (std::vector<std::string>{"LevelA"}));
    EXPECT_NE(log.find("LevelNameConfig.json: entry [0] 'Packet' names a profile record"), std::string::npos)
        << log;
    // The number in the message is the position in the file's list, so the third entry is [2]
    // although only LevelA is kept.
    EXPECT_NE(log.find("LevelNameConfig.json: entry [2] is empty"), std::string::npos) << log;
    EXPECT_FALSE(award->Check());
    // A level that is looked at gets a record in memory, so an entry that slipped through would
    // show up as a new key here.
    EXPECT_FALSE(Profile()->Has(""));
}

}  // namespace
}  // namespace gametest

/*
 * Runs the save manager against real files in a test folder and checks both the live save and what
 * reaches the disk. The fixture builds a new tree for each start, steps it to let the delayed
 * first write happen, and reads the file back as JSON. Profiles are ordered dictionaries handed
 * out as shared records, so a change made through a getter is in the live save at once but in the
 * file only after a write. The later tests damage the file, block the write or use broken text,
 * and check that stored progress is not lost.
 */
#include "game/Core/GameSaveManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ClassDB.h"
#include "engine/resource/Json.h"
#include "game/Core/Global.h"
#include "game/Resource/ConditionAward/ConditionAwardConfig.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {

// Notes each check, so the test can see which award records were checked and in which order.
class TestCountingAward : public game::ConditionAwardConfig {
    ENG_CLASS(TestCountingAward, game::ConditionAwardConfig)
public:
    // The list is shared by every instance and outlives a single test, so it has to be cleared
    // before a check is counted.
    static std::vector<std::string>& Checked() {
        static std::vector<std::string> checked;
        return checked;
    }
    std::string name;
    bool Check() override {
        Checked().push_back(name);
        return true;
    }
};

}  // namespace gametest

ENG_REGISTER(gametest::TestCountingAward, "TestCountingAward") {
    // Registered as a property so that a record's data can fill it in; the order test tells the
    // awards apart by this name.
    ENG_PROP(name);
}

namespace gametest {
namespace {

// Keeps the dictionary's own order, so comparing the result checks the order of the keys as well
// as their presence. A null dictionary gives an empty list.
std::vector<std::string> Keys(const eng::DictPtr& d) {
    std::vector<std::string> out;
    if (d)
        for (const auto& [k, v] : *d) out.push_back(k);
    return out;
}

class GameSaveManagerTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseSaveTestRoot();
    }
    /// Starts the services the save needs, as the game does.
    game::GameSaveManager* Start(bool debug = false) {
        tree = std::make_unique<eng::SceneTree>();
        auto* global = tree->AddService(std::make_unique<game::Global>());
        global->debug = debug;
        return save = tree->AddService(std::make_unique<game::GameSaveManager>());
    }
    void Steps(int n, double dt = 0.04) {
        for (int i = 0; i < n; ++i) tree->Step(dt);
    }
    eng::Json SavedJson() {
        auto text = ReadFile(SaveFile());
        // A fatal assertion cannot be used in a function that returns a value, so a missing file
        // is noted as a failure here and an empty JSON value is returned instead of parsing
        // nothing.
        EXPECT_TRUE(text.has_value());
        return text ? eng::Json::parse(*text) : eng::Json();
    }

    std::unique_ptr<eng::SceneTree> tree;
    // Owned by the tree, so a pointer kept from before another Start is no longer valid.
    game::GameSaveManager* save = nullptr;
};

TEST_F(GameSaveManagerTest, FirstStartWritesAnEmptySaveAfterATenthOfASecond) {
    Start();
    ASSERT_TRUE(save->gameSaveConfig);
    EXPECT_TRUE(save->GetUserList().empty());
    EXPECT_EQ(save->GetUser(), "");
    EXPECT_EQ(save->GetSavePacket(), nullptr);
    Steps(2);  // 0.08 s
    EXPECT_FALSE(fs::exists(SaveFile()));
    Steps(1);  // 0.12 s
    ASSERT_TRUE(fs::exists(SaveFile()));
    eng::Json j = SavedJson();
    EXPECT_EQ(j["currentUser"], "");
    EXPECT_TRUE(j["userDictionary"].empty());
    // The temporary file used for writing must not be left behind after a write that worked.
    EXPECT_FALSE(fs::exists(userDir / "save.tmp"));
}

TEST_F(GameSaveManagerTest, NewProfileFollowsThePackagedListsInOrder) {
    Start();
    save->AddUser("Ann");
    // Adding writes at once, but does not choose the profile.
    ASSERT_TRUE(fs::exists(SaveFile()));
    EXPECT_EQ(save->GetUser(), "");
    save->ChangeUser("Ann");
    EXPECT_EQ(save->GetUser(), "Ann");

    eng::DictPtr profile = save->gameSaveConfig->GetUserRecord("Ann");
    EXPECT_EQ(Keys(profile),
              (std::vector<std::string>{"LevelB", "LevelA", "Packet", "Shovel", "Evolution", "Tutorial"}));
    for (const char* level : {"LevelB", "LevelA"}) {
        eng::DictPtr record = save->GetSaveLevel(level);
        EXPECT_EQ(Keys(record), (std::vector<std::string>{"Clear", "Normal", "Difficult", "Nightmare",
                                                          "DebuffZ", "DebuffA"}));
        EXPECT_EQ((*record)["Clear"], eng::Value(0));
        // The type is checked apart from the value, so a zero of another kind does not pass as the
        // integer.
        EXPECT_TRUE((*record)["Clear"].IsInt());
        for (const char* flag : {"Normal", "Difficult", "Nightmare", "DebuffZ", "DebuffA"})
            EXPECT_EQ((*record)[flag], eng::Value(false)) << level << " " << flag;
    }
    eng::DictPtr packet = save->GetSavePacket();
    // The starting packet keeps its place in the list but is unlocked.
    EXPECT_EQ(Keys(packet), (std::vector<std::string>{"SunFlower", "PeaShooterSingle"}));
    EXPECT_EQ((*packet)["SunFlower"], eng::Value(false));
    EXPECT_EQ((*packet)["PeaShooterSingle"], eng::Value(true));
    eng::DictPtr shovel = save->GetSaveShovel();
    // "Current" sits among the shovel flags but holds the name of the chosen shovel, not a bool.
    EXPECT_EQ(Keys(shovel), (std::vector<std::string>{"ShovelDefault", "ShovelRecycle", "Current"}));
    EXPECT_EQ((*shovel)["ShovelDefault"], eng::Value(false));
    EXPECT_EQ((*shovel)["Current"], eng::Value("ShovelDefault"));
    EXPECT_EQ(Keys(save->GetSaveEvolution()), (std::vector<std::string>{"EvolutionB", "EvolutionA"}));
    EXPECT_EQ(Keys(save->GetSaveTutorial()), (std::vector<std::string>{"TutorialB", "TutorialA"}));
    EXPECT_EQ((*save->GetSaveTutorial())["TutorialA"], eng::Value(false));

    // The file holds the same shape, keys in the same order.
    eng::Json j = SavedJson();
    EXPECT_EQ(j["currentUser"], "Ann");
    std::vector<std::string> fileKeys;
    for (auto it = j["userDictionary"]["Ann"].begin(); it != j["userDictionary"]["Ann"].end(); ++it)
        fileKeys.push_back(it.key());
    EXPECT_EQ(fileKeys, Keys(profile));
}

TEST_F(GameSaveManagerTest, MissingSubRecordsAreMadeInTheLiveSaveButNotWritten) {
    Start();
    // Three steps make 0.12 s, past the 0.1 s delay. Otherwise that write could fall within the
    // five steps below and store the new records, which would spoil the comparison with the file.
    Steps(3);  // past the first start's write
    save->AddUser("Ann");
    save->ChangeUser("Ann");
    eng::DictPtr profile = save->gameSaveConfig->GetUserRecord("Ann");
    // Erased from the live record only; the file still holds both entries.
    profile->Erase("Tutorial");
    profile->Erase("Packet");
    std::string onDisk = *ReadFile(SaveFile());

    eng::DictPtr level = save->GetSaveLevel("LevelNew");
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["Clear"], eng::Value(0));
    EXPECT_EQ((*level)["DebuffA"], eng::Value(false));
    EXPECT_EQ(save->GetSaveLevel("LevelNew"), level);  // the same live record, not a new one
    eng::DictPtr tutorial = save->GetSaveTutorial();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ((*tutorial)["TutorialB"], eng::Value(false));
    EXPECT_EQ((*save->GetSavePacket())["PeaShooterSingle"], eng::Value(true));
    EXPECT_TRUE(profile->Has("LevelNew"));
    // Another 0.2 s passes, long enough to show that making a record does not start a delayed
    // write.
    Steps(5);
    EXPECT_EQ(*ReadFile(SaveFile()), onDisk);

    // Changes to the handed-out records are what the next write stores.
    level->Set("Clear", eng::Value(2));
    save->SaveGame();
    EXPECT_EQ(SavedJson()["userDictionary"]["Ann"]["LevelNew"]["Clear"], 2);
}

TEST_F(GameSaveManagerTest, ProfilesAndTheirKeyOrderSurviveALoad) {
    // Written by hand with profiles and keys in no sorted order.
    WriteFile(SaveFile(), R"({"currentUser": "Zed", "userDictionary": {
        "Zed": {"LevelA": {"Clear": 4, "Normal": true}, "Packet": {"Z": true, "A": false}},
        "Amy": {"Tutorial": {"TutorialB": true}}}})");
    Start();
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"Zed", "Amy"}));
    EXPECT_EQ(save->GetUser(), "Zed");
    EXPECT_EQ((*save->GetSaveLevel("LevelA"))["Clear"], eng::Value(4));
    // A packet record that exists is taken as it stands: the packaged packets are not added to it.
    EXPECT_EQ(Keys(save->GetSavePacket()), (std::vector<std::string>{"Z", "A"}));
    save->SaveGame();
    eng::Json j = SavedJson();
    std::vector<std::string> users;
    for (auto it = j["userDictionary"].begin(); it != j["userDictionary"].end(); ++it)
        users.push_back(it.key());
    EXPECT_EQ(users, (std::vector<std::string>{"Zed", "Amy"}));
    EXPECT_EQ(j["userDictionary"]["Zed"]["Packet"].begin().key(), "Z");
    // Loading an existing save writes nothing by itself.
    EXPECT_FALSE(fs::exists(userDir / "save.tmp"));
}

TEST_F(GameSaveManagerTest, TwoProfilesKeepSeparateProgress) {
    Start();
    save->AddUser("Ann");
    save->AddUser("Bob");
    save->ChangeUser("Ann");
    (*save->GetSaveLevel("LevelA"))["Clear"] = eng::Value(1);
    (*save->GetSavePacket())["SunFlower"] = eng::Value(true);
    save->ChangeUser("Bob");
    // Bob still has the defaults, which shows that new profiles do not share one set of default
    // records.
    EXPECT_EQ((*save->GetSaveLevel("LevelA"))["Clear"], eng::Value(0));
    EXPECT_EQ((*save->GetSavePacket())["SunFlower"], eng::Value(false));
    save->ChangeUser("Ann");
    EXPECT_EQ((*save->GetSaveLevel("LevelA"))["Clear"], eng::Value(1));
}

TEST_F(GameSaveManagerTest, RenameMovesTheProgressToTheEndWithoutWriting) {
    Start();
    for (const char* name : {"Ann", "Bob", "Cat"}) save->AddUser(name);
    save->ChangeUser("Ann");
    (*save->GetSaveLevel("LevelA"))["Clear"] = eng::Value(3);
    std::string onDisk = *ReadFile(SaveFile());

    save->RenameUser("Ann", "Dan");
    // The renamed profile loses its place: Ann was first of three, and Dan is last.
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"Bob", "Cat", "Dan"}));
    EXPECT_EQ(*ReadFile(SaveFile()), onDisk);
    // The current name is the caller's to change; until then no profile is current.
    EXPECT_EQ(save->gameSaveConfig->currentUser, "Ann");
    // The stored name still says Ann, but no profile has that name now, so the getters act as if
    // none were chosen.
    EXPECT_EQ(save->GetUser(), "");
    EXPECT_EQ(save->GetSaveLevel("LevelA"), nullptr);
    save->ChangeUser("Dan");
    EXPECT_EQ((*save->GetSaveLevel("LevelA"))["Clear"], eng::Value(3));
}

TEST_F(GameSaveManagerTest, RenamesAndAddsThatWouldDestroyAProfileDoNothing) {
    Start();
    save->AddUser("Ann");
    save->AddUser("Bob");
    save->ChangeUser("Ann");
    (*save->GetSaveLevel("LevelA"))["Clear"] = eng::Value(5);
    // Kept so that the end of the test can compare the records themselves; a profile replaced by a
    // fresh one under the same name would be noticed.
    eng::DictPtr ann = save->gameSaveConfig->GetUserRecord("Ann");
    eng::DictPtr bob = save->gameSaveConfig->GetUserRecord("Bob");

    struct Case {
        const char* from;
        const char* to;
    };
    // In turn: a name changed to itself, a name already taken, a profile that does not exist, and
    // an empty new name. Each must leave the list and its order alone.
    for (Case c : {Case{"Ann", "Ann"}, Case{"Ann", "Bob"}, Case{"Nobody", "Cat"}, Case{"Ann", ""}}) {
        save->RenameUser(c.from, c.to);
        EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"Ann", "Bob"})) << c.from << " -> " << c.to;
    }
    // Adding a name already in use must not reset its progress, and choosing an unknown name must
    // keep the current choice.
    save->AddUser("Ann");
    save->AddUser("");
    save->ChangeUser("Nobody");
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(save->gameSaveConfig->GetUserRecord("Ann"), ann);
    EXPECT_EQ(save->gameSaveConfig->GetUserRecord("Bob"), bob);
    EXPECT_EQ(save->GetUser(), "Ann");
    EXPECT_EQ((*save->GetSaveLevel("LevelA"))["Clear"], eng::Value(5));
}

TEST_F(GameSaveManagerTest, DeletingTheCurrentProfileChoosesTheFirstRemaining) {
    Start();
    for (const char* name : {"Ann", "Bob", "Cat"}) save->AddUser(name);
    save->ChangeUser("Bob");
    save->DeleteUser("Bob");
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"Ann", "Cat"}));
    // Ann is the first of the remaining Ann and Cat. The file is read straight after, so the
    // deletion and the new choice must both be written without a step.
    EXPECT_EQ(save->GetUser(), "Ann");
    EXPECT_EQ(SavedJson()["currentUser"], "Ann");
    EXPECT_FALSE(SavedJson()["userDictionary"].contains("Bob"));

    save->DeleteUser("Cat");  // not current: the current one stays
    EXPECT_EQ(save->GetUser(), "Ann");
    save->DeleteUser("Ann");
    // With no profile left to fall back on, the current name becomes empty, in the live save and
    // in the file.
    EXPECT_EQ(save->GetUser(), "");
    EXPECT_EQ(SavedJson()["currentUser"], "");
}

TEST_F(GameSaveManagerTest, ACurrentUserNamingNoProfileCountsAsNone) {
    // Ann is there to show that loading does not choose an existing profile in place of the
    // unknown name.
    WriteFile(SaveFile(), R"({"currentUser": "Ghost", "userDictionary": {"Ann": {}}})");
    Start();
    EXPECT_EQ(save->GetUser(), "");
    EXPECT_EQ(save->GetSaveShovel(), nullptr);
    EXPECT_EQ(save->GetSaveLevel("LevelA"), nullptr);
}

TEST_F(GameSaveManagerTest, AnUnreadableSaveIsKeptAsideAndANewOneStarted) {
    // The brackets match, so only the depth is wrong with this text, not its syntax.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string bad[] = {
        "{\"currentUser\": \"Ann\", \"userDictionary\": {",         // cut short
        R"({"currentUser": 5, "userDictionary": {}})",              // wrong field type
        R"({"currentUser": "Ann", "userDictionary": {"Ann": 3}})",  // a profile that is no record
        R"({"currentUser": "", "userDictionary": {"Ann": {"Packet": []}}})",
        R"({"currentUser": "", "extra": 1})",  // a field no save has
        "[]",                                  // no record at all
        "",                                    // an empty file
        // nested far deeper than any save, deep enough to overflow the stack when read recursively
        R"({"currentUser": "", "userDictionary": {"Ann": {"Packet": {"x": )" + deep + "}}}}",
        deep,
    };
    for (const std::string& text : bad) {
        // Cut to 80 characters because the nested texts are over 200,000 characters long.
        SCOPED_TRACE(text.substr(0, 80));
        // Empties the folder so that the backup found below belongs to this round.
        for (auto& e : fs::directory_iterator(userDir)) fs::remove_all(e.path());
        WriteFile(SaveFile(), text);
        std::string log;
        eng::SetLogCapture(&log);
        Start();
        // The capture points at a string local to this round, so it must end before that string
        // goes away.
        eng::SetLogCapture(nullptr);

        std::vector<fs::path> backups;
        for (auto& e : fs::directory_iterator(userDir))
            if (e.path().filename().string().starts_with("save.corrupt-")) backups.push_back(e.path());
        // Fatal, because the lines below read the first entry.
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(*ReadFile(backups[0]), text);
        // Counting line ends checks that exactly one message was logged; the next line checks that
        // it names the backup file.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(backups[0].filename().string()), std::string::npos) << log;
        EXPECT_TRUE(save->GetUserList().empty());
        // Lets the delayed write of the new, empty save happen; the backup must still be unchanged
        // after it.
        Steps(3);
        EXPECT_EQ(SavedJson()["userDictionary"], eng::Json::object());
        EXPECT_EQ(*ReadFile(backups[0]), text);
    }
}

TEST_F(GameSaveManagerTest, AFailedWriteLeavesTheOldSave) {
    Start();
    save->AddUser("Ann");
    std::string before = *ReadFile(SaveFile());
    // A directory where the temporary file must go makes the write fail half way.
    fs::create_directories(userDir / "save.tmp");
    std::string log;
    eng::SetLogCapture(&log);
    // The write fails, but Bob stays in the live save, which is why the later SaveGame can still
    // store him.
    save->AddUser("Bob");
    eng::SetLogCapture(nullptr);
    EXPECT_EQ(*ReadFile(SaveFile()), before);
    EXPECT_NE(log.find("could not be written"), std::string::npos) << log;
    // With the obstacle gone, the next write must work without a restart.
    fs::remove_all(userDir / "save.tmp");
    save->SaveGame();
    EXPECT_TRUE(SavedJson()["userDictionary"].contains("Bob"));
}

// A name that is not valid UTF-8 cannot be stored as text: two such names would become one on the
// next start, and a profile would vanish.
TEST_F(GameSaveManagerTest, ProfileNamesThatAreNotValidTextAreRefused) {
    Start();
    ASSERT_TRUE(save->AddUser("Ann"));
    std::string before = *ReadFile(SaveFile());
    // The bytes ff and fe cannot occur in UTF-8, c3 needs another byte after it, and ed a0 80
    // encodes a surrogate, which UTF-8 forbids.
    for (const std::string bad : {"bad\xff", "bad\xfe", "\xc3", "x\xed\xa0\x80"}) {
        EXPECT_FALSE(save->AddUser(bad));
        // A refused rename must leave the old profile in place, so Ann is still the only one
        // listed after the loop.
        EXPECT_FALSE(save->RenameUser("Ann", bad));
        EXPECT_FALSE(save->HasUser(bad));
    }
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(*ReadFile(SaveFile()), before);
    // Other scripts than Latin are text like any other.
    EXPECT_TRUE(save->AddUser("\xe5\xb0\x8f\xe6\x98\x8e"));
    EXPECT_TRUE(save->RenameUser("Ann", "Ann\xc3\xa9"));
    save->SaveGame();
    // Starts again from the file, so the names below have been through a write and a load. The
    // renamed profile comes second because a rename moves it to the end.
    Start();
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"\xe5\xb0\x8f\xe6\x98\x8e", "Ann\xc3\xa9"}));
}

// Whatever puts broken text into the live save, the file keeps what it held rather than a changed copy.
TEST_F(GameSaveManagerTest, ASaveHoldingBrokenTextIsNotWritten) {
    Start();
    save->AddUser("Ann");
    save->ChangeUser("Ann");
    // The broken key is then put straight into the level record, where the checks on profile names
    // do not see it; only the write itself can catch it.
    std::string before = *ReadFile(SaveFile());
    (*save->GetSaveLevel("LevelA"))["note\xff"] = eng::Value(1);
    std::string log;
    eng::SetLogCapture(&log);
    save->SaveGame();
    eng::SetLogCapture(nullptr);
    EXPECT_EQ(*ReadFile(SaveFile()), before);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("UTF-8"), std::string::npos) << log;
}

TEST_F(GameSaveManagerTest, AFolderThatCannotBeMadeGivesTheRealReason) {
    // A file where a parent folder must go stops the folder being made, even for root.
    WriteFile(userDir / "blocker", "");
    eng::Paths::SetUserDataDir(userDir / "blocker" / "lane-defence");
    // Started after the folder is changed and before the capture begins, so the log holds just
    // what SaveGame reports.
    Start();
    std::string log;
    eng::SetLogCapture(&log);
    save->SaveGame();
    eng::SetLogCapture(nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("cannot be made: Not a directory"), std::string::npos) << log;
    // There is no earlier save in this place, so the message must not speak of one.
    EXPECT_EQ(log.find("old one"), std::string::npos) << log;
}

TEST_F(GameSaveManagerTest, DebugKeepsTheSaveInTheDataRoot) {
    fs::path root = userDir / "data";
    UseDataRoot(root);
    std::string log;
    eng::SetLogCapture(&log);  // this root has no packaged lists
    // With debug on, the path lies under the data root, and the user folder must stay without a
    // save.
    Start(true);
    EXPECT_EQ(save->GetSavePath(), root / "Core" / "Save" / "save");
    Steps(3);
    EXPECT_TRUE(fs::exists(root / "Core" / "Save" / "save"));
    EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(GameSaveManagerTest, AwardConditionCheckChecksEveryListedAwardInOrder) {
    Start();
    // Drops names noted before this point, including those from the start above, so only the call
    // below is counted.
    TestCountingAward::Checked().clear();
    save->AwardConditionCheck();
    EXPECT_EQ(TestCountingAward::Checked(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace gametest

/*
 * Loads records from the test data and from inline JSON, and checks the resulting class, fields,
 * object identity and logged errors. The loader tests run inside a fixture that redirects the data
 * root and empties the cache, so no record loaded by an earlier test is reused. The plain Json
 * tests need neither, as they parse, convert and dump strings directly. Failures are judged by two
 * things together: a null result and the captured log.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resource/Json.h"
#include "engine/resource/ResourceLoader.h"
#include "tests/engine/core/LogCapture.h"
#include "tests/engine/resource/TestClasses.h"

using namespace eng;
using namespace eng::test;

namespace {
class ResourceLoaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so the scope's constructor and destructor
    // run around each one.
    DataRootScope data;
};
}  // namespace

TEST_F(ResourceLoaderTest, LoadsTypedFieldsWithDefaultsForTheRest) {
    auto r = ResourceLoader::Load<TestRecord>("core/records/Basic");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->hp, 5);
    EXPECT_EQ(r->speed, 2.5);
    EXPECT_EQ(r->name, "pea");
    EXPECT_EQ(r->offset, Vec2(1, 2));
    EXPECT_DOUBLE_EQ(r->tint.r, 1.0);
    // An alpha byte of 128 is 128/255, about 0.502 and not 0.5, hence the fraction and the
    // tolerance.
    EXPECT_NEAR(r->tint.a, 128.0 / 255.0, 1e-12);
    EXPECT_EQ(r->costs, (std::vector<int>{1, 2}));
    ASSERT_NE(r->extra, nullptr);
    EXPECT_EQ(r->extra->Entries().front().first, "b");  // file order kept
    EXPECT_EQ(r->next, nullptr);                        // default
    EXPECT_EQ(r->loadedCalls, 1);
    EXPECT_EQ(r->GetPath(), "core/records/Basic");

    auto whole = ResourceLoader::Load<TestRecord>("core/records/WholeReal");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->hp, 7);
    EXPECT_EQ(whole->speed, 3.0);
}

TEST_F(ResourceLoaderTest, OnePathAlwaysYieldsTheSameObject) {
    auto a = ResourceLoader::Load<TestRecord>("core/records/Basic");
    auto b = ResourceLoader::Load<TestRecord>("core/records/Basic.json");
    auto c = ResourceLoader::Load<TestRecord>("core/records/Basic");
    EXPECT_EQ(a.get(), c.get());
    EXPECT_NE(b, nullptr);
    auto viaNested = ResourceLoader::Load<TestRecord>("core/records/Nested");
    ASSERT_NE(viaNested, nullptr);
    // The record reached through the next field is the one loaded directly, so references between
    // files go through the same cache as Load.
    EXPECT_EQ(viaNested->next.get(), a.get());
}

TEST_F(ResourceLoaderTest, TypeFieldPicksTheClassAndNestedRecordsMayBeInlineOrPaths) {
    auto typed = ResourceLoader::Load<TestRecord>("core/records/Typed");
    ASSERT_NE(typed, nullptr);
    // Load was asked for the base class, but the object is of the derived class the data names;
    // the returned pointer is merely typed as the base.
    auto* fire = dynamic_cast<TestFireRecord*>(typed.get());
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->burn, 4);
    EXPECT_EQ(fire->hp, 3);

    auto nested = ResourceLoader::Load<TestRecord>("core/records/Nested");
    ASSERT_NE(nested, nullptr);
    ASSERT_EQ(nested->list.size(), 2u);
    auto* inlineFire = dynamic_cast<TestFireRecord*>(nested->list[0].get());
    ASSERT_NE(inlineFire, nullptr);
    EXPECT_EQ(inlineFire->burn, 1);
    // This entry refers to the Typed record's file, so it is the very object loaded above, whereas
    // entry 0 was built in place.
    EXPECT_EQ(nested->list[1].get(), typed.get());
}

TEST_F(ResourceLoaderTest, BadRecordsFailWithOneLineNamingFileAndField) {
    struct Case {
        const char* path;
        std::vector<std::string> mentions;
    };
    // Every listed fragment must appear in the single log line. A bad field in an inline child is
    // given as a dotted path, next.hp. When the child has its own file, the line names the outer
    // file and field and then the inner file and field, so the inner failure must not log a line
    // of its own.
    const std::vector<Case> cases = {
        {"core/records/UnknownField", {"UnknownField.json", "wings"}},
        {"core/records/WrongType", {"WrongType.json", "hp", "int"}},
        {"core/records/HugeInt", {"HugeInt.json", "hp"}},
        {"core/records/NestedBad", {"NestedBad.json", "next.hp", "bool"}},
        {"core/records/NestedBadPath", {"NestedBadPath.json", "next", "WrongType.json", "hp"}},
        {"core/records/Invalid", {"Invalid.json", "invalid JSON"}},
        {"core/records/Missing", {"Missing.json", "not found"}},
        {"core/records/SelfRef", {"SelfRef.json", "next", "itself"}},
        {"core/records/WrongClass", {"WrongClass.json", "class", "TestOtherRecord"}},
        {"core/records/UnknownType", {"UnknownType.json", "class", "NoSuchRecordClass"}},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the line count from including earlier failures.
        test::LogCapture log;
        EXPECT_EQ(ResourceLoader::Load<TestRecord>(c.path), nullptr) << c.path;
        EXPECT_EQ(log.Lines(), 1u) << log.Text();
        for (const auto& m : c.mentions)
            EXPECT_TRUE(log.Has(m)) << c.path << " should mention " << m << ": " << log.Text();
    }
    // A failed load is not cached: the next try reads the file again.
    test::LogCapture log;
    EXPECT_EQ(ResourceLoader::Load<TestRecord>("core/records/WrongType"), nullptr);
    EXPECT_EQ(log.Lines(), 1u);
}

TEST_F(ResourceLoaderTest, ACachedRecordAskedForAsAnotherClassIsRefused) {
    ASSERT_NE(ResourceLoader::Load<TestRecord>("core/records/Basic"), nullptr);
    test::LogCapture log;
    // The cached object is a plain TestRecord, so it can't be handed out as the derived class; the
    // request gives null and one log line.
    EXPECT_EQ(ResourceLoader::Load<TestFireRecord>("core/records/Basic"), nullptr);
    EXPECT_EQ(log.Lines(), 1u);
}

TEST_F(ResourceLoaderTest, LoadJsonYieldsNullOnMissingOrInvalidFiles) {
    test::LogCapture log;
    EXPECT_TRUE(ResourceLoader::LoadJson("core/records/Invalid").IsNull());
    EXPECT_TRUE(ResourceLoader::LoadJson("core/records/Missing").IsNull());
    Value v = ResourceLoader::LoadJson("core/records/Basic");
    EXPECT_EQ(v["name"].AsString(), "pea");
    EXPECT_TRUE(ResourceLoader::Exists("core/records/Basic"));
    EXPECT_TRUE(ResourceLoader::Exists("core/scenes/Basic"));
    EXPECT_FALSE(ResourceLoader::Exists("core/records/Missing"));
}

TEST_F(ResourceLoaderTest, ClassKeyPicksTheClassAndTypeIsAField) {
    // A list of base records holding a derived one that has its own "type" field.
    auto j = ParseJson(R"({"class": "TestRecord", "list": [{"class": "TestFireRecord", "type": 3, "burn": 1}]})");
    ASSERT_TRUE(j.has_value());
    // With no expected class passed, the "class" key alone decides what is built. The last
    // argument is the name that error messages use in place of a file.
    auto r = std::dynamic_pointer_cast<TestRecord>(ResourceLoader::RecordFromJson(*j, nullptr, "inline"));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->list.size(), 1u);
    auto* fire = dynamic_cast<TestFireRecord*>(r->list[0].get());
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->type, 3);
    EXPECT_EQ(fire->burn, 1);
}

TEST_F(ResourceLoaderTest, RecordFromJsonBuildsInlineRecords) {
    auto j = ParseJson(R"({"class": "TestFireRecord", "burn": 2})");
    ASSERT_TRUE(j.has_value());
    // The class passed here is a base of the one the data names, and the more derived one wins.
    auto r = ResourceLoader::RecordFromJson(*j, &TestRecord::StaticClass(), "inline");
    ASSERT_NE(dynamic_cast<TestFireRecord*>(r.get()), nullptr);
    test::LogCapture log;
    auto bad = ParseJson(R"({"burn": "hot"})");
    // This JSON has no "class" key, so the class passed in is used; text is then refused for the
    // int field burn.
    EXPECT_EQ(ResourceLoader::RecordFromJson(*bad, &TestFireRecord::StaticClass(), "inline"), nullptr);
    EXPECT_TRUE(log.Has("inline"));
    EXPECT_TRUE(log.Has("burn"));
}

TEST(Json, RoundTripKeepsOrderTypesAndNesting) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold: a detour through one would give
    // 9007199254740992.
    const std::string text =
        R"({"zeta":1,"alpha":[true,null,2.5,"s",{"y":1,"x":2}],"big":9007199254740993,"neg":-4})";
    auto j = ParseJson(text);
    ASSERT_TRUE(j.has_value());
    Value v = JsonToValue(*j);
    EXPECT_EQ(v.AsDict()->Entries().front().first, "zeta");
    EXPECT_EQ(v["alpha"].At(4).AsDict()->Entries().front().first, "y");
    EXPECT_EQ(v["big"].AsInt(), 9007199254740993LL);  // integers stay exact
    EXPECT_TRUE(v["alpha"].At(2).IsReal());
    // Compared with the parsed document's own dump, not with the source text, so only content and
    // order matter.
    EXPECT_EQ(ValueToJson(v).dump(), j->dump());
}

TEST(Json, NumbersBeyondTheIntegerRangeDoNotWrap) {
    // This is 2^64 - 1, too big for a signed 64-bit integer. Wrapped it would read as -1; as a
    // real it is about 1.8e19, which passes the check below.
    auto j = ParseJson("[18446744073709551615]");
    ASSERT_TRUE(j.has_value());
    Value v = JsonToValue(*j).At(0);
    EXPECT_TRUE(v.IsReal());
    EXPECT_GT(v.AsReal(), 1e19);
}

TEST(Json, VectorsAndColoursAreWrittenReadably) {
    Value d = Value::NewDict();
    d.AsDict()->Set("p", Vec2(1.5, -2));
    d.AsDict()->Set("c", Color(1, 0, 0, 1));
    // The whole number -2 is written as -2.0, so it reads back as a real, and each colour channel
    // becomes two hex digits, alpha last.
    EXPECT_EQ(ValueToJson(d).dump(), R"({"p":[1.5,-2.0],"c":"#ff0000ff"})");
    std::string err;
    EXPECT_FALSE(ParseJson("{oops", &err).has_value());
    EXPECT_FALSE(err.empty());
}

TEST(Json, NestingDeeperThanTheLimitIsInvalid) {
    // A depth of 3, for example, gives [[[]]].
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        std::string text;
        bool ok;
    };
    // The first two cases pin the boundary: the limit itself is accepted and one level more is
    // refused. The fourth holds 5000 brackets and an escaped quote inside one string, so its real
    // depth is 1.
    const Case cases[] = {
        {nested(kMaxJsonDepth), true},
        {nested(kMaxJsonDepth + 1), false},
        {std::string(kMaxJsonDepth, '{') + "", false},       // unclosed: invalid either way
        {"[\"" + std::string(5000, '[') + "\\\"\"]", true},  // brackets inside text don't count
        {nested(200000), false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto j = ParseJson(c.text, &error);
        // Only the start of the text is printed, since the longest case has 400000 characters.
        EXPECT_EQ(j.has_value(), c.ok) << c.text.substr(0, 40);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    std::string error;
    EXPECT_FALSE(ParseJson(nested(200000), &error));
    // The limit is spelled out here and not taken from kMaxJsonDepth, so this line has to change
    // along with it.
    EXPECT_NE(error.find("nested deeper than 512"), std::string::npos) << error;
}

TEST_F(ResourceLoaderTest, ADeeplyNestedRecordIsAnOrdinaryBadRecord) {
    // The process id keeps test runs going on at the same time from sharing a file. The path is
    // absolute, so the data root isn't put in front of it.
    auto file = std::filesystem::temp_directory_path() / ("ld-deep-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << "{\"extra\": " << std::string(50000, '[') << std::string(50000, ']') << "}";
    LogCapture log;
    EXPECT_EQ(ResourceLoader::Load<TestRecord>(file.string()), nullptr);
    std::filesystem::remove(file);
    EXPECT_EQ(log.Lines(), 1u);
    EXPECT_TRUE(log.Has(file.string() + ": invalid JSON: nested deeper")) << log.Text();
}

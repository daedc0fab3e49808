/*
 * Exercises access to properties, methods and signals by name, using two small classes registered
 * here. TestCreature covers the value kinds the tests need, and TestBigCreature adds one property
 * to show inheritance. The registration blocks connect names to members; the tests then go through
 * Set, Get, Call and GetSignal and check the plain C++ fields for the effect. Refused requests
 * must leave the object unchanged and print one log line, which LogCapture counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/ClassDB.h"
#include "tests/engine/core/LogCapture.h"

using namespace eng;

namespace {

// The enumerators are 0, 1 and 2; tests set the property by number, so their order matters.
enum class Lane { Top, Middle, Bottom };
ENG_ENUM(Lane, Top, Middle, Bottom)

class TestCreature : public Object {
    ENG_CLASS(TestCreature, Object)
public:
    int health = 100;
    double speed = 1.5;
    std::string label = "none";
    Vec2 spot{};
    Lane lane = Lane::Middle;
    std::vector<int> costs;
    int8_t small = 0;
    // The methods record here what they did, so a test can tell that a refused call did not run.
    std::string lastCall;
    int sumOfTen = 0;

    double GetArmor() const { return armor_; }
    // Negative values become 0. The difference between what is written and what is read back
    // proves that access by name runs this setter.
    void SetArmor(double a) { armor_ = a < 0 ? 0 : a; }

    void Nothing() { lastCall = "Nothing"; }
    // The C++ default differs from the registered one on purpose for the tests: lastCall shows
    // which of the two was used.
    int Hurt(int amount, std::string reason = "hit") {
        health -= amount;
        lastCall = "Hurt:" + reason;
        return health;
    }
    // Takes ten parameters, the most that a call by name accepts.
    void Ten(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j) {
        sumOfTen = a + b + c + d + e + f + g + h + i + j;
    }
    void Place(Vec2 p, Lane l) {
        spot = p;
        lane = l;
    }

    Signal<int, std::string> damaged;

private:
    double armor_ = 0;
};

class TestBigCreature : public TestCreature {
    ENG_CLASS(TestBigCreature, TestCreature)
public:
    int size = 3;
};

}  // namespace

// The order of the entries matters: a test expects health to be the first property listed.
ENG_REGISTER(TestCreature, "TestCreature") {
    ENG_PROP(health);
    ENG_PROP(speed);
    ENG_PROP(label);
    ENG_PROP(spot);
    ENG_PROP(lane);
    ENG_PROP(costs);
    ENG_PROP(small);
    // The field behind this property is private, so it is registered through its getter and
    // setter.
    c.Prop("armor", &TestCreature::GetArmor, &TestCreature::SetArmor);
    ENG_METHOD(Nothing);
    // The extra value fills the last parameter, so Hurt can be called by name with one or two
    // arguments.
    ENG_METHOD(Hurt, Value("default"));
    ENG_METHOD(Ten);
    ENG_METHOD(Place);
    ENG_SIGNAL(damaged);
}

ENG_REGISTER(TestBigCreature, "TestBigCreature") {
    ENG_PROP(size);
}

TEST(Reflection, PropertiesReadAndWriteByNameWithTheirTypes) {
    // Uses the derived class, so all but one of these properties are found through its base.
    TestBigCreature z;
    EXPECT_TRUE(z.Set("health", 50));
    EXPECT_TRUE(z.Set("speed", 2));  // an int is a fine real
    EXPECT_TRUE(z.Set("label", "cone"));
    EXPECT_TRUE(z.Set("spot", Vec2(3, 4)));
    // An enum property takes the enumerator's number; 2 is Bottom.
    EXPECT_TRUE(z.Set("lane", 2));
    EXPECT_TRUE(z.Set("armor", -5.0));  // through the setter
    EXPECT_TRUE(z.Set("size", 9));      // own property of the derived class
    // An array value is converted element by element into the vector of int.
    auto list = Value::NewArray();
    list.AsArray()->push_back(25);
    list.AsArray()->push_back(50);
    EXPECT_TRUE(z.Set("costs", list));

    EXPECT_EQ(z.health, 50);
    EXPECT_EQ(z.speed, 2.0);
    EXPECT_EQ(z.label, "cone");
    EXPECT_EQ(z.spot, Vec2(3, 4));
    EXPECT_EQ(z.lane, Lane::Bottom);
    // Reads 0 rather than -5 because the setter clamped it.
    EXPECT_EQ(z.Get("armor").AsReal(), 0.0);
    EXPECT_EQ(z.size, 9);
    EXPECT_EQ(z.costs, (std::vector<int>{25, 50}));
    EXPECT_EQ(z.Get("health").AsInt(), 50);
    EXPECT_TRUE(z.IsClass("TestCreature"));
    EXPECT_EQ(z.GetClassName(), "TestBigCreature");
}

TEST(Reflection, AnAddOrMultiplyByNameIsAGetThenSet) {
    TestCreature z;
    // Starts from the defaults: 100 + 25 is 125, and 1.5 * 2 is 3.
    z.Set("health", z.Get("health").AsInt() + 25);
    z.Set("speed", z.Get("speed").AsReal() * 2.0);
    EXPECT_EQ(z.health, 125);
    EXPECT_EQ(z.speed, 3.0);
}

TEST(Reflection, WrongTypesAreRefusedWithOneLine) {
    struct Case {
        const char* prop;
        Value value;
    };
    // Conversion goes one way: an int is accepted for a real, but 2.5 is refused for an int. 1000
    // does not fit an int8_t, which ends at 127, and lane stops at 2, so 3 and -1 are both outside
    // it.
    const std::vector<Case> cases = {
        {"health", Value("ten")}, {"health", Value(2.5)}, {"label", Value(3)},
        {"spot", Value(1.0)},     {"small", Value(1000)}, {"costs", Value("x")},
        {"lane", Value(3)},       {"lane", Value(-1)},  // not an enumerator
    };
    for (const auto& c : cases) {
        // A new object for each case lets the checks below compare with the default values.
        TestCreature z;
        test::LogCapture log;
        EXPECT_FALSE(z.Set(c.prop, c.value)) << c.prop;
        EXPECT_EQ(log.Lines(), 1u) << c.prop;
        EXPECT_TRUE(log.Has(c.prop)) << log.Text();
        EXPECT_EQ(z.health, 100);
        EXPECT_EQ(z.label, "none");
        EXPECT_EQ(z.small, 0);
    }
}

TEST(Reflection, UnknownNamesPrintOneLineAndDoNothing) {
    TestCreature z;
    test::LogCapture log;
    EXPECT_FALSE(z.Set("wings", 2));
    EXPECT_EQ(log.Lines(), 1u);
    EXPECT_TRUE(log.Has("wings"));
    log.Clear();
    // Reading an unknown property gives a null value, not an error the caller must catch.
    EXPECT_TRUE(z.Get("wings").IsNull());
    EXPECT_EQ(log.Lines(), 1u);
    log.Clear();
    EXPECT_TRUE(z.Call("Fly").IsNull());
    EXPECT_EQ(log.Lines(), 1u);
    EXPECT_TRUE(log.Has("Fly"));
    log.Clear();
    // The optional form returns the same null but prints nothing, so callers can probe for a
    // method.
    EXPECT_TRUE(z.CallIfPresent("Fly").IsNull());
    EXPECT_EQ(log.Lines(), 0u);
    EXPECT_EQ(z.GetSignal("exploded"), nullptr);
    EXPECT_EQ(z.health, 100);
    EXPECT_TRUE(z.lastCall.empty());
}

TEST(Reflection, MethodsTakeZeroToTenArgumentsAndFillDefaults) {
    TestCreature z;
    z.Call("Nothing");
    EXPECT_EQ(z.lastCall, "Nothing");

    // Health falls from 100 to 70 here and to 60 with the next call, as both act on the same
    // object.
    std::array<Value, 2> two = {Value(30), Value("bite")};
    EXPECT_EQ(z.Call("Hurt", two).AsInt(), 70);
    EXPECT_EQ(z.lastCall, "Hurt:bite");
    std::array<Value, 1> one = {Value(10)};
    EXPECT_EQ(z.Call("Hurt", one).AsInt(), 60);
    EXPECT_EQ(z.lastCall, "Hurt:default");  // the registered default, not the C++ one

    std::vector<Value> ten;
    // Passes 1 to 10, whose sum is 55; a dropped argument would change it.
    for (int i = 1; i <= 10; ++i) ten.emplace_back(i);
    z.Call("Ten", ten);
    EXPECT_EQ(z.sumOfTen, 55);

    std::array<Value, 2> place = {Value(Vec2(1, 2)), Value(0)};
    z.Call("Place", place);
    EXPECT_EQ(z.spot, Vec2(1, 2));
    EXPECT_EQ(z.lane, Lane::Top);
}

// Arguments are checked before the method runs. Too few, too many or wrongly typed ones give a
// null result and one line naming class and method, and no field changes.
TEST(Reflection, BadArgumentsPrintOneLineAndDoNothing) {
    struct Case {
        const char* method;
        std::vector<Value> args;
    };
    const std::vector<Case> cases = {
        {"Hurt", {}},                                // too few
        {"Hurt", {Value(1), Value("a"), Value(2)}},  // too many
        {"Hurt", {Value("lots")}},                   // wrong type
        {"Hurt", {Value(5), Value(7)}},              // wrong type of the defaulted one
        {"Ten", std::vector<Value>(9, Value(1))},    // one short
    };
    // CallIfPresent forgives a missing operation, not one it has but cannot call.
    for (bool ifPresent : {false, true})
        for (const auto& c : cases) {
            TestCreature z;
            test::LogCapture log;
            // Both ways of calling run through the same cases and must fail alike.
            Value got = ifPresent ? z.CallIfPresent(c.method, c.args) : z.Call(c.method, c.args);
            EXPECT_TRUE(got.IsNull());
            EXPECT_EQ(log.Lines(), 1u) << c.method << " with " << c.args.size();
            EXPECT_TRUE(log.Has(std::string("TestCreature.") + c.method)) << log.Text();
            EXPECT_EQ(z.health, 100);
            EXPECT_TRUE(z.lastCall.empty());
            EXPECT_EQ(z.sumOfTen, 0);
        }
}

TEST(Reflection, SignalsAreFoundByNameAndEmitDynamically) {
    TestCreature z;
    int got = 0;
    std::string why;
    z.damaged.Connect([&](int n, std::string s) {
        got = n;
        why = s;
    });
    SignalBase* sig = z.GetSignal("damaged");
    ASSERT_NE(sig, nullptr);
    EXPECT_EQ(sig->Arity(), 2u);
    // The values are turned into the int and string that the typed listener expects.
    std::array<Value, 2> args = {Value(7), Value("pea")};
    sig->EmitDynamic(args);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(why, "pea");

    std::vector<Value> seen;
    // The other direction: a listener taking generic values hears a typed Emit. It copies them out
    // of the span so they can be checked after the emit has returned.
    sig->ConnectDynamic([&](std::span<const Value> a) { seen.assign(a.begin(), a.end()); }, {}, false);
    z.damaged.Emit(3, "fire");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].AsInt(), 3);
    EXPECT_EQ(seen[1].AsString(), "fire");
}

TEST(Reflection, ClassDbCreatesRegisteredClassesByName) {
    auto obj = ClassDB::Create("TestBigCreature");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetClassName(), "TestBigCreature");
    // An unknown name gives null, so a caller has to check the result.
    EXPECT_EQ(ClassDB::Create("NoSuchClass"), nullptr);
    auto props = ClassDB::Find("TestBigCreature")->AllProperties();
    ASSERT_FALSE(props.empty());
    EXPECT_EQ(props.front()->name, "health");  // base class first
    EXPECT_EQ(props.back()->name, "size");
}

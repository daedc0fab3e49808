/*
 * Checks the engine's dynamic Value and its ordered Dict without a scene tree or renderer. Arrays
 * and dictionaries are handles to shared storage, so the tests often fill one through AsArray or
 * AsDict and read the result through another handle or by indexing. The last test relies on that
 * sharing to decide which part of a very deep chain is freed at which moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Value.h"

using namespace eng;

TEST(Dict, KeepsInsertionOrderThroughSetEraseAndRename) {
    Dict d;
    d.Set("zeta", 1);
    d.Set("alpha", 2);
    d.Set("mid", 3);
    d.Set("zeta", 10);  // overwriting keeps the position
    d.Erase("alpha");
    d.Set("alpha", 4);  // re-inserted at the end
    ASSERT_TRUE(d.RenameKey("mid", "middle"));
    EXPECT_FALSE(d.RenameKey("missing", "x"));
    EXPECT_FALSE(d.RenameKey("zeta", "alpha"));  // target taken

    // A rename keeps the entry's place. After the erase the order is zeta, mid, and alpha joins
    // behind them, so middle is expected second.
    std::vector<std::string> keys;
    for (auto& [k, v] : d) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "middle", "alpha"}));
    EXPECT_EQ(d.Find("zeta")->AsInt(), 10);
    EXPECT_EQ(d.Find("middle")->AsInt(), 3);
}

TEST(Value, ArraysAndDictsAreSharedReferences) {
    Value a = Value::NewArray();
    Value b = a;
    b.AsArray()->emplace_back(5);
    EXPECT_EQ(a.Size(), 1u);

    Value d = Value::NewDict();
    Value inner = Value::NewDict();
    // inner goes in while still empty and is filled afterwards, so 300 shows up through d only if
    // both handles share one dictionary.
    d.AsDict()->Set("inner", inner);
    inner.AsDict()->Set("hp", 300);
    EXPECT_EQ(d["inner"]["hp"].AsInt(), 300);
}

TEST(Value, LookupsOnWrongKindsYieldNull) {
    Value n = 3;
    EXPECT_TRUE(n["key"].IsNull());
    EXPECT_TRUE(n.At(0).IsNull());
    Value a = Value::NewArray();
    EXPECT_TRUE(a.At(7).IsNull());
    // The argument is the fallback returned when the value holds no number.
    EXPECT_EQ(Value("text").AsInt(42), 42);
    EXPECT_EQ(Value().AsReal(1.5), 1.5);
}

TEST(Value, EqualityIsStructuralAndNumbersCompareByValue) {
    EXPECT_EQ(Value(2), Value(2.0));
    EXPECT_FALSE(Value(2) == Value("2"));
    Value a = Value::NewDict(), b = Value::NewDict();
    a.AsDict()->Set("x", 1);
    a.AsDict()->Set("y", 2);
    b.AsDict()->Set("y", 2);
    b.AsDict()->Set("x", 1);
    EXPECT_FALSE(a == b);  // order is part of a dictionary
    b.AsDict()->Clear();
    b.AsDict()->Set("x", 1);
    b.AsDict()->Set("y", 2.0);
    EXPECT_TRUE(a == b);
}

TEST(Value, RealToIntConversionSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(Value(1e300).AsInt(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Value(-1e300).AsInt(), std::numeric_limits<int64_t>::min());
    // NaN and infinity take the fallback, unlike 1e300, which is finite and saturates.
    EXPECT_EQ(Value(std::nan("")).AsInt(7), 7);
    EXPECT_EQ(Value(INFINITY).AsInt(7), 7);
    EXPECT_EQ(Value(-2.9).AsInt(), -2);
}

// A value nested far deeper than the stack could take one frame per level is still freed, and a
// sub-list someone else holds survives its parent.
TEST(Value, DeepNestingIsFreedWithoutOverflowingTheStack) {
    Value keep;
    {
        Value v = Value::NewArray();
        Value inner = v;
        for (int i = 0; i < 200000; ++i) {
            Value next = i % 2 ? Value::NewArray() : Value::NewDict();
            if (inner.IsArray())
                inner.AsArray()->push_back(next);
            else
                inner.AsDict()->Set("k", next);
            // An even i makes next a dictionary, as AsDict needs here. Its "k" child, added at i =
            // 11, is an array.
            if (i == 10) {
                next.AsDict()->Set("held", 7);
                keep = next;
            }
            inner = next;
        }
    }
    ASSERT_TRUE(keep.IsDict());
    EXPECT_EQ(keep["held"], Value(7));
    EXPECT_TRUE(keep["k"].IsArray());
    // keep held level 10, so leaving the block freed just the levels above it. The remaining
    // 199,990 levels are freed here, which is the deep release under test.
    keep = Value();
}

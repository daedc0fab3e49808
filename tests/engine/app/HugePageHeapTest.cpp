/*
 * Runs HugePageTunables over a table of existing tunable strings and checks that it returns either
 * the exact extended string or no value.
 */
#include "engine/app/HugePageHeap.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    // Null stands for an unset variable and must give the same result as an empty string.
    const char* current;
    const char* wanted;  // null: no restart
};

TEST(HugePageHeap, TheTunableIsAddedOnceAndAChoiceMadeOutsideIsKept) {
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", nullptr},
        {"glibc.malloc.hugetlb=0", nullptr},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=2", nullptr},
        // A longer name that merely starts like it is another tunable.
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "(unset)");
        std::optional<std::string> got = eng::HugePageTunables(c.current);
        if (!c.wanted) {
            EXPECT_FALSE(got.has_value());
        } else {
            // Stops the test on an empty optional, because the next line dereferences it.
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, c.wanted);
        }
    }
}

}  // namespace

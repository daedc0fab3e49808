#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ClassDB.h"
#include "tests/engine/core/LogCapture.h"

using namespace eng;

// Walks every class the program links (engine, game and test classes alike).
TEST(ClassDatabase, EveryClassCreatesReadsAndWritesBackItsProperties) {
    auto classes = ClassDB::All();
    ASSERT_GT(classes.size(), 50u);
    for (const ClassInfo* cls : classes) {
        SCOPED_TRACE(cls->Name());
        for (const ClassInfo* p = cls; p; p = p->Parent()) ASSERT_EQ(ClassDB::Find(p->Name()), p);
        for (const ClassInfo* p = cls->Parent(); p; p = p->Parent()) EXPECT_NE(p, cls);
        for (const PropertyInfo* prop : cls->AllProperties()) EXPECT_TRUE(prop->type) << prop->name;
        if (!cls->CanCreate()) continue;
        std::unique_ptr<Object> obj = cls->Create();
        ASSERT_TRUE(obj);
        // A subclass without its own ENG_CLASS would report its base here, and load as the base.
        EXPECT_EQ(&obj->GetClassInfo(), cls);
        test::LogCapture log;
        for (const PropertyInfo* prop : cls->AllProperties()) {
            Value v = obj->Get(prop->name);
            EXPECT_TRUE(obj->Set(prop->name, v)) << prop->name << ": " << log.Text();
            EXPECT_EQ(obj->Get(prop->name).ToString(), v.ToString()) << prop->name;
        }
        EXPECT_EQ(log.Lines(), 0u) << log.Text();
    }
}

// Defaults never outnumber the parameters, and a call fits in the ten arguments calls by name take.
TEST(ClassDatabase, EveryMethodHasASaneArity) {
    for (const ClassInfo* cls : ClassDB::All())
        for (const MethodInfo& m : cls->OwnMethods()) {
            SCOPED_TRACE(cls->Name() + "." + m.name);
            EXPECT_LE(m.minArgs, m.maxArgs);
            EXPECT_LE(m.maxArgs, 10u);
            EXPECT_TRUE(m.call && m.badArg);
            EXPECT_EQ(cls->FindMethod(m.name), &m);  // no two registrations of one name in a class
        }
}

TEST(ClassDatabaseDeathTest, ANameRegisteredTwiceStopsNamingBothPlaces) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ClassDB::Declare("Node", nullptr, "tests/Twin.cpp"),
                 "class 'Node' is registered twice: in .*engine/scene/Node.cpp and in tests/Twin.cpp");
}

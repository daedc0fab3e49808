/*
 * Registers the test classes under the names that data gives in "class", with the members to be
 * reached by name.
 */
#include "tests/engine/resource/TestClasses.h"

#include "engine/core/ClassDB.h"

using namespace eng::test;

ENG_REGISTER(TestRecord, "TestRecord") {
    ENG_PROP(hp);
    ENG_PROP(speed);
    ENG_PROP(name);
    ENG_PROP(offset);
    ENG_PROP(tint);
    ENG_PROP(costs);
    ENG_PROP(extra);
    ENG_PROP(next);
    ENG_PROP(list);
}

// Inherited fields such as hp aren't repeated; they load through the base class's registration.
ENG_REGISTER(TestFireRecord, "TestFireRecord") {
    ENG_PROP(burn);
    ENG_PROP(type);
}

ENG_REGISTER(TestOtherRecord, "TestOtherRecord") {}

ENG_REGISTER(TestButton, "TestButton") {
    ENG_SIGNAL(pressed);
}

ENG_REGISTER(TestScreen, "TestScreen") {
    ENG_PROP(tick);
    ENG_PROP(data);
    ENG_PROP(prefab);
    ENG_METHOD(OnPressed);
}

#include "tests/engine/resource/TestClasses.h"

#include "engine/core/ClassDB.h"

using namespace eng::test;

ENG_REGISTER(TestRecord, "TestRecord") {
    c.Prop("hp", &TestRecord::hp);
    c.Prop("speed", &TestRecord::speed);
    c.Prop("name", &TestRecord::name);
    c.Prop("offset", &TestRecord::offset);
    c.Prop("tint", &TestRecord::tint);
    c.Prop("costs", &TestRecord::costs);
    c.Prop("extra", &TestRecord::extra);
    c.Prop("next", &TestRecord::next);
    c.Prop("list", &TestRecord::list);
}

ENG_REGISTER(TestFireRecord, "TestFireRecord") {
    c.Prop("burn", &TestFireRecord::burn);
}

ENG_REGISTER(TestOtherRecord, "TestOtherRecord") {}

ENG_REGISTER(TestButton, "TestButton") {
    c.Sig("pressed", &TestButton::pressed);
}

ENG_REGISTER(TestScreen, "TestScreen") {
    c.Prop("tick", &TestScreen::tick);
    c.Prop("data", &TestScreen::data);
    c.Prop("prefab", &TestScreen::prefab);
    c.Method("OnPressed", &TestScreen::OnPressed);
}

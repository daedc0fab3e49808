/*
 * Checks how skeleton records load and how their animations pose a skeleton, without a sprite or
 * scene tree. Sample data goes through the test loader, and a Skeleton built on it is reset, posed
 * at a chosen time and then read back as local, world and slot values. Curve easing is tested on
 * its own. Malformed records are fed in as inline JSON with the log captured, so that both the
 * null result and the reported field path can be compared.
 */
#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Skin.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace eng;

namespace {

TEST(SkeletonData, LoadsTheSamplePlantThroughTheCache) {
    auto data = animtest::Load("Plant");
    ASSERT_TRUE(data);
    // Comparing the pointers, not the contents, shows that the second load hands back the same
    // shared object.
    EXPECT_EQ(data, animtest::Load("Plant"));
    ASSERT_EQ(data->Bones().size(), 2u);
    EXPECT_EQ(data->Bones()[1].parent, 0);
    EXPECT_EQ(data->FindSlot("mouth"), 2);
    ASSERT_TRUE(data->GetDefaultSkin());
    ASSERT_TRUE(data->FindAnimation("HeadFire"));
    EXPECT_DOUBLE_EQ(data->FindAnimation("HeadFire")->duration, 0.8);
    ASSERT_EQ(data->FindAnimation("HeadFire")->events.size(), 1u);
    EXPECT_EQ(data->FindAnimation("HeadFire")->events[0].name, "Fire");
    EXPECT_EQ(data->FindAnimation("Missing"), nullptr);
    // Attachments are keyed by slot index plus name; index 1 is the head, just before the mouth at
    // 2.
    const Attachment* hat = data->FindSkin("Hat")->GetAttachment(1, "head");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->kind, AttachmentKind::Picture);
    EXPECT_EQ(hat->picture, "Assets/Test/Hat");
}

TEST(SkeletonData, TimelinesPoseRelativeToSetup) {
    auto plant = animtest::Load("Plant");
    auto walker = animtest::Load("Walker");
    ASSERT_TRUE(plant && walker);
    Skeleton p(plant), w(walker);
    // The reset must come first: Walk keys no slot, so without it the raised arm left by Wave
    // would survive into the next pose. The world update must come last, since the world checks
    // below read what it computes from the bone chain.
    auto pose = [](Skeleton& s, const char* anim, double t) {
        s.SetToSetupPose();
        s.GetData()->FindAnimation(anim)->Apply(s, t);
        s.UpdateWorldTransform();
    };
    const double deg = kPi / 180;

    pose(p, "HeadIdle", 0.25);  // linear half way to 10 degrees
    EXPECT_NEAR(p.FindBone("head")->rotation, 5 * deg, 1e-9);
    pose(p, "HeadFire", 0.25);  // linear half way, added to the setup position
    EXPECT_NEAR(p.FindBone("head")->position.x, -3.0, 1e-9);
    EXPECT_NEAR(p.FindBone("head")->position.y, -40.0, 1e-9);
    // A third of the way from 0.5 to 0.8, linear motion would give -6 + 6/3 = -4, so a value still
    // below -4 proves the easing.
    pose(p, "HeadFire", 0.6);  // eased in from -6 back towards 0: slower than linear at first
    EXPECT_LT(p.FindBone("head")->position.x, -4.0);
    EXPECT_GT(p.FindBone("head")->position.x, -6.0);
    pose(p, "HeadFire", 0.79);  // a stepped key holds until the next one
    EXPECT_EQ(p.FindSlot("mouth")->color, Color::FromRgba8(0xff, 0x80, 0x80));
    pose(p, "HeadFire", 0.8);
    EXPECT_EQ(p.FindSlot("mouth")->color, Color(1, 1, 1, 1));

    // The foot starts at 20 and slides back 40 per second: 20 - 40 * 0.25 = 10.
    pose(w, "Walk", 0.25);
    EXPECT_NEAR(w.FindBone("foot")->world.origin.x, 10.0, 1e-9);
    // The arm hangs off the hip, turned a quarter: its world follows the chain.
    EXPECT_NEAR(w.FindBone("arm")->world.origin.y, -70.0, 1e-9);
    EXPECT_NEAR(w.FindBone("arm")->world.Rotation(), 90 * deg, 1e-9);

    pose(w, "Wave", 0.49);  // before its first key a slot keeps its setup attachment; stepped scale
    EXPECT_EQ(w.FindSlot("arm")->attachment, "arm");
    EXPECT_NEAR(w.FindBone("arm")->scale.x, 1.0, 1e-9);
    pose(w, "Wave", 0.5);
    EXPECT_EQ(w.FindSlot("arm")->attachment, "armRaised");
    EXPECT_NEAR(w.FindBone("arm")->scale.x, 2.0, 1e-9);
    pose(w, "Walk", 0.0);  // setup pose comes back
    EXPECT_EQ(w.FindSlot("arm")->attachment, "arm");
}

TEST(SkeletonData, BezierCurveEndsAndMiddle) {
    Curve c;
    c.kind = Curve::Kind::Bezier;
    // Halfway along this curve x is 0.6575 while y is 0.5, so at time 0.5 the progress is still
    // under a half.
    c.cx1 = 0.42, c.cy1 = 0.0, c.cx2 = 1.0, c.cy2 = 1.0;  // ease-in
    EXPECT_NEAR(c.Apply(0.0), 0.0, 1e-6);
    EXPECT_NEAR(c.Apply(1.0), 1.0, 1e-6);
    EXPECT_LT(c.Apply(0.5), 0.5);
}

TEST(SkeletonData, BadRecordsNameTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Paths join object keys with dots and give array positions in brackets. With times 1 then
    // 0.5, the later key is blamed, hence rotate[1].
    const Case cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"k": {"s": {"n": {"kind": "blob"}}}}})",
         "skins.k.s.n.kind"},
        {R"({"bones": [{"name": "a"}], "animations": {"A": {"bones": {"a": {"rotate": [
             {"time": 1}, {"time": 0.5}]}}}}})",
         "animations.A.bones.a.rotate[1].time"},
        {R"({"bones": [{"name": "a"}], "animations": {"A": {"bones": {"a": {"translate": [
             {"time": 0, "value": "far"}]}}}}})",
         "animations.A.bones.a.translate[0].value"},
        {R"({"animations": {"A": {"events": [{"time": 0.1}]}}})", "animations.A.events[0].name"},
        {R"({"bones": [{"name": "a"}], "animations": {"A": {"slots": {"nope": {}}}}})",
         "animations.A.slots.nope"},
        {R"({"bonez": []})", "bonez"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        std::string log;
        SetLogCapture(&log);
        auto r = ResourceLoader::RecordFromJson(Json::parse(k.json), &SkeletonData::StaticClass(),
                                                "Test/Skeleton");
        // Capture ends before the checks because the log string is local to this pass and must not
        // stay registered after it.
        SetLogCapture(nullptr);
        EXPECT_EQ(r, nullptr);
        EXPECT_NE(log.find("Test/Skeleton"), std::string::npos) << log;
        // The quotes make the whole path match, so a longer or shorter path would not pass.
        EXPECT_NE(log.find("'" + std::string(k.field) + "'"), std::string::npos) << log;
    }
}

}  // namespace

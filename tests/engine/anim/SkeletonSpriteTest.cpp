#include "engine/anim/SkeletonSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/Skin.h"
#include "engine/anim/SlotFollower.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace eng;

namespace {

class SkeletonSpriteTest : public ::testing::Test {
protected:
    SceneTree tree;
    Node2D* character = nullptr;
    SkeletonSprite* sprite = nullptr;

    void Make(const char* data) {
        character = tree.GetRoot()->Make<Node2D>("Character");
        sprite = character->Make<SkeletonSprite>("BodySprite");
        sprite->SetSkeletonData(animtest::Load(data));
    }
    std::vector<SkeletonDrawItem> Draw() {
        std::vector<SkeletonDrawItem> items;
        sprite->BuildDrawList(items);
        return items;
    }
    static std::vector<int> Slots(const std::vector<SkeletonDrawItem>& items) {
        std::vector<int> out;
        for (auto& i : items) out.push_back(i.slot);
        return out;
    }
};

TEST_F(SkeletonSpriteTest, DrawsVisibleSlotsInOrderWithTheirColourAndPlace) {
    Make("Plant");
    character->position = {100, 200};
    auto items = Draw();
    ASSERT_EQ(Slots(items), (std::vector<int>{0, 1, 2}));  // stem, head, mouth: back to front
    EXPECT_EQ(items[0].attachment->kind, AttachmentKind::Rect);
    EXPECT_EQ(items[1].color, Color::FromRgba8(0x5b, 0xc2, 0x5b));
    // The mouth sits 16 px in front of the head bone, which is 40 px up from the body.
    EXPECT_NEAR(items[2].transform.origin.x, 116, 1e-9);
    EXPECT_NEAR(items[2].transform.origin.y, 160, 1e-9);

    // A mirrored character draws mirrored, and the animated slot colour multiplies the attachment's.
    character->scale = {-1, 1};
    sprite->SetAnimation("HeadFire", false)->SetTrackTime(0.79);
    items = Draw();
    double headX = sprite->GetBoneLocalTransform("head").origin.x;
    EXPECT_LT(headX, 0.0);
    EXPECT_NEAR(items[2].transform.origin.x, 100 - (headX + 16), 1e-9);
    EXPECT_LT(items[2].transform.x.x, 0.0);
    EXPECT_EQ(items[2].color, Color::FromRgba8(0xff, 0x80, 0x80) * Color::FromRgba8(0x3a, 0x7a, 0x3a));
}

TEST_F(SkeletonSpriteTest, ComposedSkinsLaterOnesWinAndAnEmptySkinDrawsNothing) {
    Make("Plant");
    auto base = sprite->FindSkin("default");
    auto red = sprite->FindSkin("Red");
    auto hat = sprite->FindSkin("Hat");
    ASSERT_TRUE(base && red && hat);
    EXPECT_EQ(sprite->FindSkin("Nope"), nullptr);

    struct Case {
        std::vector<std::shared_ptr<const Skin>> parts;
        std::vector<int> slots;
        AttachmentKind headKind;
        Color headColour;
    };
    const Color green = Color::FromRgba8(0x5b, 0xc2, 0x5b), redC = Color::FromRgba8(0xc8, 0x32, 0x32);
    const Case cases[] = {
        {{base, red}, {0, 1, 2}, AttachmentKind::Circle, redC},
        {{red, base}, {0, 1, 2}, AttachmentKind::Circle, green},
        {{base, red, hat}, {0, 1, 2}, AttachmentKind::Picture, Color()},
        {{red}, {1}, AttachmentKind::Circle, redC},
    };
    for (const Case& k : cases) {
        auto current = std::make_shared<Skin>("Current");
        for (auto& p : k.parts) current->AddSkin(*p);
        sprite->SetSkin(current);
        auto items = Draw();
        ASSERT_EQ(Slots(items), k.slots);
        const SkeletonDrawItem& head = k.slots.size() == 1 ? items[0] : items[1];
        EXPECT_EQ(head.attachment->kind, k.headKind);
        EXPECT_EQ(head.color, k.headColour);
    }
    sprite->SetSkin(std::make_shared<Skin>("Current"));
    EXPECT_TRUE(Draw().empty());
    EXPECT_TRUE(sprite->SetSkinByName("default"));
    EXPECT_FALSE(sprite->SetSkinByName("Nope"));
    EXPECT_EQ(Draw().size(), 3u);
}

TEST_F(SkeletonSpriteTest, BoneAndSlotFollowers) {
    Make("Plant");
    character->position = {300, 100};
    auto* headNode = sprite->Make<BoneFollower>("HeadRigBoneNode");
    headNode->SetBoneName("head");
    auto* mouthNode = sprite->Make<SlotFollower>("MouthRigSlotNode");
    mouthNode->SetSlotName("mouth");
    sprite->SetAnimation("HeadFire", false);
    tree.Step(0.25);  // head bone moved 3 px back

    EXPECT_NEAR(headNode->position.x, -3, 1e-9);
    EXPECT_NEAR(headNode->GetGlobalPosition().x, 297, 1e-9);
    EXPECT_NEAR(sprite->GetBoneGlobalPosition("head").y, 60, 1e-9);
    EXPECT_NEAR(mouthNode->GetGlobalPosition().x, 297, 1e-9);
    EXPECT_NEAR(sprite->GetSlotGlobalTransform("mouth").origin.x, 297, 1e-9);

    // Hiding the slot follower hides the slot's attachment.
    mouthNode->Hide();
    EXPECT_EQ(Slots(Draw()), (std::vector<int>{0, 1}));
    mouthNode->Show();

    // Switched to drive its bone, the follower leads: the head and the mouth on it follow the node.
    headNode->SetDriveBone(true);
    headNode->position += Vec2{0, -100};
    tree.Step(0.25);
    EXPECT_NEAR(headNode->position.y, -140, 1e-9);  // no longer pulled back onto the bone
    auto items = Draw();
    EXPECT_NEAR(items[2].transform.origin.y, 100 - 140, 1e-9);
    EXPECT_NEAR(items[0].transform.origin.y, 100 - 20, 1e-9);  // the stem stays
    headNode->SetDriveBone(false);
    tree.Step(0.01);
    EXPECT_NEAR(headNode->position.y, -40, 1e-9);

    // A follower taken off its sprite stops following; the sprite then goes without trouble.
    std::unique_ptr<Node> detached = sprite->RemoveChild(mouthNode);
    tree.Step(0.1);
    tree.GetRoot()->RemoveChild(character).reset();
    detached.reset();
    tree.Step(0.1);
}

// Posing keeps what it needs of each follower and resets slots only when something may have changed
// them; renames, a driving switch, new data, a follower deeper under the sprite and a slot written
// by hand must all show on the next pose.
TEST_F(SkeletonSpriteTest, PosingKeepsUpWithFollowerChangesAndHandWrittenSlots) {
    Make("Walker");
    character->position = {100, 200};
    sprite->SetAnimation("Walk", true);
    auto* node = sprite->Make<BoneFollower>("RigBoneNode");
    node->SetBoneName("hip");
    auto* holder = sprite->Make<Node2D>("Holder");
    holder->position = {5, 0};
    auto* deep = holder->Make<SlotFollower>("ArmRigSlotNode");
    deep->SetSlotName("arm");
    tree.Step(0.01);
    EXPECT_NEAR(node->position.y, -50, 1e-9);
    EXPECT_NEAR(deep->GetGlobalPosition().x, 110, 1e-9);
    EXPECT_NEAR(deep->GetGlobalPosition().y, 130, 1e-9);

    node->SetBoneName("foot");
    tree.Step(0.5);
    EXPECT_NEAR(node->position.x, sprite->GetBoneLocalTransform("foot").origin.x, 1e-9);
    EXPECT_NEAR(node->position.y, 0, 1e-9);

    node->SetDriveBone(true);
    node->position = {40, 0};
    tree.Step(0.1);
    EXPECT_NEAR(sprite->GetBoneLocalTransform("foot").origin.x, 40, 1e-9);
    node->SetDriveBone(false);
    tree.Step(0.1);
    EXPECT_NEAR(node->position.x, sprite->GetBoneLocalTransform("foot").origin.x, 1e-9);
    EXPECT_LT(node->position.x, 40);

    // Other data without these parts leaves both where they are; back on the walker they follow.
    sprite->SetSkeletonData(animtest::Load("Plant"));
    node->position = {1, 2};
    tree.Step(0.1);
    EXPECT_EQ(node->position, (Vec2{1, 2}));
    sprite->SetSkeletonData(animtest::Load("Walker"));
    sprite->SetAnimation("Walk", true);
    tree.Step(0.1);
    EXPECT_NEAR(node->position.x, sprite->GetBoneLocalTransform("foot").origin.x, 1e-9);
    EXPECT_NEAR(deep->GetGlobalPosition().y, 130, 1e-9);

    // The walk keys no slot; a slot emptied by hand is back at its setup attachment after a pose.
    sprite->GetSkeleton()->FindSlot("leg")->attachment.clear();
    tree.Step(0.1);
    EXPECT_EQ(Slots(Draw()), (std::vector<int>{0, 1, 2}));
}

// Followers of one bone (a slot's and a bone's, as armour pieces have) each stand where the bone is,
// also after the first of them moves to another bone, drives its bone or goes.
TEST_F(SkeletonSpriteTest, FollowersSharingABoneEachStandOnIt) {
    Make("Walker");
    sprite->SetAnimation("Wave", true);
    auto* first = sprite->Make<BoneFollower>("ArmRigBoneNode");
    first->SetBoneName("arm");
    auto* slot = sprite->Make<SlotFollower>("ArmRigSlotNode");
    slot->SetSlotName("arm");
    auto* shade = sprite->Make<BoneFollower>("ArmShade");
    shade->SetBoneName("arm");
    auto expectOn = [this](const Node2D* n, const char* bone, const char* when) {
        Node2D want;
        want.SetTransform(sprite->GetBoneLocalTransform(bone));
        EXPECT_NEAR(n->position.x, want.position.x, 1e-9) << n->GetName() << ", " << when;
        EXPECT_NEAR(n->position.y, want.position.y, 1e-9) << n->GetName() << ", " << when;
        EXPECT_NEAR(n->rotation, want.rotation, 1e-9) << n->GetName() << ", " << when;
        EXPECT_NEAR(n->scale.x, want.scale.x, 1e-9) << n->GetName() << ", " << when;
    };
    tree.Step(0.3);
    for (const Node2D* n : {static_cast<const Node2D*>(first), static_cast<const Node2D*>(slot),
                            static_cast<const Node2D*>(shade)})
        expectOn(n, "arm", "all on the arm");
    EXPECT_GT(std::abs(slot->rotation), 0.1);  // the arm is turned: the placement is taken apart

    first->SetBoneName("foot");
    sprite->SetAnimation("Walk", true);
    tree.Step(0.3);
    expectOn(first, "foot", "moved to the foot");
    expectOn(slot, "arm", "the first moved to the foot");
    expectOn(shade, "arm", "the first moved to the foot");

    first->SetBoneName("arm");
    first->SetDriveBone(true);
    first->position = {7, -3};
    first->rotation = 0.5;
    tree.Step(0.3);
    EXPECT_NEAR(slot->position.x, 7, 1e-9);
    EXPECT_NEAR(slot->rotation, 0.5, 1e-9);
    expectOn(shade, "arm", "the first driving the arm");

    first->SetDriveBone(false);
    sprite->RemoveChild(first).reset();
    sprite->SetAnimation("Wave", true);
    tree.Step(0.3);
    expectOn(slot, "arm", "the first gone");
    expectOn(shade, "arm", "the first gone");
}

// One armour piece fades through its slot follower while the rest of the character stays, and
// posing (the animated mouth colour included) leaves the fade alone.
TEST_F(SkeletonSpriteTest, SlotColourFadesOneSlotThroughEveryPose) {
    Make("Plant");
    auto* mouthNode = sprite->Make<SlotFollower>("MouthRigSlotNode");
    mouthNode->SetSlotName("mouth");
    sprite->SetAnimation("HeadFire", true);
    const Color headColour = Color::FromRgba8(0x5b, 0xc2, 0x5b);
    struct Case {
        double alpha;
        std::vector<int> slots;
    };
    const Case cases[] = {{0.5, {0, 1, 2}}, {0.0, {0, 1}}, {1.0, {0, 1, 2}}};
    for (const Case& k : cases) {
        ASSERT_TRUE(mouthNode->Set("slotColor", Value(Color(1, 1, 1, k.alpha))));
        for (int frame = 0; frame < 6; ++frame) {
            tree.Step(0.15);
            auto items = Draw();
            ASSERT_EQ(Slots(items), k.slots) << k.alpha << " frame " << frame;
            EXPECT_EQ(items[1].color, headColour);
            if (k.slots.size() == 3) {
                EXPECT_DOUBLE_EQ(items[2].color.a, k.alpha);
            }
        }
    }
    // Two followers on one slot multiply; a hidden one hides it whatever its colour.
    auto* second = sprite->Make<SlotFollower>("MouthShade");
    second->SetSlotName("mouth");
    second->slotColor = Color(1, 1, 1, 0.5);
    mouthNode->slotColor = Color(1, 1, 1, 0.5);
    EXPECT_DOUBLE_EQ(Draw()[2].color.a, 0.25);
    second->Hide();
    EXPECT_EQ(Slots(Draw()), (std::vector<int>{0, 1}));
}

TEST_F(SkeletonSpriteTest, FootBoneGivesRootMotionEveryFrame) {
    Make("Walker");
    auto* foot = sprite->Make<BoneFollower>("GroundNode");
    foot->SetBoneName("foot");
    sprite->SetAnimation("Walk", true);
    bool looped = false;
    sprite->animationCompleted.Connect(
        [&](SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry>) { looped = true; });
    // Sampled each frame, the foot slides back 40 px per second and jumps forward at the loop end,
    // exactly when the completion is reported.
    tree.Step(0.0);
    double last = foot->position.x;
    EXPECT_NEAR(last, 20, 1e-9);
    for (int i = 1; i <= 12; ++i) {
        tree.Step(0.125);
        double now = foot->position.x;
        if (i == 8) {
            EXPECT_TRUE(looped);
            EXPECT_NEAR(now, 20, 1e-6);
        } else {
            EXPECT_FALSE(looped) << i;
            EXPECT_NEAR(last - now, 5.0, 1e-6) << i;
        }
        looped = false;
        last = now;
    }
}

// A plant-like owner whose handlers the scene wires to its head sprite's signals by name.
class WiredPlant : public Node2D {
    ENG_CLASS(WiredPlant, Node2D)
public:
    using Node2D::Node2D;
    std::vector<std::string> heard;
    void OnHeadEvent(SkeletonSprite* s, AnimationState* st, std::shared_ptr<TrackEntry> e, std::string name) {
        heard.push_back(name + (s && st && e && st->GetCurrent(0) == e ? "+" : "-"));
    }
    void OnHeadCompleted(SkeletonSprite*, AnimationState*, std::shared_ptr<TrackEntry> e) {
        heard.push_back("done " + (e ? e->GetAnimationName() : std::string("?")));
    }
};

}  // namespace

ENG_REGISTER(WiredPlant, "TestWiredPlant") {
    c.Method("_on_head_sprite_animation_event", &WiredPlant::OnHeadEvent);
    c.Method("_on_head_sprite_animation_completed", &WiredPlant::OnHeadCompleted);
}

namespace {

TEST(SkeletonSpriteScene, SignalsWiredInASceneReachTheOwner) {
    SceneTree tree;
    auto scene = std::make_shared<PackedScene>();
    scene->SetPath("test/WiredPlant");
    Json j = Json::parse(R"({"root": {"class": "TestWiredPlant", "name": "Plant", "children": [
        {"class": "SkeletonSprite", "name": "HeadSprite", "props": {"animation": "HeadFire", "animationLoop": false},
         "connections": [
            {"signal": "animationEvent", "to": "..", "method": "_on_head_sprite_animation_event"},
            {"signal": "animationCompleted", "to": "..", "method": "_on_head_sprite_animation_completed"}]}]}})");
    j["root"]["children"][0]["props"]["skeletonData"] = animtest::DataPath("Plant");
    scene->SetData(j);
    auto* plant = dynamic_cast<WiredPlant*>(tree.GetRoot()->AddChildNode(scene->Instantiate()));
    ASSERT_TRUE(plant);
    for (int i = 0; i < 8; ++i) tree.Step(0.125);
    EXPECT_EQ(plant->heard, (std::vector<std::string>{"Fire+", "done HeadFire"}));
}

TEST(SkeletonSpriteScene, BuiltFromASceneWithItsStartAnimation) {
    SceneTree tree;
    auto scene = std::make_shared<PackedScene>();
    scene->SetPath("test/PlantScene");
    Json j = Json::parse(R"({"root": {"class": "Node2D", "name": "Plant", "children": [
        {"class": "SkeletonSprite", "name": "HeadSprite", "unique": true,
         "props": {"skin": "Red", "animation": "HeadIdle", "timeScale": 2.0},
         "children": [{"class": "SlotFollower", "name": "HeadRigSlotNode", "props": {"slot": "head"}}]}]}})");
    j["root"]["children"][0]["props"]["skeletonData"] = animtest::DataPath("Plant");
    scene->SetData(j);
    auto* plant = tree.GetRoot()->AddChildNode(scene->Instantiate());
    ASSERT_TRUE(plant);
    auto* head = dynamic_cast<SkeletonSprite*>(plant->FindUnique("HeadSprite"));
    ASSERT_TRUE(head);
    ASSERT_TRUE(head->GetCurrent());
    EXPECT_EQ(head->GetCurrent()->GetAnimationName(), "HeadIdle");
    EXPECT_TRUE(head->GetCurrent()->GetLoop());
    tree.Step(0.125);
    EXPECT_NEAR(head->GetCurrent()->GetTrackTime(), 0.25, 1e-9);
    std::vector<SkeletonDrawItem> items;
    head->BuildDrawList(items);
    ASSERT_EQ(items.size(), 1u);  // the "Red" skin has only the head
    auto* follower = head->GetNodeAs<SlotFollower>("HeadRigSlotNode");
    EXPECT_NEAR(follower->position.y, -40, 1e-9);
    EXPECT_NEAR(follower->rotation, 5 * kPi / 180, 1e-9);
}

}  // namespace

namespace {

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02 && std::abs(a.g - b.g) < 0.02 && std::abs(a.b - b.b) < 0.02 &&
           std::abs(a.a - b.a) < 0.02;
}

TEST(SkeletonSpriteDraw, PaintsAttachmentsBackToFrontThroughTheCanvas) {
    SceneTree tree;
    auto* character = tree.GetRoot()->Make<Node2D>("Character");
    character->position = {200, 300};
    auto* sprite = character->Make<SkeletonSprite>("BodySprite");
    sprite->SetSkeletonData(animtest::Load("Plant"));
    auto* mouth = sprite->Make<SlotFollower>("MouthRigSlotNode");
    mouth->SetSlotName("mouth");
    tree.Step(0.0);

    SoftwareRenderer r;
    CanvasDrawer drawer;
    const Color black(0, 0, 0, 1);
    drawer.Draw(tree, r, black);
    EXPECT_TRUE(Near(r.PixelAt(200, 285), Color::FromRgba8(0x2e, 0x8b, 0x3a)));  // stem
    EXPECT_TRUE(Near(r.PixelAt(195, 260), Color::FromRgba8(0x5b, 0xc2, 0x5b)));  // head
    EXPECT_TRUE(Near(r.PixelAt(218, 260), Color::FromRgba8(0x3a, 0x7a, 0x3a)));  // mouth over the head's edge
    EXPECT_TRUE(Near(r.PixelAt(240, 260), black));

    mouth->Hide();
    sprite->SetSkinByName("Red");
    drawer.Draw(tree, r, black);
    EXPECT_TRUE(Near(r.PixelAt(218, 260), black));
    EXPECT_TRUE(Near(r.PixelAt(200, 285), black));  // the "Red" skin has no stem
    EXPECT_TRUE(Near(r.PixelAt(195, 260), Color::FromRgba8(0xc8, 0x32, 0x32)));
}

}  // namespace

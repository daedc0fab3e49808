/*
 * Instantiates scenes from files and from inline JSON and compares the resulting node trees with
 * what the data asked for. Instance takes a path through ResourceLoader to a scene and on to a
 * node tree that the test owns. The first tests cover well-formed scenes: properties, references,
 * signal connections, nested instances and scenes that extend others. The rest feed in faulty data
 * and read a LogCapture, which is created before the load or build whose messages it collects.
 */
#include <gtest/gtest.h>

#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "tests/engine/core/LogCapture.h"
#include "tests/engine/resource/TestClasses.h"

using namespace eng;
using namespace eng::test;

namespace {
class PackedSceneTest : public ::testing::Test {
protected:
    // Null comes back both when the scene can't be loaded and when its build fails, so tests that
    // expect a tree assert on the result before using it.
    std::unique_ptr<Node> Instance(const std::string& path) {
        auto scene = ResourceLoader::LoadScene(path);
        return scene ? scene->Instantiate() : nullptr;
    }
    DataRootScope data;
};
}  // namespace

TEST_F(PackedSceneTest, BuildsTheTreeWithPropsGroupsUniqueNamesAndReferences) {
    auto root = Instance("core/scenes/Basic");
    ASSERT_NE(root, nullptr);
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetName(), "Screen");
    EXPECT_EQ(screen->GetSceneFilePath(), "core/scenes/Basic");
    EXPECT_EQ(screen->position, Vec2(10, 20));
    EXPECT_TRUE(screen->IsInGroup("screens"));

    auto* tick = screen->GetNodeAs<Timer>("Tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->waitTime, 0.25);
    EXPECT_EQ(screen->tick.Get(), tick);  // {"node": "%Tick"} resolved after the build
    Node* button = screen->GetNodeOrNull("Panel/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(screen->GetNodeOrNull("%Button"), button);
    EXPECT_EQ(button->GetNodeOrNull("%Tick"), tick);  // from inside the scene too
    EXPECT_EQ(button->GetOwner(), screen);

    // The record field is the cached record itself; a scene field holds the scene, ready to instance.
    EXPECT_EQ(screen->data.get(), ResourceLoader::Load<TestRecord>("core/records/Basic").get());
    ASSERT_NE(screen->prefab, nullptr);
    EXPECT_EQ(screen->prefab.get(), ResourceLoader::LoadScene("core/scenes/Sub").get());
    auto made = screen->prefab->InstantiateAs<TestButton>();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetNodeOrNull("%Inner"), nullptr);
}

TEST_F(PackedSceneTest, ConnectionsByMethodNameCallTheTarget) {
    auto root = Instance("core/scenes/Basic");
    ASSERT_NE(root, nullptr);
    auto* screen = static_cast<TestScreen*>(root.get());
    auto* button = screen->GetNodeAs<TestButton>("%Button");
    // The test makes no connection itself, so receiving 4 and then 5 shows that the scene's data
    // bound the signal to this screen's method and that the argument is passed on.
    button->pressed.Emit(4);
    button->pressed.Emit(5);
    EXPECT_EQ(screen->presses, (std::vector<int>{4, 5}));
}

TEST_F(PackedSceneTest, EachInstanceIsFresh) {
    auto a = Instance("core/scenes/Basic");
    auto b = Instance("core/scenes/Basic");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->GetNodeOrNull("%Tick"), b->GetNodeOrNull("%Tick"));
    static_cast<TestButton*>(a->GetNodeOrNull("%Button"))->pressed.Emit(1);
    // The button in a must reach a's screen alone; a connection or list shared between instances
    // would show up as a press here.
    EXPECT_TRUE(static_cast<TestScreen*>(b.get())->presses.empty());
}

TEST_F(PackedSceneTest, SubSceneInstancesKeepTheirOwnUniqueNames) {
    auto root = Instance("core/scenes/WithInstances");
    ASSERT_NE(root, nullptr);
    auto* holder = static_cast<TestScreen*>(root.get());
    Node* subA = holder->GetNodeOrNull("SubA");
    Node* subB = holder->GetNodeOrNull("SubB");
    ASSERT_NE(subA, nullptr);
    ASSERT_NE(subB, nullptr);
    EXPECT_EQ(subA->GetSceneFilePath(), "core/scenes/Sub");
    // A sub-scene's root can be looked up in the holder's scope, while the names inside it stay in
    // the scope of that root.
    EXPECT_EQ(holder->GetNodeOrNull("%SubA"), subA);
    // Inner belongs to each sub-scene, not to the holder.
    EXPECT_EQ(holder->GetNodeOrNull("%Inner"), nullptr);
    Node* innerA = subA->GetNodeOrNull("%Inner");
    ASSERT_NE(innerA, nullptr);
    EXPECT_EQ(innerA->GetParent(), subA);
    EXPECT_NE(subB->GetNodeOrNull("%Inner"), innerA);
    EXPECT_EQ(innerA->GetNodeOrNull("%Inner"), innerA);
    // "edit" changed a node inside one instance only.
    EXPECT_EQ(static_cast<Node2D*>(innerA)->position, Vec2(5, 0));
    EXPECT_EQ(subB->GetNodeAs<Node2D>("Inner")->position, Vec2());
    // A one-shot connection made on an instance.
    auto* button = static_cast<TestButton*>(subA);
    // The second press must go unheard, as the connection ends after its first use: presses holds
    // 1 and not 2.
    button->pressed.Emit(1);
    button->pressed.Emit(2);
    EXPECT_EQ(holder->presses, (std::vector<int>{1}));
}

TEST_F(PackedSceneTest, ExtendingASceneOverridesAndAdds) {
    auto root = Instance("core/scenes/Extended");
    ASSERT_NE(root, nullptr);
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetName(), "Extended");
    EXPECT_EQ(screen->GetSceneFilePath(), "core/scenes/Extended");
    EXPECT_EQ(screen->position, Vec2(1, 2));
    EXPECT_NE(screen->GetNodeOrNull("%Tick"), nullptr);   // from the base
    EXPECT_NE(screen->GetNodeOrNull("%Extra"), nullptr);  // added
    // The base scene's reference has to point at the Tick built for this instance. The single 9
    // below likewise shows that the base's connection was carried over once, not doubled.
    EXPECT_EQ(screen->tick.Get(), screen->GetNodeOrNull("%Tick"));
    static_cast<TestButton*>(screen->GetNodeOrNull("%Button"))->pressed.Emit(9);
    EXPECT_EQ(screen->presses, (std::vector<int>{9}));
}

TEST_F(PackedSceneTest, BrokenScenesFailWithADiagnosticAndNoTree) {
    struct Case {
        const char* path;
        const char* mention;
    };
    const Case cases[] = {
        {"core/scenes/BadField", "wobble"},
        {"core/scenes/BadClass", "NoSuchNodeClass"},
        {"core/scenes/SelfInstance", "itself"},
        {"core/scenes/BadEnum", "Panel.processMode': must be 0 (Inherit), 1 (Pausable)"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that an earlier message can't satisfy a later check.
        test::LogCapture log;
        EXPECT_EQ(Instance(c.path), nullptr) << c.path;
        EXPECT_GE(log.Lines(), 1u);
        EXPECT_TRUE(log.Has(c.mention)) << log.Text();
    }
    test::LogCapture log;
    EXPECT_EQ(ResourceLoader::LoadScene("core/scenes/Missing"), nullptr);
    EXPECT_EQ(log.Lines(), 1u);
    EXPECT_TRUE(log.Has("Missing.scene"));
}

// Every malformed scene gives one line naming the file, the node path and the field.
TEST_F(PackedSceneTest, MalformedScenesNameTheNodeAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // An unreadable name or class on the top node is reported under root, as in root.name. A child
    // that is no object is shown by its index, as in R/[0]. List items count from 0, so the 3 in
    // ["g", 3] is groups[1]. The last two entries are also picked by position after the loop, so
    // new cases belong above them and their order must stay.
    const Case cases[] = {
        {R"({"root": {"class": "Node2D", "name": 5}})", "field 'root.name': expected text, got int"},
        {R"({"root": {"class": 3}})", "field 'root.class': expected text"},
        {R"({"root": {"name": "R", "children": [{"class": "Node2D", "name": "A", "groups": ["g", 3]}]}})",
         "field 'R/A.groups[1]': expected text"},
        {R"({"root": {"name": "R", "children": [{"class": "Node2D", "name": "A", "props": {"position": "x"}}]}})",
         "field 'R/A.position'"},
        {R"({"root": {"name": "R", "children": [{"class": "Node2D", "name": "A", "unique": "yes"}]}})",
         "field 'R/A.unique': expected bool"},
        {R"({"root": {"name": "R", "children": 4}})", "field 'R.children': expected list"},
        {R"({"root": {"name": "R", "children": [7]}})", "field 'R/[0]': expected object"},
        {R"({"root": {"name": "R", "connections": [{"signal": 1}]}})", "field 'R.connections[0].signal'"},
        {R"({"root": {"class": "TestScreen", "name": "R", "props": {"tick": {"node": 3}}}})",
         "field 'R.tick.node': expected text"},
        {R"({"root": {"name": "R", "edit": {"X": 1}}})", "field 'R.edit.X': expected object"},
        {R"({"extends": 5, "root": {}})", "field 'extends': expected text"},
        {R"({"root": {"name": "R", "children": [{"instance": "core/scenes/Nope", "name": "E"}]}})",
         "node 'R/E': "},
        {R"({"root": {"name": "R", "children": [{"instance": "core/scenes/BadField", "name": "E"}]}})",
         "node 'R/E': "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PackedScene scene;
        // The data is set directly below, so here the path serves to name the scene in messages,
        // as Inline.scene.
        scene.SetPath("core/scenes/Inline");
        scene.SetData(Json::parse(c.json));
        test::LogCapture log;
        EXPECT_EQ(scene.Instantiate(), nullptr);
        EXPECT_EQ(log.Lines(), 1u) << log.Text();
        EXPECT_TRUE(log.Has("Inline.scene: ")) << log.Text();
        EXPECT_TRUE(log.Has(c.field)) << log.Text();
    }
    // A broken or missing sub-scene is named in the same line as the node instancing it.
    PackedScene scene;
    scene.SetPath("core/scenes/Inline");
    scene.SetData(Json::parse(cases[std::size(cases) - 1].json));
    test::LogCapture log;
    scene.Instantiate();
    EXPECT_TRUE(log.Has("BadField.scene: field 'Node2D/Kid.wobble'")) << log.Text();
    scene.SetData(Json::parse(cases[std::size(cases) - 2].json));
    // Without this the text from the first sub-scene would still be in the capture.
    log.Clear();
    scene.Instantiate();
    EXPECT_TRUE(log.Has("Nope.scene: scene file not found")) << log.Text();
}

TEST_F(PackedSceneTest, AMissingNodeReferenceIsReportedAndLeftEmpty) {
    test::LogCapture log;
    // Unlike a malformed field, a reference to a node that isn't there doesn't stop the build: the
    // tree comes back, one line is logged and the field stays null.
    auto root = Instance("core/scenes/BadRef");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Lines(), 1u);
    EXPECT_TRUE(log.Has("Missing"));
    EXPECT_EQ(static_cast<TestScreen*>(root.get())->tick.Get(), nullptr);
}

TEST_F(PackedSceneTest, AUniqueNameUsedTwiceIsReported) {
    test::LogCapture log;
    auto root = Instance("core/scenes/DuplicateUnique");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Lines(), 1u);
    EXPECT_TRUE(log.Has("'X'"));
    // The build goes on after the clash, and this check fixes which node the % form gives: the one
    // at B/X.
    EXPECT_EQ(root->GetNodeOrNull("%X"), root->GetNodeOrNull("B/X"));
}

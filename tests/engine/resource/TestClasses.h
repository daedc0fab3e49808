#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resource/Paths.h"
#include "engine/resource/Resource.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/Timer.h"

// Small record and node classes for the loader and scene tests, registered in TestClasses.cpp.
namespace eng::test {

class TestRecord : public Resource {
    ENG_CLASS(TestRecord, Resource)
public:
    int hp = 10;
    double speed = 1.0;
    std::string name = "unnamed";
    Vec2 offset{};
    Color tint{};
    std::vector<int> costs;
    DictPtr extra;
    std::shared_ptr<TestRecord> next;
    std::vector<std::shared_ptr<TestRecord>> list;
    int loadedCalls = 0;
    void OnLoaded() override { ++loadedCalls; }
};

class TestFireRecord : public TestRecord {
    ENG_CLASS(TestFireRecord, TestRecord)
public:
    int burn = 0;
    int type = 0;  // records may have a field of this name; the class comes from "class"
};

class TestOtherRecord : public Resource {
    ENG_CLASS(TestOtherRecord, Resource)
};

class TestButton : public Node2D {
    ENG_CLASS(TestButton, Node2D)
public:
    Signal<int> pressed;
};

class TestScreen : public Node2D {
    ENG_CLASS(TestScreen, Node2D)
public:
    Weak<Timer> tick;
    std::shared_ptr<TestRecord> data;
    std::shared_ptr<PackedScene> prefab;
    std::vector<int> presses;
    void OnPressed(int v) { presses.push_back(v); }
};

/// Points the data root at the tests' data for one test and empties the cache around it.
class DataRootScope {
public:
    DataRootScope() : saved_(Paths::DataRoot()) {
        Paths::SetDataRoot(LD_TEST_DATA);
        ResourceLoader::ClearCache();
    }
    ~DataRootScope() {
        ResourceLoader::ClearCache();
        Paths::SetDataRoot(saved_);
    }
    DataRootScope(const DataRootScope&) = delete;
    DataRootScope& operator=(const DataRootScope&) = delete;

private:
    std::filesystem::path saved_;
};

}  // namespace eng::test

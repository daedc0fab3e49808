/*
 * Builds a small running battle for character tests: a scene tree with its services, a recording
 * battle control and an empty field node. SetUp makes a fresh tree for the test, and TearDown
 * takes it apart and puts the global settings back. Spawn loads a character scene, sets its place
 * and adds it to the field; Frames and Seconds then drive the tree, since no time passes by
 * itself. What the characters ask for ends up in the control's counters, in the suns under its sun
 * control, or in the captured log.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Script/Character/BattleCharacter.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleTombstone.h"
#include "game/Script/Character/BattleZombie.h"

namespace gametest {

/// A battle control on the default lawn (origin (256, 80), cells of 80 by 95, 9 by 5) with a full
/// array of default cells, that records what the characters ask of the battle screen's parts.
class FieldControl : public eng::Node2D, public game::BattleManagerControl {
public:
    FieldControl() : eng::Node2D("FieldControl") {
        sunControl = Make<game::SunControl>();
        for (auto& cell : cells) cell = std::make_shared<game::PlantGridCell>();
    }

    eng::Node* GetPlantControl() override { return this; }
    eng::Node* GetSunControl() override { return sunControl; }
    eng::Node* GetSeedBank() override { return nullptr; }
    eng::Node* GetLevelControl() override { return nullptr; }
    int GetSunNum() const override { return sunNum; }
    void SetSunNum(int n) override { sunNum = n; }
    int GetExpNum() const override { return expNum; }
    eng::Vec2 GetBeginPos() const override { return {256.0, 80.0}; }
    eng::Vec2 GetGridSize() const override { return {80.0, 95.0}; }
    eng::Vec2 GetGridNum() const override { return gridNum; }
    game::PlantGridCell* GetCell(int column, int row) override { return Cell(column, row); }
    void CreateTombstone(eng::Vec2 gridPos) override { tombstoneAsked.push_back(gridPos); }
    void AddExp(int num) override { expNum += num; }
    void BattleFail() override { ++battleFail; }

    game::PlantGridCell* Cell(int column, int row) const {
        // The array is row-major with kCellArraySize entries to a row, wider than the 9 columns in
        // play need not matter: column 4, row 1 is entry kCellArraySize + 4. Both arguments must
        // be within 0 to kCellArraySize - 1.
        return cells[static_cast<size_t>(row * kCellArraySize + column)].get();
    }

    game::SunControl* sunControl = nullptr;
    eng::Vec2 gridNum{9.0, 5.0};
    int sunNum = 0;
    int expNum = 0;
    int battleFail = 0;
    std::vector<eng::Vec2> tombstoneAsked;
    std::array<std::shared_ptr<game::PlantGridCell>, kCellArraySize * kCellArraySize> cells;
};

/// A headless battle field: the pool, sound and battle services over the game's own data, a
/// registered control and a field node, with the test characters of tests/data/game/characters.
class BattleField : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        previousRoot_ = eng::Paths::DataRoot();
        eng::Paths::SetDataRoot(LD_GAME_DATA);
        // Scenes cached under another data root must not be handed out, so the cache is emptied
        // after the root changes and before the first load.
        eng::ResourceLoader::ClearCache();
        eng::SetLogCapture(&log);
        tree = std::make_unique<eng::SceneTree>();
        eng::SceneTree::SetCurrent(tree.get());
        tree->AddService(std::make_unique<game::ObjectManager>());
        auto audioScene = eng::ResourceLoader::LoadScene("Core/AudioManager");
        audio = tree->AddService(audioScene->InstantiateAs<game::AudioManager>());
        battle = tree->AddService(std::make_unique<game::BattleManager>());
        control = tree->GetRoot()->AddChild(std::make_unique<FieldControl>());
        battle->SetBattleControl(control);
        // Closes the loop a collected sun takes: the sun control signals its worth and the battle
        // manager adds it.
        control->sunControl->sunCollect.Connect(battle, [b = battle](int num) { b->AddSun(num); });
        field = tree->GetRoot()->Make<eng::Node2D>("Field");
    }
    void TearDown() override {
        // The tree goes first, so that nodes and services still have the log capture, cache and
        // data root while they are destroyed. The capture points at a member of this fixture and
        // must be cleared before the fixture dies.
        tree.reset();
        eng::SetLogCapture(nullptr);
        eng::ResourceLoader::ClearCache();
        eng::Paths::SetDataRoot(previousRoot_);
    }

    /// A test character from its scene, placed on the field at pos (ready once added).
    template <typename T>
    T* Spawn(const std::string& name, eng::Vec2 pos, eng::Vec2 grid = {-1, -1}) {
        auto scene = eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/" + name);
        // ASSERT_TRUE needs a function returning void, so a failed load is recorded here and null
        // is returned; a caller that goes on must check for it.
        EXPECT_TRUE(scene) << log;
        if (!scene) return nullptr;
        auto made = scene->InstantiateAs<T>();
        EXPECT_TRUE(made) << log;
        if (!made) return nullptr;
        // Position and cell are set before AddChild because the character becomes ready there and
        // may read them. The field then owns it, and the returned pointer is only borrowed.
        made->position = pos;
        made->gridPos = grid;
        return field->AddChild(std::move(made));
    }
    game::BattlePlant* Plant(eng::Vec2 pos = {400, 245}, eng::Vec2 grid = {1, 1}) {
        return Spawn<game::BattlePlant>("TestPlant", pos, grid);
    }
    game::BattleZombie* Zombie(eng::Vec2 pos = {700, 245}, eng::Vec2 grid = {-1, 1}) {
        return Spawn<game::BattleZombie>("TestZombie", pos, grid);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) tree->Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none:
    // 0.2 seconds gives 12 frames, 1.1 gives 66.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    /// Suns made under the sun control, in the order they were made.
    std::vector<game::BattleSun*> Suns() const {
        std::vector<game::BattleSun*> out;
        for (auto& child : control->sunControl->Children())
            if (auto* sun = dynamic_cast<game::BattleSun*>(child.get())) out.push_back(sun);
        return out;
    }
    std::vector<int> SunWorths() const {
        std::vector<int> out;
        for (auto* sun : Suns()) out.push_back(sun->sunNum);
        return out;
    }

    // Failed expectations in Spawn print this text, and a test can require it to stay empty.
    std::string log;
    std::unique_ptr<eng::SceneTree> tree;
    game::AudioManager* audio = nullptr;
    game::BattleManager* battle = nullptr;
    FieldControl* control = nullptr;
    eng::Node2D* field = nullptr;

private:
    std::filesystem::path previousRoot_;
};

}  // namespace gametest

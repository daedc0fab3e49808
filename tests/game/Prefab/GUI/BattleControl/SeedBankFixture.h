/*
 * Sets up a scene tree with the game's services and a real seed bank under a stub battle control,
 * so that bank and card behaviour can be tested without a lawn. SetUp builds the tree, the
 * services, the control and the bank in that order and registers the control last. Tests then deal
 * cards with Bank, queue input with Mouse or MoveTo and advance time with Frame, which is when
 * queued input takes effect. The tree owns the nodes, so the raw pointers held here are valid
 * until TearDown.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Gui.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/InputEvent.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/GameMain.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Script/Character/BattlePlant.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {

/// A battle control that holds only a seed bank (from its scene) and a field for characters.
class BankControl : public eng::Node2D, public game::BattleManagerControl {
public:
    // The getters for sun, experience and packets go straight to the bank without a null check, so
    // bank has to be assigned before the control is registered.
    BankControl() : eng::Node2D("BankControl") {}

    // Null here, as for the sun and level controls and the cells: there is no lawn behind this
    // control.
    eng::Node* GetPlantControl() override { return nullptr; }
    eng::Node* GetSunControl() override { return nullptr; }
    eng::Node* GetSeedBank() override { return bank; }
    eng::Node* GetLevelControl() override { return nullptr; }
    int GetSunNum() const override { return bank->sunNum; }
    void SetSunNum(int n) override { bank->sunNum = n; }
    int GetExpNum() const override { return bank->expNum; }
    // Fixed geometry of a 9 by 5 lawn: cells of 80 by 95 px starting at (256, 80), hence ending at
    // (976, 555).
    eng::Vec2 GetBeginPos() const override { return {256.0, 80.0}; }
    eng::Vec2 GetGridSize() const override { return {80.0, 95.0}; }
    eng::Vec2 GetGridNum() const override { return {9.0, 5.0}; }
    game::PlantGridCell* GetCell(int, int) override { return nullptr; }
    void AddExp(int num) override { bank->AddExp(num); }
    void SeedBankAddPacket(const std::shared_ptr<game::PacketConfig>& p) override { bank->AddPacket(p); }
    void SeedBankInit(const std::shared_ptr<game::SeedBankConfig>& c) override { bank->Init(c); }

    game::BattleSeedBank* bank = nullptr;
    eng::Node2D* field = nullptr;
};

/// The game's services over its own data, with a registered bank control. Input goes in as the
/// window's would and takes effect in the next frame.
class SeedBankFixture : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(LD_GAME_DATA);
        // Captured from before the tree is built, so that a scene that fails to load can show its
        // messages in the asserts below.
        eng::SetLogCapture(&log);
        tree = std::make_unique<eng::SceneTree>();
        // Remembered before it is replaced, so that TearDown can put it back.
        previousTree_ = eng::SceneTree::Current();
        eng::SceneTree::SetCurrent(tree.get());
        // The services must be in the tree before the Find calls below can return them.
        game::CreateServices(*tree);
        eng::Gui::Install(*tree);
        battle = game::BattleManager::Find(tree.get());
        save = game::GameSaveManager::Find(tree.get());
        broadCast = game::BroadCastManager::Find(tree.get());
        audio = game::AudioManager::Instance();
        ASSERT_TRUE(battle && save && broadCast && audio);
        control = tree->GetRoot()->AddChild(std::make_unique<BankControl>());
        control->field = control->Make<eng::Node2D>("Field");
        auto scene = eng::ResourceLoader::LoadScene("Prefab/GUI/BattleControl/BattleSeedBank");
        ASSERT_TRUE(scene) << log;
        // The bank becomes a child of the control, so it is destroyed along with the tree.
        control->bank = control->AddChild(scene->InstantiateAs<game::BattleSeedBank>());
        ASSERT_TRUE(control->bank) << log;
        bank = control->bank;
        // Registered once the bank is in place, because the control's getters read it.
        battle->SetBattleControl(control);
        battle->BattleInit();
        // Loaded once and kept, since Playing compares stream objects and not their names.
        pickUp = eng::AudioStream::Load(game::BattlePacket::kPickUpSound);
        error = eng::AudioStream::Load(game::BattlePacket::kErrorSound);
        ASSERT_TRUE(pickUp && error);
        Frame();
    }
    void TearDown() override {
        // The tree goes while it is still the current one, so nodes that ask for the current tree
        // on their way out still find it. The previous one is restored after that.
        tree.reset();
        eng::SceneTree::SetCurrent(previousTree_);
        GameTestEnv::TearDown();
    }

    // One step of a sixtieth of a second.
    void Frame() { tree->Step(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Rounds to the nearest whole frame: 0.05 s gives 3.5, cut to 3 frames, and 0.2 s gives 12.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    /// A packet priced in sun at `price`, with no cool-down unless given.
    static std::shared_ptr<game::PacketConfig> Packet(int price = 100, double coldTime = 0.0) {
        auto packet = std::make_shared<game::PacketConfig>();
        packet->itemNum = price;
        packet->coldTime = coldTime;
        return packet;
    }
    /// A bank of these packets with the given counters, one frame on.
    std::vector<game::BattlePacket*> Bank(std::vector<std::shared_ptr<game::PacketConfig>> packets, int sun = 1000,
                                          int exp = 0) {
        auto config = std::make_shared<game::SeedBankConfig>();
        config->packets = std::move(packets);
        bank->Init(config, sun, exp);
        Frame();
        // These pointers belong to the cards just dealt; take new ones after another call.
        return bank->GetPackets();
    }

    /// A plant on the field, in `group` when given.
    game::BattlePlant* Plant(const std::string& group = "") {
        auto scene = eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/TestPlant");
        EXPECT_TRUE(scene) << log;
        auto made = scene ? scene->InstantiateAs<game::BattlePlant>() : nullptr;
        if (!made) return nullptr;
        // Joined before AddChild, so the plant is already a member when it enters the tree.
        if (!group.empty()) made->AddToGroup(group);
        return control->field->AddChild(std::move(made));
    }

    /// How many sounds of `stream` play now.
    int Playing(const std::shared_ptr<eng::AudioStream>& stream) {
        int n = 0;
        // The list holds weak references, so players that are already gone are skipped.
        for (auto& weak : audio->audioMemberDictionary["Sfx"])
            if (auto* m = weak.Get(); m && m->GetStream() == stream) ++n;
        return n;
    }

    /// Input events queued for the next frame.
    void Mouse(eng::Vec2 p, eng::MouseButton button, bool down) {
        auto e = std::make_unique<eng::InputEventMouseButton>();
        e->position = p;
        e->pressed = down;
        e->button = button;
        tree->PushInput(std::move(e));
    }
    void MoveTo(eng::Vec2 p) {
        auto e = std::make_unique<eng::InputEventMouseMotion>();
        e->position = p;
        tree->PushInput(std::move(e));
    }
    /// A left click on a card, pressed and let go in one frame.
    void ClickInOneFrame(const game::BattlePacket* card) {
        // Goes through the global transform, so the point is right for a card that is moved or
        // scaled by its parents.
        eng::Vec2 middle = card->GetGlobalTransform().Xform(card->GetSize() * 0.5);
        MoveTo(middle);
        Mouse(middle, eng::MouseButton::Left, true);
        Mouse(middle, eng::MouseButton::Left, false);
        Frame();
    }
    /// The card's button clicked as the player would, over two frames (down, then up).
    void Click(const game::BattlePacket* card) {
        eng::Vec2 middle = card->GetGlobalTransform().Xform(card->GetSize() * 0.5);
        MoveTo(middle);
        Mouse(middle, eng::MouseButton::Left, true);
        // The button's state while held down can take effect in this frame, which ClickInOneFrame
        // does not allow.
        Frame();
        Mouse(middle, eng::MouseButton::Left, false);
        Frame();
    }

    // Declared before the tree and therefore destroyed after it, so the capture target outlives
    // the nodes that may log.
    std::string log;
    std::unique_ptr<eng::SceneTree> tree;
    game::BattleManager* battle = nullptr;
    game::GameSaveManager* save = nullptr;
    game::BroadCastManager* broadCast = nullptr;
    game::AudioManager* audio = nullptr;
    BankControl* control = nullptr;
    game::BattleSeedBank* bank = nullptr;
    std::shared_ptr<eng::AudioStream> pickUp;
    std::shared_ptr<eng::AudioStream> error;

private:
    eng::SceneTree* previousTree_ = nullptr;
};

}  // namespace gametest

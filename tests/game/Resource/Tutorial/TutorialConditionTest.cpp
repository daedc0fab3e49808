/*
 * Builds tutorial conditions from JSON text and polls their Step() while the test changes the
 * battle around them. The answer follows the present state: a condition that held can fail again
 * once a card is released, a plant loses a level or a table closes. The fixture gives the battle a
 * lawn with a plant control, where the tests set the held card and the movers, while plants are
 * put on the field. The last test joins conditions in a tutorial step.
 */
#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

#include <gtest/gtest.h>

#include "engine/gui/BaseButton.h"
#include "engine/resource/Json.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Tutorial/TutorialStepConfig.h"
#include "game/Script/Component/Every/LevelComponent/LevelComponent.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

/// The lawn with a plant control to hold cards and movers.
class TutorialLawn : public FieldControl {
public:
    TutorialLawn() { plants = Make<game::PlantControl>(); }
    // This override is how code that knows only the battle's control reaches the cards and movers
    // of the test.
    eng::Node* GetPlantControl() override { return plants; }

    game::PlantControl* plants = nullptr;
};

class TutorialConditionTest : public BattleField {
protected:
    // The base set-up must run first, since the tree and the battle used here come from it. The
    // tree owns the lawn; the fixture keeps a plain pointer.
    void SetUp() override {
        BattleField::SetUp();
        lawn = tree->GetRoot()->AddChild(std::make_unique<TutorialLawn>());
        battle->SetBattleControl(lawn);
    }
    // The "class" entry picks the concrete type. The result is null if the built record is not a
    // tutorial condition.
    static std::shared_ptr<game::TutorialConditionConfig> Condition(const std::string& json) {
        return std::dynamic_pointer_cast<game::TutorialConditionConfig>(eng::ResourceLoader::BuildRecord(
            eng::Json::parse(json), &game::TutorialConditionConfig::StaticClass(), ""));
    }

    /// The game's pea, which carries a level component (levels 1 to 3).
    game::LevelComponent* Pea(eng::Vec2 grid) {
        // Returns null when the scene does not load or the plant has no level component, so
        // callers assert the result before using it.
        auto scene =
            eng::ResourceLoader::LoadScene("Prefab/Character/Plant/PeaShooterSingle/PeaShooterSingle");
        EXPECT_TRUE(scene) << log;
        if (!scene) return nullptr;
        auto made = scene->InstantiateAs<game::BattlePlant>();
        // Position and cell are set before AddChild, so the plant already has its place when it
        // enters the tree. After the move only the pointer returned by AddChild may be used.
        made->position = battle->GetCellPos(grid);
        made->gridPos = grid;
        game::BattlePlant* pea = field->AddChild(std::move(made));
        return dynamic_cast<game::LevelComponent*>(pea->levelComponent.Get());
    }

    TutorialLawn* lawn = nullptr;
};

TEST_F(TutorialConditionTest, PickPacketHoldsForTheCardsOwnRecordOnly) {
    auto pick = Condition(
        R"({"class": "TutorialConditionPickPacketConfig", "packet": "Resource/Packet/Data/PeaShooterSingle"})");
    ASSERT_TRUE(pick) << log;
    // Load goes through the cache and so yields the very record the condition refers to; the match
    // is by identity, not by content.
    auto record = eng::ResourceLoader::Load<game::PacketConfig>("Resource/Packet/Data/PeaShooterSingle");
    auto* card = lawn->Make<game::BattlePacket>();
    lawn->plants->choosePacket = card;
    // The card is held but has no record yet, which must count as no match.
    EXPECT_FALSE(pick->Step());
    // The same file read again, outside the cache: equal, but another record.
    auto text = eng::Paths::ReadText(eng::Paths::Resolve("Resource/Packet/Data/PeaShooterSingle"));
    ASSERT_TRUE(text);
    card->config = std::dynamic_pointer_cast<game::PacketConfig>(
        eng::ResourceLoader::BuildRecord(eng::Json::parse(*text), &game::PacketConfig::StaticClass(), ""));
    ASSERT_TRUE(card->config);
    EXPECT_FALSE(pick->Step());
    card->config = record;
    EXPECT_TRUE(pick->Step());
    lawn->plants->choosePacket = {};  // released
    EXPECT_FALSE(pick->Step());
    // Without a packet named it never holds, even while nothing is held.
    card->config = nullptr;
    lawn->plants->choosePacket = card;
    EXPECT_FALSE(Condition(R"({"class": "TutorialConditionPickPacketConfig"})")->Step());
}

TEST_F(TutorialConditionTest, MoverHoldsOnceAnyPlayerHasACell) {
    auto mover = Condition(R"({"class": "TutorialConditionMoverHaveTargeConfig"})");
    EXPECT_FALSE(mover->Step());
    // One entry is enough, whichever player it belongs to. The cells {0, 3} and {4, 0} show that a
    // zero coordinate is a real cell, while {-1, -1} stands for none.
    lawn->plants->movePos[2] = {0, 3};
    EXPECT_TRUE(mover->Step());
    lawn->plants->movePos[2] = {-1, -1};
    lawn->plants->movePos[0] = {4, 0};
    EXPECT_TRUE(mover->Step());
}

TEST_F(TutorialConditionTest, PlantNumCountsThePlantsOfItsName) {
    auto two =
        Condition(R"({"class": "TutorialConditionPlantNumConfig", "plantName": "TestPlant", "num": 2})");
    Plant({400, 245}, {1, 1});
    // The nut must not count: with one TestPlant and one TestNut the total is still 1 of 2.
    Spawn<game::BattlePlant>("TestNut", {480, 245}, {2, 1});
    EXPECT_FALSE(two->Step());
    Plant({560, 245}, {3, 1});
    EXPECT_TRUE(two->Step());
}

TEST_F(TutorialConditionTest, PlantLevelCountsThePlantsAtOrAboveTheLevel) {
    auto two = Condition(
        R"({"class": "TutorialConditionPlantLevelConfig", "plantName": "PeaShooterSingle", "level": 2, "num": 2})");
    game::LevelComponent* first = Pea({0, 1});
    game::LevelComponent* second = Pea({1, 1});
    ASSERT_TRUE(first && second) << log;
    Plant();  // another plant, without levels
    EXPECT_FALSE(two->Step());
    // Levels are now 3 and 1, so one plant qualifies. Raising the second to 2 makes two, and
    // lowering it to 1 goes back to one.
    first->LevelSet(3);
    EXPECT_FALSE(two->Step());
    second->LevelSet(2);
    EXPECT_TRUE(two->Step());
    second->LevelDown(1);
    EXPECT_FALSE(two->Step());
}

TEST_F(TutorialConditionTest, LevelTableOpenHoldsWhileATableOfThatPlantIsShown) {
    auto open = Condition(
        R"({"class": "TutorialConditionPlantLevelComponentOpenConfig", "plantName": "PeaShooterSingle"})");
    Pea({0, 1});
    // The table is opened on the second pea while the first stays closed, so a condition that
    // looked only at the first plant of the name would fail here.
    game::LevelComponent* levels = Pea({1, 1});
    ASSERT_TRUE(levels) << log;
    Frames(1);
    EXPECT_FALSE(open->Step());
    auto* toggle = dynamic_cast<eng::BaseButton*>(levels->GetNodeOrNull("%Button"));
    ASSERT_TRUE(toggle);
    // Sets the button's state without its signal, so the table is opened once, by the direct call
    // below.
    toggle->SetPressedNoSignal(true);
    levels->OpenLevelTable();
    EXPECT_TRUE(open->Step());
    levels->CloseLevelTable();
    EXPECT_FALSE(open->Step());
}

TEST_F(TutorialConditionTest, AStepChecksItsConditionsInOrderUpToTheFirstThatFails) {
    game::TutorialStepConfig step;
    EXPECT_TRUE(step.Step());  // no conditions: met at once
    // The first condition gives no num, and one plant is enough to meet it. The plant alone does
    // not complete the step; the mover's cell is needed as well.
    step.conditionList = {
        Condition(R"({"class": "TutorialConditionPlantNumConfig", "plantName": "TestPlant"})"),
        Condition(R"({"class": "TutorialConditionMoverHaveTargeConfig"})")};
    EXPECT_FALSE(step.Step());
    Plant();
    EXPECT_FALSE(step.Step());
    lawn->plants->movePos[1] = {0, 0};
    EXPECT_TRUE(step.Step());
}

}  // namespace
}  // namespace gametest

/*
 * Checks which characters a range effect reaches, in what order its events run, and how its modes
 * differ. The events are journal writers, so the test reads calls back as a list of strings.
 * Targets come from the ground check, from a collision area or from an array handed in, and each
 * test sets up the one it needs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Script/Component/RangeEffectComponent.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

/// Writes "<tag> <target name>" for every call into a shared journal.
class JournalEvent : public game::CharacterEventConfig {
public:
    JournalEvent(std::string t, std::vector<std::string>* j) : tag(std::move(t)), journal(j) {}
    std::string tag;
    std::vector<std::string>* journal;
    double dpsTime = 0.0;
    void Execute(game::BattleCharacter* target) override {
        journal->push_back(tag + " " + target->GetName());
    }
    void ExecuteDPS(game::BattleCharacter* target, double delta) override {
        journal->push_back(tag + " dps " + target->GetName());
        dpsTime += delta;
    }
};

class RangeEffectTest : public ComponentField {
protected:
    game::RangeEffectComponent* Range(game::BattleCharacter* owner) {
        // The component becomes a child of its owner and starts on the ground check with both
        // events; tests that need an area or a single event change it afterwards.
        auto* range = owner->Make<game::RangeEffectComponent>();
        range->checkGround = true;
        range->eventList = {first, second};
        return range;
    }
    game::BattleZombie* Named(const char* name, eng::Vec2 pos, int lane) {
        game::BattleZombie* z = BodyZombie(pos, lane);
        z->SetName(name);
        return z;
    }
    // Declared ahead of the events that keep its address, so it is built before them and destroyed
    // after them.
    std::vector<std::string> journal;
    std::shared_ptr<JournalEvent> first = std::make_shared<JournalEvent>("A", &journal);
    std::shared_ptr<JournalEvent> second = std::make_shared<JournalEvent>("B", &journal);
};

TEST_F(RangeEffectTest, EveryTargetTakesTheFirstEventBeforeAnyTakesTheSecond) {
    game::RangeEffectComponent* range = Range(Plant());
    Named("Z1", {600, Foot(1)}, 1);
    Named("Z2", {700, Foot(3)}, 3);
    Named("Far", {1050, Foot(2)}, 2);  // off the field unless all are asked for
    Frames(1);
    EXPECT_TRUE(journal.empty());  // DEFAULT mode waits for its owner
    range->Execute();
    EXPECT_EQ(journal, (std::vector<std::string>{"A Z1", "A Z2", "B Z1", "B Z2"}));
    journal.clear();
    // With checkAll the zombie at 1050 counts too: 3 targets times 2 events gives 6 entries.
    range->checkAll = true;
    range->Execute();
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(RangeEffectTest, DpsModeActsEveryFrameOnWhatStandsInItsArea) {
    game::BattlePlant* owner = Plant({400, Foot(1)}, {1, 1});
    auto* area = owner->Make<eng::Area2D>("CheckArea");
    area->position = {100, -40};
    // On no layer and not monitorable, the area detects bodies but is not itself found by other
    // areas.
    area->SetCollisionLayer(0);
    area->SetCollisionMask(game::CollisionLayer::BODY);
    area->SetMonitorable(false);
    area->Make<eng::CollisionShape2D>()->SetRect({200, 20});
    game::RangeEffectComponent* range = Range(owner);
    range->checkGround = false;
    // The area sits 100 px ahead of the owner's x of 400, which takes in the zombie at 450 and
    // leaves out the one at 700.
    range->checkArea = area;
    range->eventList = {first};
    range->mode = game::RangeEffectComponent::MODE::DPS;
    Named("In", {450, Foot(1)}, 1);
    Named("Out", {700, Foot(1)}, 1);
    Frames(30);
    // One target and one event over 30 frames give 30 entries, and the deltas passed in add up to
    // 30 / 60 = 0.5 s.
    EXPECT_EQ(journal.size(), 30u);
    for (const auto& line : journal) EXPECT_EQ(line, "A dps In");
    EXPECT_NEAR(first->dpsTime, 0.5, 1e-9);
}

TEST_F(RangeEffectTest, ExecuteArraySkipsWhatIsNotACharacter) {
    game::RangeEffectComponent* range = Range(Plant());
    range->mode = game::RangeEffectComponent::MODE::DPS;
    range->checkGround = false;
    range->checkArea = nullptr;
    range->eventList = {};
    Frames(1);
    // The events are set after the last frame, so nothing from the per-frame DPS path can be in
    // the journal.
    range->eventList = {first, second};
    game::BattleZombie* z = Named("Z", {600, Foot(1)}, 1);
    auto* plain = field->Make<eng::Node2D>("Plain");
    range->ExecuteArray({plain, z, nullptr});
    // Even in DPS mode the array call runs Execute, so the entries lack "dps". The plain node and
    // the null are passed over without stopping the rest.
    EXPECT_EQ(journal, (std::vector<std::string>{"A Z", "B Z"}));
}

}  // namespace
}  // namespace gametest

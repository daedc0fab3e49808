/*
 * Applies packet events to characters on the battle field and checks the members they change and
 * the lines they log. Events run either through PacketConfig::ExecuteCharacterEvent, which goes
 * through charactreEvent in order, or by a direct call to Execute. The tests that use a character
 * run one frame after making it and before acting on it. Where an error is expected, exactly one
 * line must name both the record and the field at fault. The last two tests check which characters
 * may be covered and that a packaged packet loads.
 */
#include <gtest/gtest.h>

#include "engine/scene/Timer.h"

#include "game/Resource/Packet/PacketCharacterEventCanCoverConfig.h"
#include "game/Resource/Packet/PacketCharacterEventCanMove.h"
#include "game/Resource/Packet/PacketCharacterEventDieDestroyCarrayConfig.h"
#include "game/Resource/Packet/PacketCharacterEventDieGameOver.h"
#include "game/Resource/Packet/PacketCharacterEventFuntionExecuteConfig.h"
#include "game/Resource/Packet/PacketCharacterEventRecordNumConfig.h"
#include "game/Resource/Packet/PacketCharacterEventValueSetConfig.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/PacketCoverCheckSingleConfig.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

using game::PacketCharacterEventValueSetConfig;
using MODE = PacketCharacterEventValueSetConfig::MODE;

using PacketCharacterEventTest = BattleField;

// Works for event types that have an open member. It returns the concrete type, and the pointer
// converts to the list's element type when it is stored.
template <typename T>
std::shared_ptr<T> Flag(bool open) {
    auto event = std::make_shared<T>();
    event->open = open;
    return event;
}

// Each flag member set away from the character's own value, on a plant and a zombie.
TEST_F(PacketCharacterEventTest, FlagMembersOnAPlantAndAZombie) {
    // Both characters are made before the frame runs, since the flags checked below sit on their
    // instance, which has to exist by then.
    game::BattlePlant* plant = Plant();
    game::BattleZombie* zombie = Zombie();
    Frames(1);
    game::PacketConfig packet;
    // The null entry stands before the last event on purpose: it must be skipped without ending
    // the walk, or canRecordNum would keep its old value.
    packet.charactreEvent = {Flag<game::PacketCharacterEventCanCoverConfig>(false),
                             Flag<game::PacketCharacterEventCanMove>(true),
                             Flag<game::PacketCharacterEventDieDestroyCarrayConfig>(true),
                             Flag<game::PacketCharacterEventDieGameOver>(true),
                             nullptr,
                             Flag<game::PacketCharacterEventRecordNumConfig>(false)};
    // The casts give the braced list a single element type, so the same packet runs on both kinds
    // of character.
    for (game::BattleCharacter* character : {static_cast<game::BattleCharacter*>(plant),
                                             static_cast<game::BattleCharacter*>(zombie)}) {
        SCOPED_TRACE(character->GetName());
        ASSERT_TRUE(character->instance);
        packet.ExecuteCharacterEvent(character);
        EXPECT_FALSE(character->instance->canCover);
        EXPECT_TRUE(character->instance->canMove);
        EXPECT_TRUE(character->dieGameOver);
        EXPECT_FALSE(character->instance->canRecordNum);
    }
    EXPECT_TRUE(plant->dieDestroyCarray);
    EXPECT_FALSE(zombie->HasProperty("dieDestroyCarray"));  // nothing to change on a zombie
    // The zombie has no dieDestroyCarray, so the empty log shows that an event without its
    // property is passed over silently.
    EXPECT_EQ(log, "");
}

// Both events write the same member, so the later one decides. Walking the list backwards would
// leave it true.
TEST_F(PacketCharacterEventTest, EventsRunInListOrder) {
    game::BattlePlant* plant = Plant();
    Frames(1);
    game::PacketConfig packet;
    packet.charactreEvent = {Flag<game::PacketCharacterEventDieGameOver>(true),
                             Flag<game::PacketCharacterEventDieGameOver>(false)};
    packet.ExecuteCharacterEvent(plant);
    EXPECT_FALSE(plant->dieGameOver);
}

TEST_F(PacketCharacterEventTest, FunctionCallsByNameWithTheDataValues) {
    game::BattlePlant* plant = Plant();
    Frames(1);
    auto packet = std::make_shared<game::PacketConfig>();
    // The path gives the packet a name that the error lines further down must contain.
    packet->SetPath("Resource/Packet/Data/Caller");
    auto call = std::make_shared<game::PacketCharacterEventFuntionExecuteConfig>();
    packet->charactreEvent = {call};

    call->functionName = "Charm";
    // Eleven values is one over the limit. The call is dropped without a log line, unlike the
    // failures at the end of this test.
    call->val.assign(11, eng::Value(1));
    packet->ExecuteCharacterEvent(plant);
    EXPECT_FALSE(plant->charm);  // more than ten values call nothing
    EXPECT_EQ(log, "");

    // The same name with no values does run, so it was the number of values that stopped the call
    // above, not the name.
    call->val.clear();
    packet->ExecuteCharacterEvent(plant);
    EXPECT_TRUE(plant->charm);

    call->functionName = "Icetrap";
    // The values are passed on as the function's arguments, and the running timer is the evidence
    // that the call went through.
    call->val = {eng::Value(3.0), eng::Value(1.0)};
    packet->ExecuteCharacterEvent(plant);
    // The timer is held by a weak reference, so it is tested first; one that is gone counts as not
    // running.
    auto running = [](const eng::Weak<eng::Timer>& timer) { return timer && !timer->IsStopped(); };
    EXPECT_TRUE(running(plant->frazeTimer));

    // Three ways to fail: a name that does not exist, text where Stop takes no text, and one value
    // too many. Each must leave stopTimer idle and log a single line.
    for (auto [name, values] : {std::pair{"NoSuchOperation", std::vector<eng::Value>{}},
                                std::pair{"Stop", std::vector<eng::Value>{eng::Value("long")}},
                                std::pair{"Stop", std::vector<eng::Value>{eng::Value(1.0), eng::Value(2.0)}}}) {
        SCOPED_TRACE(name);
        // Cleared on each pass, so the count of one applies to this call alone.
        log.clear();
        call->functionName = name;
        call->val = values;
        packet->ExecuteCharacterEvent(plant);
        EXPECT_FALSE(running(plant->stopTimer));
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("Resource/Packet/Data/Caller"), std::string::npos) << log;
        EXPECT_NE(log.find("functionName"), std::string::npos) << log;
    }
}

TEST_F(PacketCharacterEventTest, ValueSetterTypeByMode) {
    // intValue and floatValue are both filled in and differ in each case, so reading the wrong one
    // gives a wrong result.
    struct Case {
        const char* property;
        int type;
        MODE mode;
        int intValue;
        double floatValue;
        eng::Value start, expected;
    };
    // The event keeps its type as a plain int, hence the casts from the enum.
    constexpr int kInt = static_cast<int>(eng::ValueType::Int);
    constexpr int kReal = static_cast<int>(eng::ValueType::Real);
    constexpr int kText = static_cast<int>(eng::ValueType::String);
    // type picks the operand and mode the operation. For z at 1.0, ADD with kInt gives 1.0 + 7 =
    // 8.0, where floatValue would have given 3.5. For sunRecycle at 125, MULTIPLY with kReal gives
    // 62.5, stored as 62. kText picks neither operand, so the value stays 100 and nothing is
    // logged.
    const Case cases[] = {
        {"z", kReal, MODE::SET, 7, 2.5, eng::Value(1.0), eng::Value(2.5)},
        {"z", kReal, MODE::ADD, 7, 2.5, eng::Value(1.0), eng::Value(3.5)},
        {"z", kReal, MODE::MULTIPLY, 7, 0.5, eng::Value(3.0), eng::Value(1.5)},
        {"z", kInt, MODE::ADD, 7, 2.5, eng::Value(1.0), eng::Value(8.0)},
        {"sunRecycle", kInt, MODE::SET, 7, 2.5, eng::Value(100), eng::Value(7)},
        {"sunRecycle", kInt, MODE::ADD, 7, 2.5, eng::Value(100), eng::Value(107)},
        {"sunRecycle", kInt, MODE::MULTIPLY, 3, 2.5, eng::Value(100), eng::Value(300)},
        // A real result on a whole-number property is rounded down.
        {"sunRecycle", kReal, MODE::MULTIPLY, 7, 0.5, eng::Value(125), eng::Value(62)},
        {"sunRecycle", kText, MODE::SET, 7, 2.5, eng::Value(100), eng::Value(100)},
    };
    game::BattlePlant* plant = Plant();
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " type " + std::to_string(c.type) + " mode " +
                     std::to_string(static_cast<int>(c.mode)));
        // One plant serves all the cases, so its property is reset each time. If that fails, the
        // comparison below would mean nothing, so the test stops.
        ASSERT_TRUE(plant->Set(c.property, c.start));
        PacketCharacterEventValueSetConfig event;
        event.valueName = c.property;
        event.type = c.type;
        event.mode = c.mode;
        event.intValue = c.intValue;
        event.floatValue = c.floatValue;
        event.Execute(plant);
        EXPECT_EQ(plant->Get(c.property), c.expected);
    }
    EXPECT_EQ(log, "");
}

// A property that is missing or does not hold a number is left alone and reported once.
TEST_F(PacketCharacterEventTest, ValueSetterRefusesWhatIsNoNumber) {
    game::BattlePlant* plant = Plant();
    Frames(1);
    for (const char* name : {"NoSuchValue", "characterName", "camp"}) {
        SCOPED_TRACE(name);
        log.clear();
        PacketCharacterEventValueSetConfig event;
        // No packet runs this event, so the record name for the message is set by hand.
        event.origin = "Resource/Packet/Data/Setter";
        event.valueName = name;
        event.floatValue = 1.0;
        event.Execute(plant);
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("Resource/Packet/Data/Setter"), std::string::npos) << log;
        EXPECT_NE(log.find("valueName"), std::string::npos) << log;
    }
    // Being reported is not enough: the refused write must also have left the camp unchanged.
    EXPECT_EQ(plant->camp, game::CAMP::PLANT);
}

TEST_F(PacketCharacterEventTest, CoverChecks) {
    game::BattlePlant* plant = Plant();
    Frames(1);
    // The base check accepts no character; the derived class below adds the ways to match.
    game::PacketCoverCheckConfig base;
    EXPECT_FALSE(base.Check(plant));

    game::PacketCoverCheckSingleConfig check;
    EXPECT_FALSE(check.Check(plant));  // no names and not every one: nothing
    // One matching name is enough, wherever it stands in the list.
    check.checkName = {"Other", "TestPlant"};
    EXPECT_TRUE(check.Check(plant));
    // The names are removed so that checkAll alone has to account for the match.
    check.checkName.clear();
    check.checkAll = true;
    EXPECT_TRUE(check.Check(plant));
    EXPECT_FALSE(check.Check(nullptr));
    // canCover has the last word: the same check accepted this plant while the flag was still set,
    // and checkAll does not override it.
    plant->instance->canCover = false;
    EXPECT_FALSE(check.Check(plant));
}

TEST_F(PacketCharacterEventTest, ThePlaceholderPacketLoadsWithItsCharacter) {
    auto packet = eng::ResourceLoader::Load<game::PacketConfig>("Resource/Packet/Data/PeaShooterSingle");
    ASSERT_TRUE(packet) << log;
    EXPECT_TRUE(packet->characterScene);
    // The number and the camp come from the packet's data file, so a change there has to be
    // repeated here.
    EXPECT_EQ(packet->itemNum, 100);
    EXPECT_EQ(packet->characterCamp, game::CAMP::PLANT);
}

}  // namespace
}  // namespace gametest

/*
 * Builds a seed bank from configs and then works it with mouse input and direct calls, checking
 * its cards, counters, shovel slot and signals. The bank holds one thing at a time, a card or the
 * shovel, and a later press elsewhere drops it. Input is queued first and takes effect when a
 * frame is stepped, so where the frame calls stand decides what counts as the same click. Signal
 * counters must be connected before the action they are meant to see.
 */
#include <gtest/gtest.h>

#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "tests/game/Prefab/GUI/BattleControl/SeedBankFixture.h"

namespace gametest {
namespace {

class BattleSeedBankTest : public SeedBankFixture {
protected:
    static constexpr const char* kOnce = "Resource/Packet/Data/Development/PeaShooterOnce";
    static constexpr const char* kExp = "Resource/Packet/Data/Development/PeaShooterExp";
    static constexpr const char* kGroup = "Resource/Packet/Data/Development/PeaShooterGroup";

    static std::shared_ptr<game::PacketConfig> Load(const char* path) {
        return eng::ResourceLoader::Load<game::PacketConfig>(path);
    }
    // Reads the configs back from the cards in bank order. Shared pointers compare by address, so
    // the expected lists rely on the loader returning the same object each time a path is loaded.
    std::vector<std::shared_ptr<game::PacketConfig>> Configs() const {
        std::vector<std::shared_ptr<game::PacketConfig>> out;
        for (game::BattlePacket* card : bank->GetPackets()) out.push_back(card->config);
        return out;
    }
    /// Counts the bank's signals.
    void Count() {
        bank->packetChoose.Connect(bank, [this](game::BattlePacket*) { ++chosen; });
        bank->packetRelease.Connect(bank, [this](game::BattlePacket*) { ++released; });
        bank->shovelPick.Connect(bank, [this](std::shared_ptr<game::ShovelConfig>) { ++shovelPicked; });
        bank->shovelRelease.Connect(bank, [this] { ++shovelReleased; });
    }
    eng::Vec2 Lawn() const { return {600, 400}; }

    int chosen = 0, released = 0, shovelPicked = 0, shovelReleased = 0;
};

TEST_F(BattleSeedBankTest, InitTakesItsPacketsThenTheAddedOnesThenTheShovel) {
    auto extra = Packet(5);
    // The null entry here and the one in the config's own list must be skipped without leaving a
    // gap or an empty card.
    battle->seedBankAddPacket = {extra, nullptr};
    auto config = std::make_shared<game::SeedBankConfig>();
    config->packets = {Load(kExp), nullptr, Load(kOnce)};
    bank->Init(config, 200, 20);
    Frame();
    EXPECT_EQ(Configs(), (std::vector<std::shared_ptr<game::PacketConfig>>{Load(kExp), Load(kOnce), extra}));
    EXPECT_EQ(bank->sunNum, 200);
    EXPECT_EQ(bank->expNum, 20);
    ASSERT_TRUE(battle->currentShovel);
    EXPECT_EQ(bank->shovelConfig, battle->currentShovel);
    auto* shovel = bank->GetNodeAs<eng::TextureRect>("ShovelSprite");
    EXPECT_EQ(shovel->GetTexturePath(), battle->currentShovel->texture);
    EXPECT_TRUE(shovel->IsVisible());
    EXPECT_EQ(bank->GetNodeAs<eng::Label>("SunLabel")->GetText(), "200");
    EXPECT_EQ(bank->GetNodeAs<eng::Label>("ExpLabel")->GetText(), "20");

    // A rebuild replaces the cards and keeps the counters.
    bank->AddSun(25);
    bank->AddExp(5);
    auto other = std::make_shared<game::SeedBankConfig>();
    other->packets = {Load(kGroup)};
    // No counts are passed this time, so the bank keeps its own: 200 + 25 sun and 20 + 5
    // experience. The added packet is appended again after the new list.
    bank->Init(other);
    Frame();
    EXPECT_EQ(Configs(), (std::vector<std::shared_ptr<game::PacketConfig>>{Load(kGroup), extra}));
    // Checks the container as well as the bank's list, since old cards left in the tree would
    // still take up room.
    EXPECT_EQ(bank->GetNodeAs<eng::Node>("PacketContainer")->GetChildCount(), 2u);
    EXPECT_EQ(bank->sunNum, 225);
    EXPECT_EQ(bank->expNum, 25);
    EXPECT_EQ(bank->GetNodeAs<eng::Label>("SunLabel")->GetText(), "225");
}

TEST_F(BattleSeedBankTest, UnlockedPacketsFollowTheListOrderAndLeaveTheSaveAlone) {
    ASSERT_TRUE(save->AddUser("Tester"));
    save->ChangeUser("Tester");
    Frames(10);  // the first write is behind it
    eng::DictPtr record = save->GetSavePacket();
    ASSERT_TRUE(record);
    // Starts from an empty record so that the keys set below alone decide what is unlocked.
    record->Clear();
    record->Set("Group", eng::Value(true));
    record->Set("Exp", eng::Value(true));
    record->Set("Locked", eng::Value(false));
    // The list puts Exp before Group while the record has them the other way round, so the result
    // shows which order wins. Locked is false in the record, Missing has no entry there, and
    // Broken is unlocked but points to a packet that cannot be loaded.
    auto list = std::make_shared<eng::Dict>();
    list->Set("Exp", eng::Value(kExp));
    list->Set("Locked", eng::Value(kOnce));
    list->Set("Missing", eng::Value(kOnce));
    list->Set("Broken", eng::Value("Resource/Packet/Data/NoSuchPacket"));
    list->Set("Group", eng::Value(kGroup));
    bank->adventurePacketDictionary = list;
    record->Set("Broken", eng::Value(true));
    // Read just before the rebuild, so that a write made by it or by the frame after it shows up
    // as a difference.
    auto before = ReadFile(SaveFile());

    auto config = std::make_shared<game::SeedBankConfig>();
    config->usePacketConfig = true;
    config->packets = {Load(kOnce)};  // ignored
    bank->Init(config, 100);
    Frame();
    EXPECT_EQ(Configs(), (std::vector<std::shared_ptr<game::PacketConfig>>{Load(kExp), Load(kGroup)}));
    // A packet the record does not know is entered as false in memory, while the file on disk
    // stays as it was.
    ASSERT_TRUE(record->Find("Missing"));
    EXPECT_EQ(*record->Find("Missing"), eng::Value(false));
    EXPECT_NE(log.find("NoSuchPacket"), std::string::npos);
    EXPECT_EQ(ReadFile(SaveFile()), before);
}

TEST_F(BattleSeedBankTest, UnlockedPacketsWithoutAProfile) {
    ASSERT_EQ(save->GetUser(), "");
    auto config = std::make_shared<game::SeedBankConfig>();
    config->usePacketConfig = true;
    // Drops earlier messages, so the count of line ends below covers the rebuild alone: one
    // message, not one per packet.
    log.clear();
    bank->Init(config, 100);
    Frame();
    EXPECT_TRUE(bank->GetPackets().empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(BattleSeedBankTest, ReleaseOrPressDropsTheHeldCardOnce) {
    auto cards = Bank({Packet(10), Packet(10)});
    Count();
    Click(cards[0]);
    ASSERT_EQ(bank->choosePacket.Get(), cards[0]);
    // Both in one frame.
    Mouse(Lawn(), eng::MouseButton::Left, true);
    Mouse(Lawn(), eng::MouseButton::Right, true);
    Frame();
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(bank->choosePacket);
    EXPECT_FALSE(cards[0]->isChoose);
    // Letting go of the buttons is also input that could drop a card; with none held the count
    // stays at 1.
    Mouse(Lawn(), eng::MouseButton::Left, false);
    Mouse(Lawn(), eng::MouseButton::Right, false);
    Frame();
    EXPECT_EQ(released, 1);
}

TEST_F(BattleSeedBankTest, TheClickThatPicksACardUpDoesNotDropIt) {
    auto cards = Bank({Packet(10)});
    Count();
    // Press and release arrive together here, so the bank sees the release in the very frame in
    // which the card was picked up.
    ClickInOneFrame(cards[0]);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(released, 0);
    EXPECT_EQ(bank->choosePacket.Get(), cards[0]);
    // One more frame shows that the drop was not merely put off.
    Frame();
    EXPECT_EQ(bank->choosePacket.Get(), cards[0]);
    Mouse(Lawn(), eng::MouseButton::Right, true);
    Frame();
    EXPECT_EQ(released, 1);
}

TEST_F(BattleSeedBankTest, ChoosingASecondCardReleasesTheFirst) {
    auto cards = Bank({Packet(10), Packet(10)});
    Count();
    // Sets up a held first card without the mouse: the bank is told directly and the card's mark
    // is set by hand. This call accounts for the first of the two chosen signals counted below.
    bank->PacketChoose(cards[0]);
    cards[0]->isChoose = true;
    cards[1]->PacketPressed();
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(cards[0]->isChoose);
    EXPECT_TRUE(cards[1]->isChoose);
    EXPECT_EQ(bank->choosePacket.Get(), cards[1]);
}

TEST_F(BattleSeedBankTest, ACardWhileTheShovelIsHeldIsRefusedAndUnmarked) {
    auto cards = Bank({Packet(10)});
    Count();
    bank->ShovelPick();
    EXPECT_EQ(shovelPicked, 1);
    EXPECT_TRUE(bank->shovelUse);
    EXPECT_FALSE(bank->GetNodeAs<eng::TextureRect>("ShovelSprite")->IsVisible());
    // The card is pressed directly, with no mouse event that could drop the shovel first. The
    // refusal must also leave the card unmarked and ready, or it would look held while the bank
    // holds none.
    cards[0]->PacketPressed();
    EXPECT_EQ(chosen, 0);
    EXPECT_FALSE(cards[0]->isChoose);
    EXPECT_FALSE(bank->choosePacket);
    EXPECT_TRUE(cards[0]->IsReady());
    Frame();  // not dropped in the frame it was picked up: this is the next one
    Mouse(Lawn(), eng::MouseButton::Left, true);
    Frame();
    EXPECT_EQ(shovelReleased, 1);
    EXPECT_FALSE(bank->shovelUse);
    EXPECT_TRUE(bank->GetNodeAs<eng::TextureRect>("ShovelSprite")->IsVisible());
}

TEST_F(BattleSeedBankTest, ShovelSlotButtonPicksTheShovelAndTheSameClickKeepsIt) {
    Bank({});
    Count();
    auto* button = bank->GetNodeAs<eng::BaseButton>("ShovelBankButton");
    ASSERT_TRUE(button);
    // Half the size is the centre in the button's own space; the transform turns it into the
    // global position that mouse events use.
    eng::Vec2 middle = button->GetGlobalTransform().Xform(button->GetSize() * 0.5);
    MoveTo(middle);
    // Both events are queued before a frame is stepped, so picking up and letting go fall into one
    // frame.
    Mouse(middle, eng::MouseButton::Left, true);
    Mouse(middle, eng::MouseButton::Left, false);
    Frame();
    EXPECT_EQ(shovelPicked, 1);
    EXPECT_TRUE(bank->shovelUse);
    Frame();
    EXPECT_TRUE(bank->shovelUse);
}

TEST_F(BattleSeedBankTest, NoShovelRecordLeavesTheSlotEmpty) {
    Count();
    // With no config the sprite is hidden, and a pick must neither send the signal nor mark the
    // shovel as in use.
    bank->ShovelInit(nullptr);
    EXPECT_FALSE(bank->GetNodeAs<eng::TextureRect>("ShovelSprite")->IsVisible());
    bank->ShovelPick();
    EXPECT_EQ(shovelPicked, 0);
    EXPECT_FALSE(bank->shovelUse);
}

TEST_F(BattleSeedBankTest, ARebuildReleasesTheHeldCard) {
    auto cards = Bank({Packet(10)});
    Count();
    Click(cards[0]);
    ASSERT_TRUE(bank->choosePacket);
    game::BattlePacket* releasedCard = nullptr;
    // A second listener next to the counter keeps the card itself. It refers to a local variable,
    // which is fine as the signal is sent inside Init below, while that variable is alive.
    bank->packetRelease.Connect(bank, [&](game::BattlePacket* p) { releasedCard = p; });
    bank->Init(std::make_shared<game::SeedBankConfig>());
    // Checked before a frame is stepped: the release belongs to Init itself, not to the later
    // removal of the old cards.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(releasedCard, cards[0]);
    EXPECT_FALSE(bank->choosePacket);
    Frame();
    EXPECT_TRUE(bank->GetPackets().empty());
}

TEST_F(BattleSeedBankTest, TheFacadeAndTheSunCollectorReachTheCounters) {
    Bank({});
    // 50 + 25 - 10 leaves 65 sun. Experience is not set here, so the 7 expected below also relies
    // on it starting at 0.
    bank->sunNum = 50;
    battle->AddSun(25);
    battle->UseSun(10);
    control->AddExp(7);
    EXPECT_EQ(battle->GetSun(), 65);
    EXPECT_EQ(battle->GetExp(), 7);
}

}  // namespace
}  // namespace gametest

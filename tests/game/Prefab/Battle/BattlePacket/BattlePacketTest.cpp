/*
 * Checks when a seed card is ready, what a click and a use do to it, and how it recharges. The
 * fixture builds a bank with a given amount of sun and experience and hands back its cards. A
 * click on a ready card picks it up and reports it through the bank's packetChoose, or runs the
 * events of a button packet; on a greyed card it plays the error sound. Use then pays from the
 * bank and starts the cool-down, which ends by time or, for a dieCold packet, when the character
 * goes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "engine/gui/ProgressBar.h"
#include "game/Resource/Battle/LevelEvent/LevelEventSetSunConfig.h"
#include "tests/game/Prefab/GUI/BattleControl/SeedBankFixture.h"

namespace gametest {
namespace {

using ITEMTYPE = game::PacketConfig::ITEMTYPE;

class BattlePacketTest : public SeedBankFixture {
protected:
    // Builds a bank holding a single card. The default 1000 sun keeps the price from being what
    // blocks a card in tests about something else.
    game::BattlePacket* One(std::shared_ptr<game::PacketConfig> packet, int sun = 1000, int exp = 0) {
        auto cards = Bank({std::move(packet)}, sun, exp);
        EXPECT_EQ(cards.size(), 1u);
        return cards.empty() ? nullptr : cards[0];
    }
    // A ready card shows the default colour on this child and a greyed one shows kNotReadyTint, so
    // the tint mirrors IsReady.
    static eng::Color Tint(const game::BattlePacket* card) {
        return card->GetNodeAs<eng::TextureRect>("CardLayoutTexture")->modulate;
    }
};

// What stops a card without time passing; each case is the card's state after its set-up and a frame.
TEST_F(BattlePacketTest, ReadinessTable) {
    struct Case {
        const char* name;
        // Changes the config before the card is made, whereas after acts on the finished card.
        std::function<void(game::PacketConfig&)> packet;
        int sun, exp;
        std::function<void(game::BattlePacket&)> after;
        bool ready;
    };
    // The price is 100 unless a case changes it, so 100 sun is enough and 99 is not. With itemCost
    // off the card still needs the sun, although using it takes none. The group limit blocks a
    // card with no plants on the field when it is switched on but its number is left at -1.
    const Case cases[] = {
        {"sun exactly the price", [](auto&) {}, 100, 0, nullptr, true},
        {"one sun short", [](auto&) {}, 99, 0, nullptr, false},
        {"no price is ever greyed", [](auto& p) { p.itemNum = 0; }, 0, 0, nullptr, true},
        {"experience price, enough sun only", [](auto& p) { p.itemType = ITEMTYPE::EXP; }, 1000, 99, nullptr, false},
        {"experience price, enough experience", [](auto& p) { p.itemType = ITEMTYPE::EXP; }, 0, 100, nullptr, true},
        {"free of cost, still unaffordable", [](auto& p) { p.itemCost = false; }, 99, 0, nullptr, false},
        {"starting cool-down", [](auto& p) { p.coldTimeInit = 2.0; }, 1000, 0, nullptr, false},
        {"held", [](auto&) {}, 1000, 0, [](game::BattlePacket& c) { c.isChoose = true; }, false},
        {"once used", [](auto& p) { p.onceUse = true; }, 1000, 0, [](game::BattlePacket& c) { c.Use(); }, false},
        {"group limit left at -1", [](auto& p) { p.limitPacketGroupNumUse = true; }, 1000, 0, nullptr, false},
        {"group limit off", [](auto& p) { p.limitPacketGroupNum = -1; }, 1000, 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto packet = Packet(100);
        c.packet(*packet);
        game::BattlePacket* card = One(packet, c.sun, c.exp);
        ASSERT_TRUE(card) << log;
        // Calling an empty std::function throws, so cases without a later step must skip this.
        if (c.after) c.after(*card);
        Frame();
        EXPECT_EQ(card->IsReady(), c.ready);
        EXPECT_EQ(Tint(card), c.ready ? eng::Color{} : game::BattlePacket::kNotReadyTint);
    }
}

TEST_F(BattlePacketTest, ClickOnAGreyedCardPlaysTheErrorAndChangesNothing) {
    game::BattlePacket* card = One(Packet(100), 99);
    int chosen = 0;
    bank->packetChoose.Connect(bank, [&](game::BattlePacket*) { ++chosen; });
    Click(card);
    EXPECT_EQ(Playing(error), 1);
    EXPECT_EQ(Playing(pickUp), 0);
    EXPECT_FALSE(card->isChoose);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(bank->sunNum, 99);
}

TEST_F(BattlePacketTest, ClickOnAReadyCardPicksItUp) {
    game::BattlePacket* card = One(Packet(100), 100);
    game::BattlePacket* chosen = nullptr;
    bank->packetChoose.Connect(bank, [&](game::BattlePacket* p) { chosen = p; });
    Click(card);
    EXPECT_EQ(Playing(pickUp), 1);
    EXPECT_TRUE(card->isChoose);
    EXPECT_EQ(chosen, card);
    // The signal, the card's own flag and the bank's reference all have to name the same card
    // after one click.
    EXPECT_EQ(bank->choosePacket.Get(), card);
    EXPECT_EQ(bank->sunNum, 100);  // picking up pays nothing
}

TEST_F(BattlePacketTest, UsePaysInItsCurrencyAndCoolsDown) {
    for (ITEMTYPE type : {ITEMTYPE::SUN, ITEMTYPE::EXP}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto packet = Packet(30, 2.0);
        packet->itemType = type;
        game::BattlePacket* card = One(packet, 100, 100);
        // Set by hand in place of a click, so that the check after Use shows the flag being
        // cleared.
        card->isChoose = true;
        card->Use();
        EXPECT_FALSE(card->isChoose);
        EXPECT_TRUE(card->used);
        // Both currencies start at 100 and the price is 30, so the one the card uses drops to 70
        // and the other must stay at 100.
        EXPECT_EQ(bank->sunNum, type == ITEMTYPE::SUN ? 70 : 100);
        EXPECT_EQ(bank->expNum, type == ITEMTYPE::EXP ? 70 : 100);
        Frame();
        EXPECT_FALSE(card->IsReady());
        auto* bar = card->GetNodeAs<eng::ProgressBar>("ColdDownProgressBar");
        EXPECT_TRUE(bar->IsVisible());
        EXPECT_DOUBLE_EQ(bar->maxValue, 2.0);
        // One frame has already run off the 2 s cool-down, hence the tolerance of a sixtieth of a
        // second.
        EXPECT_NEAR(bar->GetValue(), 2.0, 1.0 / 60 + 1e-9);
        // Together with the frame above this runs just past the 2 s, so the card is ready and the
        // bar hidden again.
        Seconds(2.0);
        EXPECT_TRUE(card->IsReady());
        EXPECT_FALSE(bar->IsVisible());
    }
}

TEST_F(BattlePacketTest, UseWithoutCostOrCoolDown) {
    auto packet = Packet(30, 0.0);
    packet->itemCost = false;
    game::BattlePacket* card = One(packet, 100);
    card->Use();
    Frame();
    EXPECT_EQ(bank->sunNum, 100);
    EXPECT_TRUE(card->IsReady());  // a cool-down of 0 starts no timer
    packet->coldTime = -1.0;
    card->Use();
    Frame();
    EXPECT_TRUE(card->IsReady());  // nor does a negative one
}

TEST_F(BattlePacketTest, ButtonPacketRunsItsEventsForFreeAndIsReadyAgainAtOnce) {
    auto packet = Packet(50, 5.0);
    packet->isButton = true;
    auto addSun = std::make_shared<game::LevelEventSetSunConfig>();
    addSun->method = game::LevelEventSetSunConfig::METHOD::ADD;
    addSun->num = 25;
    // The null entry checks that a gap in the event list is passed over without harm to the event
    // before it.
    packet->buttonEvent = {addSun, nullptr};
    game::BattlePacket* card = One(packet, 50);
    int chosen = 0;
    bank->packetChoose.Connect(bank, [&](game::BattlePacket*) { ++chosen; });
    Click(card);
    Click(card);
    // Two clicks add 25 each: 50 + 25 + 25 = 100. Had the price of 50 been taken, the sum would be
    // lower.
    EXPECT_EQ(bank->sunNum, 100);
    EXPECT_EQ(Playing(pickUp), 2);
    EXPECT_EQ(chosen, 0);
    EXPECT_FALSE(card->isChoose || card->used);
    // The packet has a cool-down of 5 s, yet no time passes here, so a button click must not have
    // started it.
    EXPECT_TRUE(card->IsReady());
}

TEST_F(BattlePacketTest, OnceUseWaitsForDieColdOrNeverRecharges) {
    auto once = Packet(10, 1.0);
    once->onceUse = true;
    auto onceDie = Packet(10, 1.0);
    onceDie->onceUse = true;
    onceDie->dieCold = true;
    // Both cards are used once with the same plant, so the one difference between them is dieCold.
    auto cards = Bank({once, onceDie});
    game::BattlePlant* plant = Plant();
    Frame();
    cards[0]->Use(plant);
    cards[1]->Use(plant);
    // Three times the cool-down of 1 s, which shows that time alone brings neither card back.
    Seconds(3.0);
    EXPECT_FALSE(cards[0]->IsReady());
    EXPECT_FALSE(cards[1]->IsReady());
    plant->Destroy();
    Frame();  // destroyed, still in place until the frame's end
    Frame();
    EXPECT_FALSE(cards[0]->IsReady());
    EXPECT_TRUE(cards[1]->IsReady());
    // Losing the plant also clears the used mark, which is what lets the once-only card be played
    // again.
    EXPECT_FALSE(cards[1]->used);
}

TEST_F(BattlePacketTest, DieColdStopsTheCoolDownWhenItsCharacterGoes) {
    auto packet = Packet(10, 30.0);
    packet->dieCold = true;
    packet->coldTimeInit = 10.0;
    game::BattlePacket* card = One(packet);
    // Before any use there is no character: the starting cool-down stops on the first frame.
    EXPECT_TRUE(card->IsReady());
    game::BattlePlant* plant = Plant();
    Frame();
    card->Use(plant);
    Seconds(1.0);
    EXPECT_TRUE(card->IsColdDown());
    plant->QueueFree();
    // About 29 of the 30 seconds are still left, so the cool-down can end here only because the
    // plant has gone.
    Frames(2);
    EXPECT_FALSE(card->IsColdDown());
    EXPECT_TRUE(card->IsReady());
}

TEST_F(BattlePacketTest, GroupLimitGreysAtTheThirdAndTellsThePlayer) {
    auto packet = Packet(10);
    packet->limitPacketGroupNumUse = true;
    packet->limitPacketGroupNum = 3;
    packet->packetGroupName = "PeaGroup";
    game::BattlePacket* card = One(packet);
    std::vector<game::BattlePlant*> plants;
    for (int i = 0; i < 2; ++i) plants.push_back(Plant("PeaGroup"));
    // A plant of another group must not count: the field holds three plants now, but two of
    // PeaGroup, which is below the limit of 3.
    Plant("OtherGroup");
    Frame();
    EXPECT_TRUE(card->IsReady());
    plants.push_back(Plant("PeaGroup"));
    Frame();
    EXPECT_FALSE(card->IsReady());
    EXPECT_EQ(Tint(card), game::BattlePacket::kNotReadyTint);
    Click(card);
    EXPECT_EQ(Playing(error), 1);
    EXPECT_FALSE(card->isChoose);
    // The message says that at most three of this plant can be planted, matching the limit set
    // above.
    EXPECT_EQ(broadCast->GetLabelText(), "这种植物最多只能种三棵！");
    // Back to two of the group, so the card recovers without a new use or click.
    plants[0]->Destroy();
    Frames(2);
    EXPECT_TRUE(card->IsReady());
}

TEST_F(BattlePacketTest, GroupLimitBroadcastsEvenWhenAnotherConditionFails) {
    auto packet = Packet(10);
    packet->limitPacketGroupNumUse = true;
    packet->limitPacketGroupNum = 1;
    packet->packetGroupName = "PeaGroup";
    game::BattlePacket* card = One(packet, 0);  // also unaffordable
    Plant("PeaGroup");
    Frame();
    // Calls the handler directly. The card has neither enough sun nor room in its group, and the
    // missing sun must not keep the group message from being shown.
    card->PacketPressed();
    Frame();
    EXPECT_FALSE(broadCast->GetLabelText().empty());
}

TEST_F(BattlePacketTest, InitShowsThePacket) {
    auto packet = Packet(75);
    packet->characterTexture = "Assets/Texture/Character/Plant/PeaShooterSingle/PeaShooterSingleCard.png";
    packet->characterFlip = true;
    packet->itemType = ITEMTYPE::EXP;
    // The bank has no experience, so this card cannot be afforded; its picture, price and currency
    // must be filled in all the same.
    game::BattlePacket* card = One(packet);
    EXPECT_EQ(card->GetNodeAs<eng::Label>("ItemLabel")->GetText(), "75");
    auto* picture = card->GetNodeAs<eng::TextureRect>("CharacterTexture");
    EXPECT_EQ(picture->GetTexturePath(), packet->characterTexture);
    EXPECT_TRUE(picture->flipH);
    EXPECT_EQ(card->itemNum, 75);
    EXPECT_EQ(card->itemType, ITEMTYPE::EXP);
    EXPECT_EQ(card->seedBank.Get(), bank);
}

}  // namespace
}  // namespace gametest

/*
 * Checks the information display a character carries: when it is visible, what its bars and labels
 * say, and that it stays readable when its owner is mirrored. The tests change the global debug
 * switch, the component's hpShow flag or the character's hit points and armour, then step a frame,
 * since the display is refreshed as the tree runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Core/Global.h"
#include "game/Script/Component/ShowInformationConponent.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

class InformationTest : public ComponentField {
protected:
    void SetUp() override {
        ComponentField::SetUp();
        // Added after the base SetUp because that is where the tree comes from. The tree owns the
        // service and the fixture keeps a plain pointer to it.
        global = tree->AddService(std::make_unique<game::Global>());
    }
    /// A component with its three bars and labels, as a character scene carries it.
    game::ShowInformationConponent* Information(game::BattleCharacter* owner) {
        auto made = std::make_unique<game::ShowInformationConponent>();
        // The names are what Bar() and Text() search for: "Hp" gives a bar "HpProgressBar" with a
        // child "HpLabel". All are in place before the component joins its owner, which then owns
        // it.
        for (const char* name : {"Hp", "ArmorHp", "FrontArmorHp"}) {
            auto* bar = made->Make<eng::ProgressBar>(std::string(name) + "ProgressBar");
            bar->Make<eng::Label>(std::string(name) + "Label");
        }
        return owner->AddChild(std::move(made));
    }
    eng::ProgressBar* Bar(game::ShowInformationConponent* info, const std::string& name) {
        return dynamic_cast<eng::ProgressBar*>(info->FindChild(name + "ProgressBar"));
    }
    std::string Text(game::ShowInformationConponent* info, const std::string& name) {
        auto* label = dynamic_cast<eng::Label*>(info->FindChild(name + "Label"));
        // A missing label gives "?", so a comparison fails with a readable message instead of a
        // null access.
        return label ? label->GetText() : "?";
    }
    game::Global* global = nullptr;
};

TEST_F(InformationTest, HiddenWhileTheDebugSwitchIsOffWhateverHpShowSays) {
    game::BattleZombie* z = Zombie();
    game::ShowInformationConponent* info = Information(z);
    info->hpShow = true;
    Frames(2);
    EXPECT_FALSE(info->IsVisible());
    global->debugShowInformation = true;
    Frames(1);
    EXPECT_TRUE(info->IsVisible());
    // The two flags work at different levels: the debug switch governs the whole component, hpShow
    // the bars inside it.
    info->hpShow = false;
    Frames(1);
    EXPECT_FALSE(Bar(info, "Hp")->IsVisible());
    EXPECT_FALSE(Bar(info, "ArmorHp")->IsVisible());
    EXPECT_FALSE(Bar(info, "FrontArmorHp")->IsVisible());
}

TEST_F(InformationTest, BarsShowHitPointsRoundedDownAndTheLastPieceOfEachKind) {
    global->debugShowInformation = true;
    game::BattleZombie* z = Zombie();  // a cone (body armour) of 370 over 270
    game::ShowInformationConponent* info = Information(z);
    info->hpShow = true;
    Frames(1);
    // The label drops the fraction, 199.9 becoming "199", while the bar keeps the exact value.
    z->instance->hp = 199.9;
    auto second = std::make_shared<game::ArmorInstance>();
    second->hp = second->hpMax = 50.5;
    z->instance->armorList.push_back(second);
    Frames(1);
    EXPECT_EQ(Text(info, "Hp"), "199/270");
    EXPECT_DOUBLE_EQ(Bar(info, "Hp")->maxValue, 270.0);
    EXPECT_DOUBLE_EQ(Bar(info, "Hp")->GetValue(), 199.9);
    // The new piece still has its default type and counts as body armour. Being later in the list
    // it hides the cone's 370, and its 50.5 reads as "50/50".
    EXPECT_EQ(Text(info, "ArmorHp"), "50/50");
    EXPECT_FALSE(Bar(info, "FrontArmorHp")->IsVisible());
    second->type = game::ArmorConfig::ARMORTYPE::FRONT;
    Frames(1);
    // Once the second piece is front armour, the cone is again the last body piece, and the front
    // bar appears for the other.
    EXPECT_EQ(Text(info, "ArmorHp"), "370/370");
    EXPECT_TRUE(Bar(info, "FrontArmorHp")->IsVisible());
    EXPECT_EQ(Text(info, "FrontArmorHp"), "50/50");
    EXPECT_EQ(Bar(info, "Hp")->mouseFilter, eng::MouseFilter::Ignore);
}

TEST_F(InformationTest, TextIsNeverMirrored) {
    global->debugShowInformation = true;
    game::BattleZombie* z = Zombie();
    game::ShowInformationConponent* info = Information(z);
    z->scale.x = -1.0;
    info->rotation = 0.5;
    Frames(1);
    // A mirrored owner would make this determinant negative; a positive one means the component
    // has undone the flip. Its own rotation of 0.5 is reset as well.
    EXPECT_GT(info->GetGlobalTransform().Determinant(), 0.0);
    EXPECT_EQ(info->rotation, 0.0);
}

}  // namespace
}  // namespace gametest

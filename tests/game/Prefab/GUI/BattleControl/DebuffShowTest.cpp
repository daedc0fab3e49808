/*
 * Fills the battle manager with a difficulty and debuffs, then puts the debuff display on the
 * screen and checks what it shows. The values have to be set before the display is created, as it
 * takes them over when it becomes ready. The zombie hit point scale is the exception: it is read
 * about a second later, so it may be set afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/GUI/BattleControl/DebuffShow/DebuffShow.h"
#include "tests/game/Prefab/GUI/DialogFixture.h"

namespace {

constexpr const char* kScene = "Prefab/GUI/BattleControl/DebuffShow/DebuffShow";
// Listed in display order: the debuff at index i of the battle's list appears in the item at index
// i.
constexpr const char* kItems[] = {"DebuffShowItemContainer/DebuffShowItem",
                                  "DebuffShowItemContainer/DebuffShowItem2",
                                  "DebuffShowItemContainer/DebuffShowItem3"};

class DebuffShowTest : public gametest::DialogFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the tree is used right after it.
        DialogFixture::SetUp();
        tree->SetPaused(false);
        battle = game::BattleManager::Find(tree.get());
    }
    game::DebuffShow* Show() {
        auto made = game::MakeFromScene<game::DebuffShow>(kScene);
        EXPECT_TRUE(made);
        return made ? Screen()->AddChild(std::move(made)) : nullptr;
    }
    // Reads the node's own flag, not whether its parents are visible. A wrong path fails the test
    // by itself, so an expected false cannot pass merely because the node was not found.
    bool Visible(game::DebuffShow* show, const char* path) {
        auto* c = show->GetNodeAs<eng::CanvasItem>(path);
        EXPECT_TRUE(c) << path;
        return c && c->visible;
    }
    static std::shared_ptr<game::LevelDebuffConfig> Debuff(const char* name, const char* texture) {
        auto d = std::make_shared<game::LevelDebuffConfig>();
        d->debuffName = name;
        d->texture = texture;
        return d;
    }
    game::BattleManager* battle = nullptr;
};

TEST_F(DebuffShowTest, ShowsTheDifficultyTheDebuffsAndLaterTheHitPointScale) {
    // Difficulty counts from 1, so 2 shows the second label and takes the texture at index 1.
    battle->battleDifficult = 2;
    // Two debuffs for three items, so the last item must stay hidden.
    battle->debuff = {Debuff("Fast", "Assets/Texture/Battle/Debuff/DebuffZombieFast.png"),
                      Debuff("Tough", "Assets/Texture/Battle/Debuff/DebuffZombieHpUp.png")};
    game::DebuffShow* show = Show();
    ASSERT_TRUE(show);
    EXPECT_TRUE(Visible(show, kItems[0]));
    EXPECT_TRUE(Visible(show, kItems[1]));
    EXPECT_FALSE(Visible(show, kItems[2]));
    EXPECT_EQ(show->GetNodeAs<eng::Label>(std::string(kItems[1]) + "/DebuffLabel")->GetText(), "Tough");
    EXPECT_EQ(show->GetNodeAs<eng::TextureRect>(kItems[0])->GetTexturePath(),
              "Assets/Texture/Battle/Debuff/DebuffZombieFast.png");
    EXPECT_FALSE(Visible(show, "Difficult1Label"));
    EXPECT_TRUE(Visible(show, "Difficult2Label"));
    EXPECT_FALSE(Visible(show, "Difficult3Label"));
    ASSERT_EQ(show->difficult.size(), 3u);
    EXPECT_EQ(show->GetNodeAs<eng::TextureRect>("DifficultItem")->GetTexturePath(), show->difficult[1]);

    // The level's events set the scale after the display is ready; it is read a second later.
    battle->zombieHpScale = 1.5;
    auto* label = show->GetNodeAs<eng::Label>("ZombieHpLabel");
    // 30 frames stop short of the delay and 70 in all go past it. The scale of 1.5 then appears as
    // 150%.
    Frames(30);
    EXPECT_EQ(label->GetText(), "");
    Frames(40);
    EXPECT_EQ(label->GetText(), "当前僵尸\n血量倍率\n150%");
}

TEST_F(DebuffShowTest, NoDebuffLeavesEveryItemHidden) {
    // Cleared explicitly, so the result does not depend on what the battle manager held before.
    battle->debuff.clear();
    battle->battleDifficult = 1;
    game::DebuffShow* show = Show();
    ASSERT_TRUE(show);
    for (const char* item : kItems) EXPECT_FALSE(Visible(show, item)) << item;
    EXPECT_TRUE(Visible(show, "Difficult1Label"));
}

}  // namespace

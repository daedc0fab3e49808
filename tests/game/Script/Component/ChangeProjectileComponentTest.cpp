/*
 * Checks how a torch plant's component swaps the config of a shot that touches it. Shots either
 * fly through torches in real frames or are handed to ChangeBullet directly, which leaves out
 * flight and timing. The entries on the component pair a projectile name with a replacement, and
 * the shot's own changeNodeList remembers which components have already acted on it, so both sides
 * are asserted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Resource/Projectile/ProjectileRandomizer.h"
#include "game/Resource/Projectile/ProjectileSingle.h"
#include "game/Script/Component/ChangeProjectileComponent.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

using game::BattleProjectile;
using CAMP = game::BattleCharacter::CAMP;

class ChangeTest : public ComponentField {
protected:
    static constexpr const char* kPea = "Resource/Projectile/Data/Pea";
    static constexpr const char* kSnowPea = "Resource/Projectile/Data/SnowPea";

    // Returns the component rather than its plant, and null when the spawn or the lookup fails, so
    // callers assert on it before use.
    game::ChangeProjectileComponent* Torch(double x, int lane) {
        game::BattlePlant* p = Spawn<game::BattlePlant>("TestTorch", {x, Foot(lane)}, {2, double(lane)});
        return p ? dynamic_cast<game::ChangeProjectileComponent*>(
                       p->GetNodeOrNull("%ChangeProjectileComponent"))
                 : nullptr;
    }
    static std::shared_ptr<game::ChangeProjectileConfig> Entry(const char* name,
                                                               std::shared_ptr<game::ProjectileConfig> to) {
        auto entry = std::make_shared<game::ChangeProjectileConfig>();
        entry->projectileName = name;
        entry->projectileConfig = std::move(to);
        return entry;
    }
    static std::shared_ptr<game::ProjectileSingle> Single(const char* path) {
        auto single = std::make_shared<game::ProjectileSingle>();
        single->projectile = eng::ResourceLoader::Load<game::ProjectileSingleConfig>(path);
        return single;
    }
    BattleProjectile* Pea(int lane, CAMP camp = CAMP::PLANT, bool everyLine = false) {
        ShotSetup s;
        s.pos = {300, Foot(lane) - 40};
        s.lane = lane;
        s.camp = camp;
        s.fireEveryLine = everyLine;
        return Shoot(eng::ResourceLoader::Load<game::ProjectileSingleConfig>(kPea), s);
    }
};

TEST_F(ChangeTest, PassingPeasBecomeSnowPeasOncePerComponent) {
    // The second torch turns snow peas back into peas, so a pea through both is changed twice.
    game::ChangeProjectileComponent* a = Torch(450, 1);
    game::ChangeProjectileComponent* b = Torch(600, 1);
    ASSERT_TRUE(a && b) << log;
    // Replaces the entries that came with the scene, for this torch only; the first keeps its own,
    // which turn peas into snow peas.
    b->projectileConfig = {Entry("SnowPea", Single(kPea))};
    BattleProjectile* shot = Pea(1);
    Seconds(0.6);
    EXPECT_EQ(shot->config->name, "SnowPea");
    EXPECT_EQ(shot->changeNodeList.size(), 1u);
    Seconds(0.6);
    EXPECT_EQ(shot->config->name, "Pea");
    EXPECT_EQ(shot->changeNodeList.size(), 2u);
    // The same component again changes nothing.
    a->ChangeBullet(shot->GetHitArea());
    // By now the shot is a pea again and matches the first torch's entry, so only its record in
    // changeNodeList prevents a third change.
    EXPECT_EQ(shot->config->name, "Pea");
}

TEST_F(ChangeTest, OnlyFriendlyShotsOfTheNamedKindInItsLaneAreChanged) {
    struct Case {
        const char* name;
        int lane;
        CAMP camp;
        bool everyLine;
        const char* config;
        bool changed;
    };
    // Each row departs from the matching one in a single respect, except the last, which keeps the
    // wrong lane and adds fireEveryLine to show that it lifts the lane rule.
    const Case cases[] = {
        {"match", 1, CAMP::PLANT, false, kPea, true},
        {"other name", 1, CAMP::PLANT, false, "Resource/Projectile/Data/Spike", false},
        {"other camp", 1, CAMP::ZOMBIE, false, kPea, false},
        {"other lane", 2, CAMP::PLANT, false, kPea, false},
        {"other lane, every line", 2, CAMP::PLANT, true, kPea, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        game::ChangeProjectileComponent* torch = Torch(450, 1);
        ASSERT_TRUE(torch) << log;
        ShotSetup s;
        s.pos = {300, Foot(c.lane) - 40};
        s.lane = c.lane;
        s.camp = c.camp;
        s.fireEveryLine = c.everyLine;
        auto before = eng::ResourceLoader::Load<game::ProjectileSingleConfig>(c.config);
        BattleProjectile* shot = Shoot(before, s);
        torch->ChangeBullet(shot->GetHitArea());
        // The shot was fired with this very config object, so a differing pointer means it was
        // swapped.
        EXPECT_EQ(shot->config != before, c.changed);
        EXPECT_EQ(shot->changeNodeList.size(), c.changed ? 1u : 0u);
    }
}

TEST_F(ChangeTest, AnEntryYieldingNothingLeavesTheShotFreeToBeChangedLater) {
    game::ChangeProjectileComponent* torch = Torch(450, 1);
    ASSERT_TRUE(torch) << log;
    // Both entries match a pea. The randomizer in the first has nothing to pick from, so it yields
    // no config.
    torch->projectileConfig = {Entry("Pea", std::make_shared<game::ProjectileRandomizer>()),
                               Entry("Pea", Single(kSnowPea))};
    BattleProjectile* shot = Pea(1);
    torch->ChangeBullet(shot->GetHitArea());
    EXPECT_EQ(shot->config->name, "Pea");  // only the first matching entry acts
    EXPECT_TRUE(shot->changeNodeList.empty());
    torch->projectileConfig.erase(torch->projectileConfig.begin());
    torch->ChangeBullet(shot->GetHitArea());
    // This works only because the failed attempt left no record; had it been recorded, the same
    // torch would be refused here.
    EXPECT_EQ(shot->config->name, "SnowPea");
}

}  // namespace
}  // namespace gametest

/*
 * Plays out what becomes of zombies burnt to ash and of zombies hung from a carrier, by stepping
 * the field and reading states at chosen moments. An ash runs two animations, lies for a while and
 * returns to the pool, from which the same node can be taken again. A carrier brings its zombie's
 * height down to zero, lets go and rises until it is freed. Objects that free themselves are
 * watched through weak references, since a raw pointer would dangle by the time of the check.
 */
#include "engine/anim/TrackEntry.h"
#include "game/Prefab/Character/Zombie/Normal/ZombieAsh/ZombieAsh.h"
#include "game/Prefab/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie.h"
#include "tests/game/Prefab/Character/Zombie/Normal/ZombieFieldFixture.h"

namespace gametest {
namespace {

class ZombieSupportTest : public ZombieField {
protected:
    static constexpr const char* kAsh = "Prefab/Character/Zombie/Normal/ZombieAsh/ZombieAsh";
    static constexpr const char* kCarrier = "Prefab/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie";

    // Looks at direct children only, in child order, so an ash that has gone back to the pool's
    // sleep node is no longer listed.
    std::vector<game::ZombieAsh*> Ashes() const {
        std::vector<game::ZombieAsh*> out;
        for (auto& child : field->Children())
            if (auto* ash = dynamic_cast<game::ZombieAsh*>(child.get())) out.push_back(ash);
        return out;
    }

    /// A carrier as the level control sets one up: under the field, 1 px above the cell, its zombie
    /// given the cell and a height of 600.
    game::ZombieBungiPutZombie* Carrier(game::BattleCharacter* target, eng::Vec2 cellPos) {
        auto scene = eng::ResourceLoader::LoadScene(kCarrier);
        EXPECT_TRUE(scene) << log;
        // A failed EXPECT does not end the function, so the missing scene has to be caught here
        // before it is dereferenced.
        if (!scene) return nullptr;
        auto made = scene->InstantiateAs<game::ZombieBungiPutZombie>();
        made->position = cellPos - eng::Vec2{0.0, 1.0};
        auto* carrier = field->AddChild(std::move(made));
        carrier->targe = target;
        // The target may be null, which gives a carrier that hangs empty.
        if (target) {
            target->SetGridPos({5, 2});
            target->z = 600.0;
        }
        return carrier;
    }
};

TEST_F(ZombieSupportTest, BurntZombieLeavesAshThatCrumblesAndGoesBackToItsPool) {
    game::ZombieNormal* z = Normal(kNormal, 600.0);
    ASSERT_TRUE(z);
    Frames(1);
    eng::Weak<game::ZombieNormal> weak = z;
    z->AshDestroy();
    Frames(1);
    EXPECT_FALSE(weak.Get());
    auto ashes = Ashes();
    ASSERT_EQ(ashes.size(), 1u);
    game::ZombieAsh* ash = ashes[0];
    eng::SkeletonSprite* sprite = ash->GetAshSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetCurrent()->GetAnimationName(), "Blink");
    double speed = sprite->GetTimeScale();
    EXPECT_GE(speed, 0.8);
    EXPECT_LE(speed, 1.2);
    // "Blink" then "Ash" (1.6 s of animation), then 2 s lying.
    double crumble = 1.6 / speed;
    Seconds(crumble - 0.1);
    EXPECT_FALSE(ash->IsLingering());
    Seconds(0.2);
    EXPECT_TRUE(ash->IsLingering());
    EXPECT_EQ(sprite->GetCurrent()->GetAnimationName(), "Ash");
    // This reaches about 1.9 s of lying, just short of the 2 s; the next 0.3 s goes past it.
    Seconds(1.8);
    EXPECT_EQ(ash->GetParent(), field);
    Seconds(0.3);
    EXPECT_EQ(ash->GetParent(), Pools()->GetSleepNode());

    // Taken again, it starts over.
    auto* again = Pools()->PoolPop(eng::ResourceLoader::LoadScene(kAsh), field);
    // The pool hands back the same node, so the sprite pointer taken earlier is still the right
    // one to check.
    EXPECT_EQ(again, ash);
    ash->Init();
    EXPECT_EQ(sprite->GetCurrent()->GetAnimationName(), "Blink");
    EXPECT_FALSE(ash->IsLingering());
    EXPECT_EQ(log, "");
}

TEST_F(ZombieSupportTest, AshOfACharmedZombieIsMirroredAndTwoCrumbleAtTheirOwnSpeeds) {
    game::ZombieNormal* a = Normal(kNormal, 500.0);
    game::ZombieNormal* b = Normal(kNormal, 700.0);
    ASSERT_TRUE(a && b);
    Frames(1);
    a->Charm();
    a->AshDestroy();
    b->AshDestroy();
    // Children are listed in the order they were added, so the first ash belongs to the charmed
    // zombie, which was burnt first.
    auto ashes = Ashes();
    ASSERT_EQ(ashes.size(), 2u);
    EXPECT_LT(ashes[0]->scale.x, 0.0);
    EXPECT_GT(ashes[1]->scale.x, 0.0);
    EXPECT_NE(ashes[0]->GetAshSprite()->GetTimeScale(), ashes[1]->GetAshSprite()->GetTimeScale());
}

TEST_F(ZombieSupportTest, CarrierLowersItsZombieIntoTheCellAndRisesAway) {
    eng::Vec2 cell{696.0, 80.0 + 95.0 * 2 + 70.0};
    game::ZombieNormal* z = Normal(kNormal, 1100.0, 2);
    ASSERT_TRUE(z);
    game::ZombieBungiPutZombie* carrier = Carrier(z, cell);
    eng::Weak<game::ZombieBungiPutZombie> weak = carrier;
    Seconds(0.4);
    // Held in the cell (walking does not carry it off) and drawn as high as the carrier hangs.
    EXPECT_EQ(z->GetGlobalPosition(), cell);
    EXPECT_GT(z->z, 100.0);
    EXPECT_LT(z->z, 500.0);
    // Held in the frame step; the carrier's tween moves on after it, by one frame's way.
    double frameWay = 600.0 / 0.75 / 60.0 + 1e-6;
    EXPECT_NEAR(z->z, carrier->z, frameWay);
    EXPECT_NEAR(carrier->GetPosNode()->GetGlobalPosition().y, carrier->GetGlobalPosition().y - z->z, 1e-9);
    EXPECT_EQ(z->gridPos, (eng::Vec2{5, 2}));
    // At 0.8 s the 0.75 s descent is over, so the zombie stands on the ground and the carrier has
    // dropped its reference.
    Seconds(0.4);
    EXPECT_DOUBLE_EQ(z->z, 0.0);
    EXPECT_FALSE(carrier->targe.Get());
    Seconds(2.0);
    EXPECT_LT(z->position.x, cell.x) << "walks on from the cell";
    EXPECT_DOUBLE_EQ(z->z, 0.0);
    EXPECT_FALSE(weak.Get()) << "freed once it has risen";
}

TEST_F(ZombieSupportTest, CarrierWithoutItsZombieStillGoesDownAndUp) {
    eng::Vec2 cell{696.0, 345.0};
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "zombie killed while it hangs" : "no zombie at all");
        Fresh();
        game::ZombieNormal* z = killed ? Normal(kNormal, 1100.0, 2) : nullptr;
        game::ZombieBungiPutZombie* carrier = Carrier(z, cell);
        ASSERT_TRUE(carrier);
        eng::Weak<game::ZombieBungiPutZombie> weak = carrier;
        Seconds(0.3);
        if (z) z->Destroy();
        Seconds(0.2);
        EXPECT_FALSE(carrier->targe.Get());
        double low = carrier->z;
        EXPECT_LT(low, 600.0);
        // One second in, the descent has ended, so a height above zero means the carrier is
        // already on its way up.
        Seconds(0.5);
        EXPECT_GT(carrier->z, 0.0);
        Seconds(0.8);
        EXPECT_FALSE(weak.Get());
        EXPECT_EQ(log, "");
    }
}

}  // namespace
}  // namespace gametest

#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonSprite.h"
#include "engine/statechart/StateChart.h"
#include "game/Script/Component/DpsEatComponent.h"
#include "game/Script/Component/FireConponent.h"
#include "game/Script/Component/GroundMoveComponent.h"
#include "tests/game/Prefab/Projectile/BattleProjectile/ProjectileFieldFixture.h"

namespace gametest {

/// A shooter whose behaviour fires at once when its fire component says a shot is due.
class TestShooter : public game::BattlePlant {
    ENG_CLASS(TestShooter, game::BattlePlant)
public:
    int fireReadyCount = 0;
    game::FireConponent* Fire() const { return FindUniqueAs<game::FireConponent>("FireConponent"); }
    void FireReady();

private:
    template <typename T>
    T* FindUniqueAs(const char* name) const {
        return dynamic_cast<T*>(GetNodeOrNull(std::string("%") + name));
    }
};

/// A walker that walks by root motion and bites what its mouth meets, driven by its Walk/Eat chart.
class TestWalker : public game::BattleZombie {
    ENG_CLASS(TestWalker, game::BattleZombie)
public:
    eng::SkeletonSprite* Sprite() const;
    game::GroundMoveComponent* Ground() const;
    game::DpsEatComponent* Mouth() const;
    eng::StateChart* Chart() const;
    eng::Area2D* MouthArea() const;

    void WalkEntered();
    void WalkProcessing(double delta);
    void WalkExited();
    void EatEntered();
    void EatProcessing(double delta);
    void EatExited();

    void Process(double delta) override;
};

/// The headless field with the component test characters.
class ComponentField : public ProjectileField {
protected:
    /// A new field, for a table of cases that each need their own.
    void Fresh() {
        TearDown();
        SetUp();
    }
    /// The lane's foot line, where characters stand.
    static double Foot(int lane) { return 80.0 + 95.0 * lane + 70.0; }

    TestShooter* Shooter(eng::Vec2 pos, int lane) {
        return Spawn<TestShooter>("TestShooter", pos, {1, static_cast<double>(lane)});
    }
    TestWalker* Walker(eng::Vec2 pos, int lane) {
        return Spawn<TestWalker>("TestWalker", pos, {-1, static_cast<double>(lane)});
    }
    /// A plant with a hit area, named its cell's first to be eaten.
    game::BattlePlant* Prey(eng::Vec2 pos, eng::Vec2 cell) {
        game::BattlePlant* p = Plant(pos, cell);
        Body(p);
        NameEatFirst(p);
        return p;
    }
    /// Seats the character in its cell, which then names it first to be eaten.
    void NameEatFirst(game::BattleCharacter* c) {
        control->Cell(static_cast<int>(c->gridPos.x), static_cast<int>(c->gridPos.y))->character = c;
    }
};

}  // namespace gametest

/*
 * Registers the two test characters and their handler methods by name, and implements them. The
 * shooter answers a ready signal by counting it and firing. The walker switches between walking
 * and eating: its state handlers turn the matching component on and off, choose the animation and
 * send the chart the event for the next change.
 */
#include "engine/core/ClassDB.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {

ENG_REGISTER(gametest::TestShooter, "TestShooter") {
    ENG_METHOD(FireReady);
}

ENG_REGISTER(gametest::TestWalker, "TestWalker") {
    ENG_METHOD(WalkEntered);
    ENG_METHOD(WalkProcessing);
    ENG_METHOD(WalkExited);
    ENG_METHOD(EatEntered);
    ENG_METHOD(EatProcessing);
    ENG_METHOD(EatExited);
}

void TestShooter::FireReady() {
    ++fireReadyCount;
    // The shot's vector follows the facing: a scale.x of -1 turns 500 into -500. The count goes up
    // even without a fire component.
    if (game::FireConponent* fire = Fire()) fire->ProjectileCreate(eng::Vec2{500.0, 0.0} * scale.x, camp);
}

eng::SkeletonSprite* TestWalker::Sprite() const {
    return dynamic_cast<eng::SkeletonSprite*>(GetNodeOrNull("%BodySprite"));
}
game::GroundMoveComponent* TestWalker::Ground() const {
    return dynamic_cast<game::GroundMoveComponent*>(GetNodeOrNull("%GroundMoveComponent"));
}
game::DpsEatComponent* TestWalker::Mouth() const {
    return dynamic_cast<game::DpsEatComponent*>(GetNodeOrNull("%DpsEatComponent"));
}
eng::StateChart* TestWalker::Chart() const {
    return dynamic_cast<eng::StateChart*>(GetNodeOrNull("%StateChart"));
}
eng::Area2D* TestWalker::MouthArea() const {
    return dynamic_cast<eng::Area2D*>(GetNodeOrNull("%CollectionArea"));
}

void TestWalker::Process(double delta) {
    game::BattleZombie::Process(delta);
    // Runs after the base step and passes on the animeScale of this frame, so slowing or stopping
    // the character also slows or stops its animation.
    if (eng::SkeletonSprite* sprite = Sprite()) sprite->SetTimeScale(animeScale);
}

void TestWalker::WalkEntered() {
    if (eng::SkeletonSprite* sprite = Sprite()) sprite->SetAnimation("Walk", true);
    if (auto* ground = Ground()) ground->alive = true;
}
void TestWalker::WalkProcessing(double) {
    // EatProcessing tests the same condition negated, so for a given mouth result just one of the
    // two changes can be asked for.
    if (Mouth() && Mouth()->CheckEat(MouthArea())) Chart()->SendEvent("WalkToEat");
}
void TestWalker::WalkExited() {
    // Entering and leaving are paired, so the walker does not slide along the ground while it
    // eats.
    if (auto* ground = Ground()) ground->alive = false;
}
void TestWalker::EatEntered() {
    if (auto* mouth = Mouth()) mouth->alive = true;
    if (eng::SkeletonSprite* sprite = Sprite()) sprite->SetAnimation("Eat", true);
}
void TestWalker::EatProcessing(double) {
    if (Mouth() && !Mouth()->CheckEat(MouthArea())) Chart()->SendEvent("EatToWalk");
}
void TestWalker::EatExited() {
    if (auto* mouth = Mouth()) mouth->alive = false;
}

}  // namespace gametest

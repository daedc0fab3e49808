/*
 * Counts battle time towards the next sky sun and launches it through the battle manager, then
 * sets its fall and lifetime here. Process asks Dropping first, so the timer holds its value while
 * dropping is off and carries on from there.
 */
#include "game/Prefab/GUI/BattleControl/SunControl.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Core/TutorialManager.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"

namespace game {

ENG_REGISTER(game::SunControl, "SunControl") {
    ENG_PROP(sunDrop);
    ENG_PROP(sunDropTime);
    ENG_PROP(sunDropNum);
    ENG_PROP(timer);
    ENG_METHOD(SunCollect);
    ENG_METHOD(CreateSun);
    ENG_SIGNAL(sunCollect);
}

bool SunControl::Dropping() const {
    eng::SceneTree* tree = GetTree();
    if (!sunDrop || !tree) return false;
    auto* battle = tree->GetServiceAs<BattleManager>("BattleManager");
    if (!battle || !battle->battleStart || battle->battleEnd) return false;
    TutorialManager* tutorial = TutorialManager::Find(tree);
    // Without a tutorial manager, no tutorial holds the drops back.
    return !(tutorial && tutorial->currentTutoroal);
}

void SunControl::Process(double delta) {
    Node2D::Process(delta);
    if (!Dropping()) return;
    timer += delta;
    if (timer > sunDropTime) {
        CreateSun(sunDropNum);
        // Subtracting rather than zeroing keeps the overshoot: with an interval of 10.0, a timer
        // of 10.02 leaves 0.02. At most one sun drops per frame, so a long frame's surplus carries
        // into the next ones.
        timer -= sunDropTime;
    }
}

BattleSun* SunControl::CreateSun(double num) {
    eng::SceneTree* tree = GetTree();
    auto* battle = tree ? tree->GetServiceAs<BattleManager>("BattleManager") : nullptr;
    if (!battle) return nullptr;
    double x = tree->GetRandom().RandfRange(kSkyMinX, kSkyMaxX);
    BattleSun* sun = battle->CreateSun(num, {x, kSkyY});
    if (!sun) return nullptr;
    if (BodyMoveComponent* mover = sun->bodyMoveComponent.Get()) mover->SetVelocity({0.0, kFallSpeed});
    sun->MoveStopTime(kFallTime);
    sun->DieDownTime(kDieDownTime);
    return sun;
}

}  // namespace game

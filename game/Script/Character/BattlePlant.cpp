/*
 * Gives plants their groups, battle-scaled hit points and death. Init builds the hit points,
 * OnReady ties their exhaustion to Destroy, and OnDestroy may take a carrier along before the base
 * finishes.
 */
#include "game/Script/Character/BattlePlant.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/statechart/StateChart.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::BattlePlant, "BattlePlant") {
    ENG_PROP(physique);
    ENG_PROP(height);
    ENG_PROP(bodyType);
    ENG_PROP(ladderNode);
    ENG_PROP(spikeHurt);
    ENG_PROP(dieDestroyCarray);
    ENG_PROP(ladder);
    ENG_PROP(dieDestroyCarrayTarget);
    ENG_METHOD(Ladder);
}

void BattlePlant::JoinGroups() {
    AddToGroup("Plant");
    AddToGroup("Character");
}

void BattlePlant::Init(std::shared_ptr<CharacterConfig> characterConfig) {
    // Must come first: it stores the record and makes the instance used below. The parameter is
    // moved from, hence the read of config.
    BattleCharacter::Init(std::move(characterConfig));
    BattleManager* battle = Battle();
    instance->Init(config, battle ? battle->plantHpScale : 1.0, battle ? battle->plantHpAdd : 0.0);
}

void BattlePlant::OnReady() {
    BattleCharacter::OnReady();
    if (bodyType == BODYTYPE::BULWICK && !ladderNode.Get())
        eng::LogLine("plant '" + GetName() + "': field 'ladderNode' is required for a BULWICK body");
    // The instance must already exist here, as it is dereferenced unchecked.
    instance->hpEmpty.Connect(this, [this] { Destroy(); });
    stateChart_ = FindUnique<eng::StateChart>("StateChart");
}

void BattlePlant::SendChart(const std::string& event) {
    // Without a chart the event is dropped silently.
    if (eng::StateChart* chart = stateChart_.Get()) chart->SendEvent(event);
}

void BattlePlant::ApplyLevelScales(BattleManager* battle, double& speed) {
    // Multiplies, so speed 2 at scale 1.5 becomes 3; body scale stays untouched.
    if (battle) speed *= battle->plantAnimeScale;
}

void BattlePlant::Ladder() {
    // Only sets the flag; Process shows the picture on a BULWICK body.
    ladder = true;
}

void BattlePlant::Process(double delta) {
    BattleCharacter::Process(delta);
    if (bodyType == BODYTYPE::BULWICK)
        if (eng::CanvasItem* node = ladderNode.Get()) node->SetVisible(ladder);
}

void BattlePlant::OnDestroy() {
    // The weak target may already be gone, and then only the plant goes.
    if (dieDestroyCarray)
        if (BattleCharacter* carrier = dieDestroyCarrayTarget.Get()) carrier->Destroy();
    BattleCharacter::OnDestroy();
}

}  // namespace game

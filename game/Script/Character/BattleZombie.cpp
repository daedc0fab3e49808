/*
 * Takes a zombie from its level-scaled hit points to its death. Process keeps the column in step
 * with the position and, once hit points reach the threshold, lets the zombie bleed out. Rewards
 * go through NearDie, reached from Process or from OnDestroy, and the instance's nearDie flag,
 * shared by both routes, keeps them from being paid twice. Without a battle the scales are neutral
 * and no reward is given.
 */
#include "game/Script/Character/BattleZombie.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::BattleZombie, "BattleZombie") {
    ENG_PROP(physique);
    ENG_PROP(nearDeathHp);
    ENG_METHOD(Idle);
    ENG_METHOD(NearDie);
    ENG_METHOD(Garlic);
}

namespace {
// Rewards are divided by the level's point scale; a scale that cannot divide counts as 1.
double DropDivisor(double pointScale) {
    return std::isfinite(pointScale) && pointScale > 0.0 ? pointScale : 1.0;
}
}  // namespace

void BattleZombie::JoinGroups() {
    AddToGroup("Zombie");
    AddToGroup("Character");
}

void BattleZombie::Init(std::shared_ptr<CharacterConfig> characterConfig) {
    BattleCharacter::Init(std::move(characterConfig));
    BattleManager* battle = Battle();
    // Without a battle the scale is 1 and the addition 0. With 270 configured points, an addition
    // of 30 and a scale of 2, the zombie starts at (270 + 30) * 2 = 600.
    instance->Init(config, battle ? battle->zombieHpScale : 1.0, battle ? battle->zombieHpAdd : 0.0);
}

void BattleZombie::OnReady() {
    BattleCharacter::OnReady();
    StartTask(SettleDown());
}

eng::Task BattleZombie::SettleDown() {
    co_await eng::Wait(0.1);
    position.y += 2.0;
}

void BattleZombie::ApplyLevelScales(BattleManager* battle, double& speed) {
    if (!battle) return;
    speed *= battle->zombieAnimeScale;
    // Multiplies into the value already there, so applying a scale of 1.5 twice to the same value
    // would give 2.25.
    bodyScaleGet *= battle->zombieBodyScale;
}

double BattleZombie::NearDeathThreshold() const {
    return NearDeathThreshold(Battle());
}

double BattleZombie::NearDeathThreshold(const BattleManager* battle) const {
    // The level's hit-point addition plays no part: at scale 2 the default 70 becomes 140 whatever
    // was added.
    return nearDeathHp * (battle ? battle->zombieHpScale : 1.0);
}

void BattleZombie::Process(double delta) {
    BattleManager* battle = Battle();
    // Only the column is derived from the position; the row stays as set, which lets Garlic change
    // it ahead of the movement.
    if (battle) gridPos.x = battle->GetGridX(GetGlobalPosition().x);
    Step(battle, delta);
    if (!instance) return;
    double threshold = NearDeathThreshold(battle);
    if (instance->hp > threshold) return;
    if (eng::Timer* butter = status.butterTimer.Get()) butter->Stop();
    // NearDie must run while the flag is still clear, because it returns at once when the flag is
    // set.
    if (!instance->nearDie) NearDie();
    // The flag must be set before the bleeding, since HpDecrease skips armour on its account. From
    // exactly 70 with a threshold of 70, 35 points go per second, so bleeding alone takes about
    // two seconds.
    instance->nearDie = true;
    // Bleeds half the threshold per second, past its armour.
    instance->HpDecrease(threshold / 2.0 * delta);
}

void BattleZombie::NearDie() {
    if (!instance || instance->nearDie) return;
    // Marked here, so a zombie destroyed before its own frame step cannot pay twice.
    instance->nearDie = true;
    BattleManager* battle = Battle();
    if (!battle) return;
    double divisor = DropDivisor(battle->pointScale);
    // In this mode the rewards are added to saved totals, and the return keeps them from being
    // handed out now as well.
    if (battle->laughLastFightMode) {
        // The saved sun is reckoned from the experience drop too.
        battle->laughLastFightModeExp += std::floor((battle->zombieDropExp + 10.0) / divisor);
        battle->laughLastFightModeSun += std::floor((battle->zombieDropExp + 100.0) / divisor);
        return;
    }
    // Rounded down after the division: a drop of 50 at a point scale of 4 gives 12.
    if (battle->zombieDropSun > 0.0) CreateSun(std::floor(battle->zombieDropSun / divisor));
    if (battle->zombieDropExp > 0.0)
        if (BattleManagerControl* control = Control())
            control->AddExp(static_cast<int>(std::floor(battle->zombieDropExp / divisor)));
}

void BattleZombie::Garlic() {
    BattleManager* battle = Battle();
    eng::SceneTree* tree = GetTree();
    if (!battle || !tree) return;
    int rows = static_cast<int>(battle->GetBattleGridNum().y);
    int row = static_cast<int>(gridPos.y);
    // Nowhere to go on a one-row grid, nor for a zombie outside the lanes.
    if (rows < 2 || row < 0 || row >= rows) return;
    int next;
    // The outer rows have one neighbour. On five rows, row 0 goes to 1, row 4 to 3, and row 2 to 1
    // or 3.
    if (row == 0)
        next = 1;
    else if (row == rows - 1)
        next = row - 1;
    else
        next = tree->GetRandom().Randf() > 0.5 ? row + 1 : row - 1;
    // The logical lane changes at once while the body takes a second to slide over, so lane checks
    // already see the new row.
    gridPos.y = next;
    double from = GetGlobalPosition().y;
    double to = battle->GetLineHeight(next);
    auto tween = CreateTween();
    tween->TweenMethod(
        [this](const eng::Value& y) {
            // Reads x afresh at each step, so the zombie can keep walking while the tween moves
            // its height.
            SetGlobalPosition({GetGlobalPosition().x, y.AsReal()});
        },
        from, to, 1.0);
}

void BattleZombie::OnDestroy() {
    // Pays a zombie destroyed before it came near death; for one already marked this does nothing.
    NearDie();
    BattleManager* battle = Battle();
    eng::SceneTree* tree = GetTree();
    if (battle && tree && battle->zombieDieCreateTombstone && gridPos.x > 2 &&
        tree->GetRandom().Randf() <= kTombstoneChance)
        if (BattleManagerControl* control = Control()) control->CreateTombstone(gridPos);
    BattleCharacter::OnDestroy();
}

}  // namespace game

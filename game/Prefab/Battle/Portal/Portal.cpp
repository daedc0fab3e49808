/*
 * Links two areas so that a zombie or projectile entering one comes out at the other, in the
 * other's row. Refresh moves both ends to newly drawn free cells, and the cells taken are kept in
 * a list on the control. While it runs, isRefresh shuts Enter, since the stored cells and the
 * places of the areas disagree until the move is done.
 */
#include "game/Prefab/Battle/Portal/Portal.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"
#include "engine/physics/Area2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/Battle/Portal/PortalControl.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::Portal, "Portal") {
    ENG_PROP(controler);
    ENG_PROP(limitRow);
    ENG_PROP(gridPos1);
    ENG_PROP(gridPos2);
    ENG_PROP(isRefresh);
    ENG_METHOD(Refresh);
    ENG_METHOD(Portal1Enter);
    ENG_METHOD(Portal2Enter);
}

void Portal::OnReady() {
    eng::Node2D::OnReady();
    end1_ = GetNodeAs<eng::Area2D>("%Portal1");
    end2_ = GetNodeAs<eng::Area2D>("%Portal2");
    sprite1_ = GetNodeAs<eng::SkeletonSprite>("%PortalSprite1");
    sprite2_ = GetNodeAs<eng::SkeletonSprite>("%PortalSprite2");
    if (eng::Area2D* end = end1_.Get())
        end->areaEntered.Connect(this, [this](eng::Area2D* a) { Portal1Enter(a); });
    if (eng::Area2D* end = end2_.Get())
        end->areaEntered.Connect(this, [this](eng::Area2D* a) { Portal2Enter(a); });
}

void Portal::Play(eng::SkeletonSprite* sprite, const char* animation) {
    eng::AnimationState* state = sprite ? sprite->GetAnimationState() : nullptr;
    if (!state) return;
    state->SetAnimation(0, animation, false);
    // `DisAppear` gets nothing queued after it, so the end stays gone until `Appear`; the others
    // run on into a looping Idle. std::string compares the text, where two char pointers would
    // compare addresses.
    if (std::string(animation) != "DisAppear") state->AddAnimation(0, "Idle", true);
}

eng::Vec2 Portal::DrawCell() {
    PortalControl* control = controler.Get();
    BattleManager* battle = BattleManager::Find(GetTree());
    eng::SceneTree* tree = GetTree();
    if (!control || !battle || !tree) return {-1.0, -1.0};
    const int rows = static_cast<int>(battle->GetBattleGridNum().y);
    const int first = static_cast<int>(limitRow.x);
    const int last = static_cast<int>(limitRow.y);
    // A uniform draw among the free cells: the same choice as drawing the rectangle again until a
    // free cell comes up, and it cannot go on for ever.
    std::vector<eng::Vec2> free;
    // limitRow holds the first and last column, both included: {4, 8} with 5 rows gives 25 cells
    // to test.
    for (int column = first; column <= last; ++column)
        for (int row = 0; row < rows; ++row) {
            eng::Vec2 cell{static_cast<double>(column), static_cast<double>(row)};
            if (std::find(control->posList.begin(), control->posList.end(), cell) == control->posList.end())
                free.push_back(cell);
        }
    if (free.empty()) return {-1.0, -1.0};
    // The upper bound can itself be drawn, hence size - 1: with 3 free cells the index is 0, 1 or
    // 2.
    eng::Vec2 cell =
        free[static_cast<size_t>(tree->GetRandom().RandiRange(0, static_cast<int64_t>(free.size()) - 1))];
    // Claimed at once, so the second draw of the same refresh cannot pick this cell.
    control->posList.push_back(cell);
    return cell;
}

void Portal::Refresh() {
    StartTask(RefreshTask());
}

eng::Task Portal::RefreshTask() {
    isRefresh = true;
    Play(sprite1_.Get(), "DisAppear");
    Play(sprite2_.Get(), "DisAppear");
    gridPos1 = DrawCell();
    gridPos2 = DrawCell();
    co_await eng::Wait(kDisappearTime, false);
    if (BattleManager* battle = BattleManager::Find(GetTree())) {
        // A failed draw gives x = -1, and that end stays where it stands.
        if (eng::Area2D* end = end1_.Get(); end && gridPos1.x >= 0)
            end->SetGlobalPosition(battle->GetCellPos(gridPos1));
        if (eng::Area2D* end = end2_.Get(); end && gridPos2.x >= 0)
            end->SetGlobalPosition(battle->GetCellPos(gridPos2));
    }
    Play(sprite1_.Get(), "Appear");
    Play(sprite2_.Get(), "Appear");
    co_await eng::Wait(kAppearTime, false);
    isRefresh = false;
}

void Portal::Portal1Enter(eng::Area2D* area) {
    Enter(1, area);
}

void Portal::Portal2Enter(eng::Area2D* area) {
    Enter(2, area);
}

void Portal::Enter(int end, eng::Area2D* area) {
    if (isRefresh || !area) return;
    eng::Node* owner = area->GetParent();
    auto* zombie = dynamic_cast<BattleZombie*>(owner);
    auto* shot = zombie ? nullptr : dynamic_cast<BattleProjectile*>(owner);
    if (!zombie && !shot) return;
    eng::Area2D* self = (end == 1 ? end1_ : end2_).Get();
    eng::Area2D* other = (end == 1 ? end2_ : end1_).Get();
    if (!self || !other) return;
    Play((end == 1 ? sprite1_ : sprite2_).Get(), "Portal");
    const eng::Vec2 selfGrid = end == 1 ? gridPos1 : gridPos2;
    const eng::Vec2 otherGrid = end == 1 ? gridPos2 : gridPos1;
    const double x = self->GetGlobalPosition().x;
    const eng::Vec2 out = other->GetGlobalPosition();
    if (zombie) {
        // Through the second end an invincible zombie (one still rising, say) stays where it is.
        if (end == 2 && zombie->processMode == BattleCharacter::PROCESS::INVINCIBLE) return;
        // A zombie of a neighbouring row may touch the area too; only one in this end's row
        // passes. Shots have no such test.
        if (zombie->gridPos.y != selfGrid.y) return;
        const double from = zombie->GetGlobalPosition().x;
        if (from > x && zombie->scale.x > 0.0) {
            // The zombie leaves 1 px beyond the other end. With that end at x 600 it stands at
            // 599, so an entry there sees 599 < 600 with scale.x above 0, fits neither branch and
            // does not send it back.
            zombie->SetGlobalPosition(out + eng::Vec2{-1.0, 1.0});
        } else if (from < x && zombie->scale.x < 0.0) {
            zombie->SetGlobalPosition(out + eng::Vec2{1.0, 1.0});
        } else {
            return;
        }
        zombie->SetGridPos({zombie->gridPos.x, otherGrid.y});
        return;
    }
    const double from = shot->GetGlobalPosition().x;
    if (from > x && shot->velocity.x < 0.0) {
        // z is taken off y: a shot with z 40 at an end with y 300 is put at y 260. kShotOut sets
        // it past the end, as the 1 px does for a zombie.
        shot->SetGlobalPosition({out.x - kShotOut, out.y - shot->z});
    } else if (from < x && shot->velocity.x > 0.0) {
        shot->SetGlobalPosition({out.x + kShotOut, out.y - shot->z});
    } else {
        return;
    }
    shot->gridPos.y = otherGrid.y;
}

}  // namespace game

#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Task.h"

namespace eng {
class Area2D;
class SkeletonSprite;
}  // namespace eng

namespace game {

class PortalControl;

/// One pair of linked gates: a zombie walking into one end, or a shot flying into it, comes out of
/// the other end in the other end's lane. Unique nodes: "Portal1" and "Portal2" (the ends' areas)
/// and "PortalSprite1" and "PortalSprite2" (their skeletons: "DisAppear", "Appear", "Idle",
/// "Portal").
class Portal : public eng::Node2D {
    ENG_CLASS(Portal, eng::Node2D)
public:
    static constexpr double kDisappearTime = 2.0;
    static constexpr double kAppearTime = 1.0;
    /// How far past the other end a shot comes out.
    static constexpr double kShotOut = 10.0;

    /// Hidden and silent (its areas report nothing) until its manager starts it.
    Portal() : eng::Node2D("Portal") {
        Hide();
        SetProcessMode(eng::ProcessMode::Disabled);
    }

    eng::Weak<PortalControl> controler;
    /// First and last column where the ends may stand.
    eng::Vec2 limitRow{5.0, 8.0};
    eng::Vec2 gridPos1{-1.0, -1.0};
    eng::Vec2 gridPos2{-1.0, -1.0};
    /// The pair is moving: its gates let nothing through.
    bool isRefresh = false;

    /// Moves the pair to two new free cells: the ends vanish, move after kDisappearTime, appear, and
    /// let things through again kAppearTime later.
    void Refresh();
    void Portal1Enter(eng::Area2D* area);
    void Portal2Enter(eng::Area2D* area);

protected:
    void OnReady() override;

private:
    eng::Task RefreshTask();
    void Enter(int end, eng::Area2D* area);
    /// A free cell of the column range, taken into the manager's list; (-1, -1) when none is left.
    eng::Vec2 DrawCell();
    void Play(eng::SkeletonSprite* sprite, const char* animation);

    eng::Weak<eng::Area2D> end1_;
    eng::Weak<eng::Area2D> end2_;
    eng::Weak<eng::SkeletonSprite> sprite1_;
    eng::Weak<eng::SkeletonSprite> sprite2_;
};

}  // namespace game

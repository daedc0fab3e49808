/*
 * Prepares a screen of skeleton animations once on entry: children that are canvas items are
 * shown, and those with an animation state start looping "default" on track 0.
 */
#include "game/Scene/TestScene/TestScene.h"

#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(TestScene, "TestScene") {}

void TestScene::OnReady() {
    eng::Node2D::OnReady();
    for (auto& child : Children()) {
        if (auto* item = dynamic_cast<eng::CanvasItem*>(child.get())) item->Show();
        if (auto* sprite = dynamic_cast<eng::SkeletonSprite*>(child.get()))
            if (eng::AnimationState* state = sprite->GetAnimationState())
                state->SetAnimation(0, "default", true);
    }
}

}  // namespace game

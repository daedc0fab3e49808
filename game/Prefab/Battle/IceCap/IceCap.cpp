/*
 * Fits the ice strip, its cap and the shader to `length` anew each frame, so setting `length` is
 * enough.
 */
#include "game/Prefab/Battle/IceCap/IceCap.h"

#include "engine/core/ClassDB.h"
#include "engine/render/CanvasGroup.h"

namespace game {

ENG_REGISTER(game::IceCap, "IceCap") {
    ENG_PROP(length);
}

void IceCap::OnReady() {
    eng::Node2D::OnReady();
    group_ = GetNodeAs<eng::CanvasGroup>("%IceGroup");
    ice_ = GetNodeAs<eng::Node2D>("%IceSprite");
    cap_ = GetNodeAs<eng::Node2D>("%IceCapSprite");
}

void IceCap::Process(double) {
    // At length 150 the scale is 2.0, the cap stands at x -150 and the shader gets 300.
    if (eng::Node2D* ice = ice_.Get()) ice->scale.x = 1.0 + length / kBaseLength;
    if (eng::Node2D* cap = cap_.Get()) cap->position.x = -length;
    if (eng::CanvasGroup* group = group_.Get())
        group->SetShaderParameter("iceLength", eng::Value(kBaseLength + length));
}

}  // namespace game

/*
 * Runs the label through a cycle: OnReady makes it transparent, ShowLabel fades it in and starts
 * the timer, and Timeout fades it out. Brightness is independent of this, a shader parameter
 * raised to 0.5 on entering and put back to 0.0 on leaving.
 */
#include "game/Prefab/Map/MapThing/MapThing.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"

namespace game {

ENG_REGISTER(MapThing, "MapThing") {
    ENG_METHOD(Pressed);
    ENG_METHOD(Timeout);
    ENG_METHOD(MouseEntered);
    ENG_METHOD(MouseExited);
}

void MapThing::OnReady() {
    eng::Node2D::OnReady();
    // Every canvas group owns its material, so this thing brightens alone.
    if (auto* label = GetNodeAs<eng::CanvasItem>("Label")) label->modulate.a = 0.0;
}

void MapThing::FadeLabel(double from, double to) {
    auto* label = GetNodeAs<eng::CanvasItem>("Label");
    if (!label) return;
    // Alpha jumps to its start value first, so a press while the label is visible begins again
    // from 0.
    label->modulate.a = from;
    // The tween covers the whole colour, so the end value copies the current one and differs in
    // alpha alone.
    eng::Color end = label->modulate;
    end.a = to;
    CreateTween()->TweenProperty(label, "modulate", eng::Value(end), kFadeTime);
}

void MapThing::ShowLabel() {
    FadeLabel(0.0, 1.0);
    if (auto* timer = GetNodeAs<eng::Timer>("Timer")) timer->Start();
}

void MapThing::Pressed() {
    ShowLabel();
}

void MapThing::Timeout() {
    FadeLabel(1.0, 0.0);
}

void MapThing::SetBright(double strength) {
    if (auto* group = GetNodeAs<eng::CanvasGroup>("CanvasGroup"))
        group->SetShaderParameter("brightStrength", eng::Value(strength));
}

void MapThing::MouseEntered() {
    SetBright(0.5);
}

void MapThing::MouseExited() {
    SetBright(0.0);
}

}  // namespace game

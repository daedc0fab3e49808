#pragma once
#include "engine/scene/Node2D.h"

namespace game {

/// A decoration of the map or the home: a click shows its label for a while, and it brightens
/// under the pointer. Parts: "CanvasGroup" (its pictures), "Label", "Timer" (one-shot), a button.
class MapThing : public eng::Node2D {
    ENG_CLASS(MapThing, eng::Node2D)
public:
    using eng::Node2D::Node2D;

    static constexpr double kFadeTime = 0.25;

    // Wired in the scene.
    virtual void Pressed();
    void Timeout();
    void MouseEntered();
    void MouseExited();

protected:
    void OnReady() override;
    /// Fades the label in and starts its timer.
    void ShowLabel();

private:
    void FadeLabel(double from, double to);
    void SetBright(double strength);
};

}  // namespace game

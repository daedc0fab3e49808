/*
 * Turns mouse positions into a number within a range and paints it as a track, a filled part and a
 * grabber. A left press or a drag runs from GuiInput through ValueAt, which gives a raw number, to
 * SetValue, which snaps, stores and emits it. Reads snap again, so a range or step edited later
 * applies without the stored number being touched.
 */
#include "engine/gui/HSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace eng {

ENG_REGISTER(HSlider, "HSlider") {
    ENG_PROP(minValue);
    ENG_PROP(maxValue);
    ENG_PROP(step);
    c.Prop("value", &HSlider::GetValue, &HSlider::SetValueFromData);
    ENG_PROP(trackColor);
    ENG_PROP(fillColor);
    ENG_PROP(grabberColor);
    ENG_METHOD(SetValue);
    ENG_METHOD(GetValue);
    ENG_METHOD(SetValueNoSignal);
    c.Sig("value_changed", &HSlider::valueChanged);
    c.Sig("drag_started", &HSlider::dragStarted);
    c.Sig("drag_ended", &HSlider::dragEnded);
}

namespace {
constexpr double kGrab = 8;  // half the grabber's width; the track is inset by it
}

// Steps count from the lower bound, not from zero: over 5..100 with step 10, 42 becomes 5 + 4 * 10
// = 45. The last clamp keeps an uneven upper end reachable: over 0..10 with step 4, 10 rounds to
// 12 and comes back to 10.
double HSlider::Snap(double v) const {
    double lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    if (step > 0) v = Clamp(lo + std::round((v - lo) / step) * step, lo, hi);
    return v;
}

void HSlider::SetValue(double v) {
    if (!std::isfinite(v)) return;
    double nv = Snap(v);
    // Compared after snapping, so pointer moves within one step emit nothing.
    if (nv == GetValue()) return;
    value_ = nv;
    valueChanged.Emit(nv);
}

void HSlider::SetValueNoSignal(double v) {
    value_ = Snap(v);
}

double HSlider::ValueAt(double localX) const {
    double w = size.x - 2 * kGrab;
    // With width 116 the usable track is 100, so x = 33 gives t = 0.25. A slider too narrow for a
    // track yields minValue.
    double t = w > 0 ? Clamp((localX - kGrab) / w, 0, 1) : 0;
    return minValue + (maxValue - minValue) * t;
}

bool HSlider::GuiInput(const InputEvent& ev, Vec2 local) {
    if (auto* mb = dynamic_cast<const InputEventMouseButton*>(&ev)) {
        if (mb->button != MouseButton::Left) return false;
        // A disabled slider still takes the click, so it does not go on to the parent.
        if (disabled) return true;
        if (mb->pressed) {
            dragging_ = true;
            dragStartValue_ = GetValue();
            // A drag_started handler may destroy this slider, so the handle is checked before
            // members are used again.
            Weak<HSlider> self(this);
            dragStarted.Emit();
            if (self) SetValue(ValueAt(local.x));
        } else if (dragging_) {
            dragging_ = false;
            dragEnded.Emit(GetValue() != dragStartValue_);
        }
        return true;
    }
    if (dynamic_cast<const InputEventMouseMotion*>(&ev) && dragging_) {
        SetValue(ValueAt(local.x));
        return true;
    }
    return false;
}

void HSlider::Draw(Renderer& r) {
    double cy = size.y / 2;
    double range = maxValue - minValue;
    double t = range != 0 ? Clamp((GetValue() - minValue) / range, 0, 1) : 0;
    double w = std::max(0.0, size.x - 2 * kGrab);
    r.FillRect(Rect2(kGrab, cy - 2, w, 4), trackColor);
    r.FillRect(Rect2(kGrab, cy - 2, w * t, 4), fillColor);
    Color g = disabled ? Color(grabberColor.r, grabberColor.g, grabberColor.b, 0.5) : grabberColor;
    r.FillRoundedRect(Rect2(kGrab + w * t - kGrab, cy - size.y / 2, 2 * kGrab, size.y), 3, g);
}

}  // namespace eng

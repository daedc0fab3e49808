#pragma once
#include <cmath>

#include "engine/gui/Control.h"

namespace eng {

/// A horizontal slider over [minValue, maxValue] in steps of `step` (0 for any value). Grabbing it
/// emits `drag_started`, moving it `value_changed`, letting go `drag_ended` with whether the value
/// changed during the drag.
class HSlider : public Control {
    ENG_CLASS(HSlider, Control)
public:
    using Control::Control;

    double minValue = 0;
    double maxValue = 100;
    double step = 1;
    Color trackColor{0.3, 0.3, 0.3, 1};
    Color fillColor{0.4, 0.7, 1.0, 1};
    Color grabberColor{0.95, 0.95, 0.95, 1};

    /// The value within the range and on a step (the stored one may predate a range change).
    double GetValue() const { return Snap(value_); }
    /// Clamps and snaps v; emits value_changed when the value changes.
    void SetValue(double v);
    void SetValueNoSignal(double v);
    /// As set from a scene file: kept as written, so the order of value, range and step there does not
    /// matter; GetValue applies the range.
    void SetValueFromData(double v) {
        if (std::isfinite(v)) value_ = v;
    }
    bool IsDragging() const { return dragging_; }
    /// Value for a local x position over the track.
    double ValueAt(double localX) const;

    Signal<double> valueChanged;
    Signal<> dragStarted;
    Signal<bool> dragEnded;

    Vec2 GetMinimumSize() const override { return {32, 16}; }
    bool GuiInput(const InputEvent& ev, Vec2 local) override;
    void Draw(Renderer& r) override;

private:
    double Snap(double v) const;
    double value_ = 0;
    double dragStartValue_ = 0;
    bool dragging_ = false;
};

}  // namespace eng

#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/gui/Control.h"
#include "engine/render/TextDraw.h"
#include "engine/render/Texture.h"

namespace eng {

/// Shared range of the progress bars: value between minValue and maxValue.
class ProgressRange : public Control {
    ENG_CLASS(ProgressRange, Control)
public:
    // A bar shows; it does not take clicks from what lies beneath.
    ProgressRange() { mouseFilter = MouseFilter::Pass; }
    explicit ProgressRange(std::string name) : Control(std::move(name)) { mouseFilter = MouseFilter::Pass; }

    double minValue = 0;
    double maxValue = 100;
    /// The value within the range. The stored value is kept as set, so a scene may give the value
    /// before the range.
    double GetValue() const {
        return Clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
    }
    void SetValue(double v) {
        if (std::isfinite(v)) value_ = v;
    }
    /// Filled share, 0..1.
    double GetRatio() const;

private:
    double value_ = 0;
};

/// A flat bar filling from the left.
class ProgressBar : public ProgressRange {
    ENG_CLASS(ProgressBar, ProgressRange)
public:
    using ProgressRange::ProgressRange;
    Color backgroundColor{0.15, 0.15, 0.15, 0.9};
    Color fillColor{0.3, 0.8, 0.3, 1};
    bool showPercentage = false;
    int fontSize = 14;
    void Draw(Renderer& r) override;

private:
    CachedText percent_;
};

enum class FillMode { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };
ENG_ENUM(FillMode, LeftToRight, RightToLeft, TopToBottom, BottomToTop)

/// A bar drawn with pictures: the under picture, the share of the progress picture given by the
/// value (cut in the fill direction), and the over picture.
class TextureProgressBar : public ProgressRange {
    ENG_CLASS(TextureProgressBar, ProgressRange)
public:
    using ProgressRange::ProgressRange;
    FillMode fillMode = FillMode::LeftToRight;

    const std::string& GetTextureUnder() const { return slots_[0].path; }
    void SetTextureUnder(const std::string& p) { Set(0, p); }
    const std::string& GetTextureProgress() const { return slots_[1].path; }
    void SetTextureProgress(const std::string& p) { Set(1, p); }
    const std::string& GetTextureOver() const { return slots_[2].path; }
    void SetTextureOver(const std::string& p) { Set(2, p); }

    Vec2 GetMinimumSize() const override;
    void Draw(Renderer& r) override;

private:
    void Set(int i, const std::string& p) { slots_[i].Set(p); }
    TextureSlot slots_[3];
};

}  // namespace eng

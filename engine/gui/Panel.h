#pragma once
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/gui/Control.h"
#include "engine/render/TextDraw.h"
#include "engine/render/Texture.h"

namespace eng {

/// A box behind other controls: fill, border and rounded corners.
class Panel : public Control {
    ENG_CLASS(Panel, Control)
public:
    using Control::Control;
    Color backgroundColor{0.12, 0.12, 0.16, 0.92};
    Color borderColor{0.6, 0.6, 0.7, 1};
    double borderWidth = 2;
    double cornerRadius = 6;
    void Draw(Renderer& r) override;
};

enum class StretchMode { Scale = 0, Keep = 1, KeepCentered = 2, KeepAspectCentered = 3 };
ENG_ENUM(StretchMode, Scale, Keep, KeepCentered, KeepAspectCentered)

/// A picture in a rectangle: scaled to it, kept at its own size (from the corner or centred), or
/// scaled to fit with its aspect kept. A missing picture draws the placeholder box.
class TextureRect : public Control {
    ENG_CLASS(TextureRect, Control)
public:
    TextureRect() { mouseFilter = MouseFilter::Pass; }
    explicit TextureRect(std::string name) : Control(std::move(name)) { mouseFilter = MouseFilter::Pass; }

    StretchMode stretchMode = StretchMode::Scale;
    bool flipH = false;
    bool flipV = false;

    const std::string& GetTexturePath() const { return path_; }
    void SetTexturePath(const std::string& p);
    void SetTexture(TexturePtr t);
    const TexturePtr& GetTexture() const { return texture_; }

    Vec2 GetMinimumSize() const override;
    void Draw(Renderer& r) override;

private:
    std::string path_;
    TexturePtr texture_;
    CachedText name_;
};

}  // namespace eng

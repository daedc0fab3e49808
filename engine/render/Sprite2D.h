#pragma once
#include <string>

#include "engine/render/TextDraw.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node2D.h"

namespace eng {

/// A picture loaded by data path, drawn centred on the node (or from its top-left) with an offset,
/// flips and an optional region. A picture that does not exist draws as a clearly coloured box with
/// the picture's name, so the game is playable before its art exists.
class Sprite2D : public Node2D {
    ENG_CLASS(Sprite2D, Node2D)
public:
    using Node2D::Node2D;

    bool centered = true;
    Vec2 offset{};
    bool flipH = false;
    bool flipV = false;
    bool regionEnabled = false;
    Rect2 regionRect{};
    /// Size of the placeholder when the picture is missing and no region is set.
    Vec2 placeholderSize{64, 64};

    const std::string& GetTexturePath() const { return texturePath_; }
    void SetTexturePath(const std::string& path);
    void SetTexture(TexturePtr tex);
    const TexturePtr& GetTexture() const { return texture_; }
    bool IsPlaceholder() const { return !texture_ && !texturePath_.empty(); }
    /// The drawn rectangle in local units.
    Rect2 GetRect() const;

    Rect2 GetRegionRect() const { return regionRect; }
    void SetRegionRect(Rect2 r) { regionRect = r; }
    Vec2 GetRegionPosition() const { return regionRect.position; }
    void SetRegionPosition(Vec2 p) { regionRect.position = p; }
    Vec2 GetRegionSize() const { return regionRect.size; }
    void SetRegionSize(Vec2 s) { regionRect.size = s; }

    void Draw(Renderer& r) override;

    /// Colour of missing-picture boxes.
    static constexpr Color kPlaceholderColor{1.0, 0.0, 1.0, 0.85};

private:
    std::string texturePath_;
    TexturePtr texture_;
    CachedText name_;
};

}  // namespace eng

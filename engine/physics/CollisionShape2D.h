#pragma once
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/scene/Node2D.h"

namespace eng {

class Area2D;

enum class ShapeKind { Rectangle = 0, Circle = 1 };
ENG_ENUM(ShapeKind, Rectangle, Circle)

/// One shape of the area that is its parent: a rectangle of `size` centred on the node, or a circle
/// of `radius` around it. The node's own position, rotation and scale place it within the area.
/// Size changes through the setters are seen by the very next query.
class CollisionShape2D : public Node2D {
    ENG_CLASS(CollisionShape2D, Node2D)
public:
    CollisionShape2D();
    explicit CollisionShape2D(std::string name);
    ~CollisionShape2D() override;

    ShapeKind GetKind() const { return kind_; }
    void SetKind(ShapeKind k);
    /// "rectangle" (also "rect") or "circle"; anything else is reported and ignored.
    std::string GetShapeName() const;
    void SetShapeName(const std::string& name);

    Vec2 GetSize() const { return size_; }
    void SetSize(Vec2 size);
    double GetRadius() const { return radius_; }
    void SetRadius(double r);
    bool IsDisabled() const { return disabled_; }
    void SetDisabled(bool d);

    /// Convenience set-ups.
    void SetRect(Vec2 size) {
        SetKind(ShapeKind::Rectangle);
        SetSize(size);
    }
    void SetCircle(double radius) {
        SetKind(ShapeKind::Circle);
        SetRadius(radius);
    }

protected:
    void OnEnterTree() override;
    void OnExitTree() override;

private:
    friend class Area2D;
    void Changed();

    ShapeKind kind_ = ShapeKind::Rectangle;
    Vec2 size_{20.0, 20.0};
    double radius_ = 10.0;
    bool disabled_ = false;
    Area2D* area_ = nullptr;    // the parent area while in the tree
    uint64_t lastStamp_ = 0;    // its transform stamp at its area's latest look
    uint64_t placedStamp_ = 0;  // and at its area's last placement: equal, nothing in its chain moved
    bool onArea_ = false;       // placed exactly on its area at that look: lastStamp_ is the area's
};

}  // namespace eng

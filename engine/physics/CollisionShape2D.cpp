/*
 * Holds one shape's kind, dimensions and disabled flag and tells the owning area whenever one of
 * them is set. The link area_ ties this together: entering the tree asks an Area2D parent to add
 * the shape, leaving the tree or destruction asks for removal, and the setters write their field
 * first and then call Changed.
 */
#include "engine/physics/CollisionShape2D.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/physics/Area2D.h"

namespace eng {

ENG_REGISTER(CollisionShape2D, "CollisionShape2D") {
    c.Prop("shape", &CollisionShape2D::GetShapeName, &CollisionShape2D::SetShapeName);
    c.Prop("size", &CollisionShape2D::GetSize, &CollisionShape2D::SetSize);
    c.Prop("radius", &CollisionShape2D::GetRadius, &CollisionShape2D::SetRadius);
    c.Prop("disabled", &CollisionShape2D::IsDisabled, &CollisionShape2D::SetDisabled);
    ENG_METHOD(SetSize);
    ENG_METHOD(SetRadius);
}

// A shape has no per-frame work of its own (its area reads it), so the frame loop skips it.
CollisionShape2D::CollisionShape2D() : CollisionShape2D(std::string("CollisionShape2D")) {}
CollisionShape2D::CollisionShape2D(std::string name) : Node2D(std::move(name)) {
    SetProcess(false);
    SetPhysicsProcess(false);
}

CollisionShape2D::~CollisionShape2D() {
    if (area_) area_->RemoveShape(this);
}

// Without an area this does nothing, so a shape can be set up before it enters the tree.
void CollisionShape2D::Changed() {
    if (area_) area_->ShapesChanged();
}

void CollisionShape2D::SetKind(ShapeKind k) {
    kind_ = k;
    Changed();
}

std::string CollisionShape2D::GetShapeName() const {
    return kind_ == ShapeKind::Circle ? "circle" : "rectangle";
}

// An unknown name leaves the kind as it was and notifies nobody; "rect" reads back as "rectangle".
void CollisionShape2D::SetShapeName(const std::string& name) {
    if (name == "rectangle" || name == "rect")
        SetKind(ShapeKind::Rectangle);
    else if (name == "circle")
        SetKind(ShapeKind::Circle);
    else
        LogLine("CollisionShape2D '" + GetName() + "': unknown shape '" + name + "'");
}

void CollisionShape2D::SetSize(Vec2 size) {
    // The sign is dropped: (-20, 10) is stored as (20, 10).
    size_ = {std::abs(size.x), std::abs(size.y)};
    Changed();
}

void CollisionShape2D::SetRadius(double r) {
    radius_ = std::abs(r);
    Changed();
}

void CollisionShape2D::SetDisabled(bool d) {
    disabled_ = d;
    Changed();
}

void CollisionShape2D::OnEnterTree() {
    // Only a direct Area2D parent counts; under another kind of node the cast gives null and
    // nothing is added.
    if (auto* a = dynamic_cast<Area2D*>(GetParent())) a->AddShape(this);
}

void CollisionShape2D::OnExitTree() {
    if (area_) area_->RemoveShape(this);
}

}  // namespace eng

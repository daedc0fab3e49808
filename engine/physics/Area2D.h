#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/AreaSpace.h"
#include "engine/physics/ListPool.h"
#include "engine/scene/Node2D.h"

namespace eng {

class CollisionShape2D;

/// A collision area: the union of its CollisionShape2D children.
///
/// Area A reports area B as overlapping when both are enabled, inside the tree and not switched
/// off by a disabled processing mode, A is monitoring, B is monitorable, A's mask shares a bit with
/// B's layer, and one of A's shapes overlaps one of B's (touching edges do not count).
///
/// Order: overlapping areas are reported in the order in which they entered the tree, earliest
/// first (an area that leaves and comes back counts from its return).
///
/// Freshness: a query reads the asking area, its node and its shapes as they are now. Every other
/// area is taken as of its latest refresh: each area refreshes in its own per-frame step (which
/// runs after its parent's, so a character that moves itself is seen where it went), every area not yet
/// refreshed in a frame is refreshed at that frame's first query, and an area whose shapes changed
/// through their setters, that was enabled or that entered the tree is refreshed before the next
/// query. An area moved later in the frame by code outside its own step is seen at its new place
/// from its next refresh; RefreshPlacement does that at once.
///
/// Cost: an area is re-placed only when it or an ancestor moved (or its shapes changed). A disabled
/// area, and one that cannot be found (not monitorable) and has no listeners, is not listed at all:
/// it costs nothing per frame and is placed only when it asks for overlaps itself. A disabled area
/// also leaves the process walk (its processing reads off until it is enabled again); an unfindable
/// one with nothing to report rests out of it (its processing still reads on) until somebody
/// connects to its signals or it is made findable. Its per-frame step is final, so resting skips
/// nothing of a subclass's.
///
/// Signals: areaEntered / areaExited (other area), raised from this area's per-frame step, once at
/// the start and once at the end of each overlap. Disabling an area, or its leaving the tree, takes
/// it out of every other area's list at once, with areaExited on those that had reported it.
class Area2D : public Node2D {
    ENG_CLASS(Area2D, Node2D)
public:
    Area2D();
    explicit Area2D(std::string name);
    ~Area2D() override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsMonitoring() const { return monitoring_; }
    void SetMonitoring(bool on);
    bool IsMonitorable() const { return monitorable_; }
    void SetMonitorable(bool on);
    uint32_t GetCollisionLayer() const { return layer_; }
    void SetCollisionLayer(uint32_t bits);
    uint32_t GetCollisionMask() const { return mask_; }
    void SetCollisionMask(uint32_t bits) { mask_ = bits; }

    /// The areas overlapping this one now, in entry order. The out form reuses the caller's storage.
    std::vector<Area2D*> GetOverlappingAreas();
    void GetOverlappingAreas(std::vector<Area2D*>& out);
    bool OverlapsArea(Area2D* other);
    bool HasOverlappingAreas();

    /// Re-reads this area's placement into the broadphase now.
    void RefreshPlacement();

    const std::vector<CollisionShape2D*>& GetShapes() const { return shapes_; }
    /// Bounding box of the enabled shapes in canvas coordinates at the last refresh.
    const Rect2& GetBounds() const { return bounds_; }
    uint64_t GetEntryOrder() const { return serial_; }

    void Process(double delta) final;

    /// An area's signals: a connection wakes the area if it rests. The area counts the
    /// connections that last as long as it does unless disconnected (ownerless or owned by the
    /// area), so its step can tell it is listened to without reading the connection lists.
    class AreaSignal final : public Signal<Area2D*> {
    public:
        explicit AreaSignal(Area2D* area) : area_(area) {}

    private:
        void Connected(ObjectId owner) override;
        void Dropped(ObjectId owner) override;
        bool Lasting(ObjectId owner) const;
        Area2D* area_;
    };

protected:
    void OnEnterTree() override;
    void OnExitTree() override;

private:
    friend class AreaSpace;
    friend class CollisionShape2D;

    struct WorldShape {
        bool circle = false;
        Vec2 centre;
        Vec2 u{1, 0}, v{0, 1};  // unit axes of a rectangle
        double hx = 0, hy = 0;  // half extents along u and v
        double radius = 0;
    };
    struct Contact {
        Area2D* area;
        ObjectId id;
        uint64_t serial;
        bool announced;  // areaEntered was raised for it, so its end raises areaExited
    };

    /// Fetch ahead what a check of the area's placement reads: the area's own lines, and (once
    /// those are in) its parent's and its sole shape's.
    static void WarmOwn(const Area2D* a);
    static void WarmAround(const Area2D* a);
    std::span<CollisionShape2D* const> Shapes() const {
        return soleShape_ ? std::span<CollisionShape2D* const>(&soleShape_, 1)
                          : std::span<CollisionShape2D* const>(shapes_);
    }
    std::span<const WorldShape> World() const {
        return worldCount_ == 1 ? std::span<const WorldShape>(&soleWorld_, 1)
                                : std::span<const WorldShape>(world_.data(), worldCount_);
    }
    void AddShape(CollisionShape2D* s);
    void RemoveShape(CollisionShape2D* s);
    void ShapesChanged();
    /// Recomputes world shapes and bounds (none when no shape is enabled).
    void ComputeWorldShapes();
    /// Settles the processing mode, inherited like any node's, and whether the area moved.
    bool SettleAndCheckMoved();
    bool CanMonitor() const;  // may find others
    bool Listened() const;
    bool ShapesOverlap(const Area2D& other) const;
    void UpdateContacts();
    /// Takes this area out of every list: others' contacts (raising their areaExited while this
    /// area is whole) and, when ownSignals, its own contacts with its own areaExited.
    void LeaveLists(bool notifyOthers, bool ownSignals);
    void DropOwnContacts(bool ownSignals);
    void DropFromWatchers(bool notify);

    // What the per-frame step reads comes first, right after the node's transform, so the lines
    // the frame walk fetches ahead hold all of it; lists and signals follow.
    bool enabled_ = true;
    bool monitoring_ = true;
    bool monitorable_ = true;
    bool hasBounds_ = false;
    bool boundsExact_ = false;  // one upright rectangle: the bounds are the shape
    bool shapesDirty_ = true;
    bool switchedOff_ = false;  // a disabled processing mode, as of the last refresh
    bool updating_ = false;     // inside UpdateContacts
    uint32_t layer_ = 1;
    uint32_t mask_ = 1;
    uint32_t slot_ = 0;
    uint32_t worldCount_ = 0;     // enabled shapes at the last placement
    uint32_t lasting_ = 0;        // lasting connections of both signals
    bool parked_ = false;         // processing switched off by SetEnabled(false)
    bool everConnected_ = false;  // its signals had a connection once: only then are they read
    AreaSpace* space_ = nullptr;
    // Most areas have one shape, kept here as well as in the list (and its world shape too), so a
    // step reads no list of its own.
    CollisionShape2D* soleShape_ = nullptr;  // the shape when there is exactly one
    uint64_t serial_ = 0;
    uint64_t refreshFrame_ = UINT64_MAX;
    uint64_t modeEpoch_ = 0;  // the process-mode epoch switchedOff_ was settled in, 0 for none
    // What this area has reported through its signals, and the areas that have this one among their
    // contacts; both change with every contact, so their room comes from the shared list pool.
    std::vector<Contact, PoolAllocator<Contact>> contacts_;
    Rect2 bounds_;
    WorldShape soleWorld_;  // the world shape when there is exactly one

    std::vector<CollisionShape2D*> shapes_;
    std::vector<WorldShape> world_;  // all of them when there are more
    std::vector<Area2D*, PoolAllocator<Area2D*>> watchers_;

public:
    AreaSignal areaEntered{this};
    AreaSignal areaExited{this};

private:
    // Working lists of queries and contact updates are shared by all areas, so one area's first
    // contact costs no allocation; an update that raises signals holds its own set while a handler
    // may start another.
    struct Scratch;
    class ScratchLease;
};

}  // namespace eng

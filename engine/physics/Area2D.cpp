#include "engine/physics/Area2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/ClassDB.h"
#include "engine/physics/AreaSpace.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(Area2D, "Area2D") {
    c.Prop("enabled", &Area2D::IsEnabled, &Area2D::SetEnabled);
    c.Prop("monitoring", &Area2D::IsMonitoring, &Area2D::SetMonitoring);
    c.Prop("monitorable", &Area2D::IsMonitorable, &Area2D::SetMonitorable);
    c.Prop("collisionLayer", &Area2D::GetCollisionLayer, &Area2D::SetCollisionLayer);
    c.Prop("collisionMask", &Area2D::GetCollisionMask, &Area2D::SetCollisionMask);
    c.Method("GetOverlappingAreas",
             static_cast<std::vector<Area2D*> (Area2D::*)()>(&Area2D::GetOverlappingAreas));
    ENG_METHOD(HasOverlappingAreas);
    // Its signals are of the area's own kind, so they are registered through the class record.
    auto signal = [&c](const char* name, Area2D::AreaSignal Area2D::*member) {
        c.Info().AddSignal(
            SignalInfo{name, [member](Object& o) -> SignalBase& { return static_cast<Area2D&>(o).*member; }});
    };
    signal("areaEntered", &Area2D::areaEntered);
    signal("areaExited", &Area2D::areaExited);
}

namespace {
bool Alive(const Area2D* a, ObjectId id) {
    return a && ObjectRegistry::Resolve(id) == a;
}

double ProjectRadius(double hx, double hy, Vec2 u, Vec2 v, Vec2 axis) {
    return hx * std::abs(u.Dot(axis)) + hy * std::abs(v.Dot(axis));
}

// The query's lists: a query raises no signal, so one set serves them all.
std::vector<AreaSpace::Candidate>& QueryCandidates() {
    static auto* candidates = new std::vector<AreaSpace::Candidate>();
    return *candidates;
}
std::vector<Area2D*>& QueryResult() {
    static auto* result = new std::vector<Area2D*>();
    return *result;
}

}  // namespace

struct Area2D::Scratch {
    std::vector<Area2D*> now;
    std::vector<Contact> merged;
    std::vector<Contact> ended;
    std::vector<Area2D*> started;
    std::vector<std::pair<Area2D*, ObjectId>> watchers;
};

// One set of lists per update under way, kept for the whole run (never freed, so areas freed at
// exit can still use them), so they keep the capacity they grew to.
class Area2D::ScratchLease {
public:
    ScratchLease() {
        if (static_cast<size_t>(depth_) == Stack().size()) Stack().push_back(std::make_unique<Scratch>());
        scratch_ = Stack()[static_cast<size_t>(depth_++)].get();
    }
    ~ScratchLease() { --depth_; }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& operator*() const { return *scratch_; }
    Scratch* operator->() const { return scratch_; }

private:
    static std::vector<std::unique_ptr<Scratch>>& Stack() {
        static auto* stack = new std::vector<std::unique_ptr<Scratch>>();
        return *stack;
    }
    static inline int depth_ = 0;
    Scratch* scratch_;
};

Area2D::Area2D() : Area2D(std::string("Area2D")) {}
Area2D::Area2D(std::string name) : Node2D(std::move(name)) {
    SetPhysicsProcess(false);
    warmWithParent_ = false;
}

Area2D::~Area2D() {
    for (CollisionShape2D* s : shapes_) s->area_ = nullptr;
    shapes_.clear();
    soleShape_ = nullptr;
    if (space_) {
        LeaveLists(false, false);
        space_->Remove(this);
    }
}

void Area2D::OnEnterTree() {
    // Its ancestors may be others now.
    modeEpoch_ = 0;
    if (AreaSpace* s = AreaSpace::For(GetTree(), true)) s->Add(this);
}

bool Area2D::AreaSignal::Lasting(ObjectId owner) const {
    return owner.IsNull() || owner == area_->GetId();
}

void Area2D::AreaSignal::Connected(ObjectId owner) {
    if (Lasting(owner)) ++area_->lasting_;
    area_->everConnected_ = true;
    area_->SetResting(false);
}

void Area2D::AreaSignal::Dropped(ObjectId owner) {
    if (Lasting(owner)) --area_->lasting_;
}

bool Area2D::Listened() const {
    if (lasting_ > 0) return true;
    return everConnected_ && (areaEntered.ConnectionCount() > 0 || areaExited.ConnectionCount() > 0);
}

void Area2D::OnExitTree() {
    // Others drop this area while it is still whole; its own listeners are going away with it.
    LeaveLists(true, false);
    if (space_) space_->Remove(this);
}

void Area2D::AddShape(CollisionShape2D* s) {
    if (std::find(shapes_.begin(), shapes_.end(), s) == shapes_.end()) shapes_.push_back(s);
    soleShape_ = shapes_.size() == 1 ? shapes_[0] : nullptr;
    s->area_ = this;
    ShapesChanged();
}

void Area2D::RemoveShape(CollisionShape2D* s) {
    std::erase(shapes_, s);
    soleShape_ = shapes_.size() == 1 ? shapes_[0] : nullptr;
    s->area_ = nullptr;
    ShapesChanged();
}

void Area2D::ShapesChanged() {
    shapesDirty_ = true;
    if (space_) space_->MarkDirty(this);
}

void Area2D::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // A disabled area has no per-frame step, so it leaves the process walk until it is enabled
    // again; one enabled during a frame before its turn still takes that turn.
    if (!on && IsProcessing()) {
        SetProcess(false);
        parked_ = true;
    } else if (on && parked_) {
        SetProcess(true);
        parked_ = false;
    }
    // Its next step decides whether it may rest.
    if (on) SetResting(false);
    if (space_) space_->UpdateFilter(this);
    if (!on)
        LeaveLists(true, true);
    else
        ShapesChanged();
}

void Area2D::SetCollisionLayer(uint32_t bits) {
    layer_ = bits;
    if (space_) space_->UpdateFilter(this);
}

void Area2D::SetMonitoring(bool on) {
    if (monitoring_ == on) return;
    monitoring_ = on;
    if (!on) DropOwnContacts(true);
}

void Area2D::SetMonitorable(bool on) {
    if (monitorable_ == on) return;
    monitorable_ = on;
    if (on) SetResting(false);
    if (space_) space_->UpdateFilter(this);
    if (!on) DropFromWatchers(true);
}

namespace {
void FetchLines(const void* base, const void* from, const void* to) {
    auto line = reinterpret_cast<uintptr_t>(from) & ~uintptr_t{63};
    for (auto end = reinterpret_cast<uintptr_t>(to); line < end; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    __builtin_prefetch(base);  // the node's first line: its parent and kind
}
}  // namespace

void Area2D::WarmOwn(const Area2D* a) {
    if (a) FetchLines(a, &a->position, &a->soleWorld_);
}

void Area2D::WarmAround(const Area2D* a) {
    if (!a) return;
    // The parent is not read (it may be cold): its transform would sit where any 2D node's does,
    // and a fetch of a wrong guess costs only the fetch.
    const auto* at = reinterpret_cast<const char*>(a);
    const ptrdiff_t transform = reinterpret_cast<const char*>(&a->position) - at;
    if (const auto* p = reinterpret_cast<const char*>(a->GetParent()))
        FetchLines(p, p + transform, p + sizeof(Node2D));
    if (const CollisionShape2D* s = a->soleShape_)
        FetchLines(s, &s->position, reinterpret_cast<const char*>(s) + sizeof(CollisionShape2D));
}

// Reads the processing mode settled by the last refresh.
bool Area2D::CanMonitor() const {
    return space_ && enabled_ && monitoring_ && !switchedOff_;
}

void Area2D::ComputeWorldShapes() {
    world_.clear();
    worldCount_ = 0;
    hasBounds_ = false;
    boundsExact_ = false;
    shapesDirty_ = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (CollisionShape2D* s : Shapes()) {
        if (s->disabled_) continue;
        // RefreshPlacement has just checked every enabled shape's transform (or the area's).
        const Transform2D& t = s->onArea_ ? LastGlobalTransform() : s->LastGlobalTransform();
        s->placedStamp_ = s->lastStamp_;
        WorldShape w;
        w.centre = t.origin;
        double sx = t.x.Length(), sy = t.y.Length();
        double ex, ey;
        if (s->kind_ == ShapeKind::Circle) {
            w.circle = true;
            w.radius = s->radius_ * std::max(sx, sy);
            ex = ey = w.radius;
        } else {
            w.u = sx > 0 ? t.x / sx : Vec2{1, 0};
            w.v = sy > 0 ? t.y / sy : Vec2{0, 1};
            w.hx = s->size_.x * 0.5 * sx;
            w.hy = s->size_.y * 0.5 * sy;
            ex = w.hx * std::abs(w.u.x) + w.hy * std::abs(w.v.x);
            ey = w.hx * std::abs(w.u.y) + w.hy * std::abs(w.v.y);
        }
        double x0 = w.centre.x - ex, x1 = w.centre.x + ex, y0 = w.centre.y - ey, y1 = w.centre.y + ey;
        if (!hasBounds_) {
            minX = x0, maxX = x1, minY = y0, maxY = y1;
            hasBounds_ = true;
        } else {
            minX = std::min(minX, x0), maxX = std::max(maxX, x1);
            minY = std::min(minY, y0), maxY = std::max(maxY, y1);
        }
        // The first one waits inline; a second moves both to the list.
        if (worldCount_ == 0) {
            soleWorld_ = w;
        } else {
            if (worldCount_ == 1) world_.push_back(soleWorld_);
            world_.push_back(w);
        }
        ++worldCount_;
    }
    bounds_ = hasBounds_ ? Rect2(minX, minY, maxX - minX, maxY - minY) : Rect2();
    boundsExact_ = worldCount_ == 1 && !soleWorld_.circle && soleWorld_.u.y == 0.0 && soleWorld_.v.x == 0.0;
}

bool Area2D::SettleAndCheckMoved() {
    // The inherited mode changes only with a mode set somewhere (which starts a new epoch) or with
    // new ancestors (which come with entering the tree).
    if (modeEpoch_ != ProcessModeEpoch()) {
        ProcessMode mode = ProcessMode::Inherit;
        for (const Node* n = this; n && mode == ProcessMode::Inherit; n = n->GetParent())
            mode = n->GetProcessMode();
        switchedOff_ = mode == ProcessMode::Disabled;
        modeEpoch_ = ProcessModeEpoch();
    }
    // Each shape's stamp covers the whole chain above it, this area included; any other change to
    // the shapes (added, removed, switched, resized) marks them dirty. Every shape is looked at, so
    // ComputeWorldShapes can read the transforms left behind.
    // A shape placed exactly on its area (the usual case) takes the area's transform and stamp
    // rather than walking the chain once more; stamps are unique to the node remade, so switching
    // between the two kinds of stamp reads as a move too.
    bool moved = shapesDirty_;
    uint64_t ownStamp = 0;
    for (CollisionShape2D* s : Shapes()) {
        if (s->disabled_) continue;
        s->onArea_ = s->position == Vec2{} && s->rotation == 0.0 && s->scale == Vec2{1.0, 1.0};
        if (s->onArea_) {
            if (ownStamp == 0) CachedGlobalTransform(ownStamp);
            s->lastStamp_ = ownStamp;
        } else {
            s->CachedGlobalTransform(s->lastStamp_);
        }
        if (s->placedStamp_ != s->lastStamp_) moved = true;
    }
    return moved;
}

void Area2D::RefreshPlacement() {
    if (!space_) return;
    bool wasOff = switchedOff_;
    refreshFrame_ = space_->CurrentFrame();
    if (SettleAndCheckMoved()) {
        ComputeWorldShapes();
        space_->Rebin(this);
    } else if (wasOff != switchedOff_) {
        space_->UpdateFilter(this);
    }
}

bool Area2D::ShapesOverlap(const Area2D& o) const {
    for (const WorldShape& a : World())
        for (const WorldShape& b : o.World()) {
            Vec2 d = b.centre - a.centre;
            if (a.circle && b.circle) {
                double r = a.radius + b.radius;
                if (d.LengthSquared() < r * r) return true;
            } else if (a.circle || b.circle) {
                const WorldShape& c = a.circle ? a : b;
                const WorldShape& box = a.circle ? b : a;
                Vec2 rel = c.centre - box.centre;
                double lx = Clamp(rel.Dot(box.u), -box.hx, box.hx);
                double ly = Clamp(rel.Dot(box.v), -box.hy, box.hy);
                Vec2 closest = box.u * lx + box.v * ly;
                if ((rel - closest).LengthSquared() < c.radius * c.radius) return true;
            } else {
                bool separated = false;
                for (Vec2 axis : {a.u, a.v, b.u, b.v}) {
                    double dist = std::abs(d.Dot(axis));
                    if (dist >= ProjectRadius(a.hx, a.hy, a.u, a.v, axis) +
                                    ProjectRadius(b.hx, b.hy, b.u, b.v, axis)) {
                        separated = true;
                        break;
                    }
                }
                if (!separated) return true;
            }
        }
    return false;
}

void Area2D::GetOverlappingAreas(std::vector<Area2D*>& out) {
    out.clear();
    if (!space_) return;
    // Itself first, so the others' catch-up below finds it refreshed already.
    RefreshPlacement();
    space_->PrepareQuery();
    if (!CanMonitor() || !hasBounds_) return;
    // Others are taken as of their latest refresh (PrepareQuery made sure it is this frame's).
    std::vector<AreaSpace::Candidate>& candidates = QueryCandidates();
    space_->Candidates(bounds_, mask_, this, candidates);
    size_t kept = 0;
    for (const AreaSpace::Candidate& c : candidates)
        if ((c.exact && boundsExact_) || ShapesOverlap(*c.area)) candidates[kept++] = c;
    candidates.resize(kept);
    if (kept > 1)
        std::sort(
            candidates.begin(), candidates.end(),
            [](const AreaSpace::Candidate& x, const AreaSpace::Candidate& y) { return x.serial < y.serial; });
    // Given room at once and grown to twice what it must hold, so a caller's list that keeps its
    // room soon stops allocating.
    if (out.capacity() < kept || out.capacity() == 0) out.reserve(std::max<size_t>(2 * kept, 16));
    for (const AreaSpace::Candidate& c : candidates) out.push_back(c.area);
}

std::vector<Area2D*> Area2D::GetOverlappingAreas() {
    std::vector<Area2D*> out;
    GetOverlappingAreas(out);
    return out;
}

bool Area2D::OverlapsArea(Area2D* other) {
    if (!other) return false;
    std::vector<Area2D*>& result = QueryResult();
    GetOverlappingAreas(result);
    return std::find(result.begin(), result.end(), other) != result.end();
}

bool Area2D::HasOverlappingAreas() {
    std::vector<Area2D*>& result = QueryResult();
    GetOverlappingAreas(result);
    return !result.empty();
}

void Area2D::Process(double) {
    if (!enabled_ || !space_) return;
    bool needed = !contacts_.empty() || Listened();
    // Nobody can find an unfindable area and nobody listens: its next query places it. Until a
    // connection or findability wakes it, there is nothing to do, so it leaves the walk.
    if (!monitorable_ && !needed) {
        SetResting(true);
        return;
    }
    // The contact update's query refreshes the area itself.
    if (needed)
        UpdateContacts();
    else
        RefreshPlacement();
}

void Area2D::UpdateContacts() {
    if (updating_) return;
    ScratchLease lists;
    std::vector<Area2D*>& now = lists->now;
    std::vector<Contact>& merged = lists->merged;
    std::vector<Contact>& ended = lists->ended;
    std::vector<Area2D*>& started = lists->started;
    GetOverlappingAreas(now);
    // Nothing found and nothing in contact: nothing starts or ends.
    if (now.empty() && contacts_.empty()) return;
    // Contacts whose area is gone already left (their end was reported when they left).
    std::erase_if(contacts_, [](const Contact& c) { return !Alive(c.area, c.id); });

    ended.clear();
    merged.clear();
    started.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < now.size()) {
        if (j == now.size() || (i < contacts_.size() && contacts_[i].serial < now[j]->serial_)) {
            ended.push_back(contacts_[i++]);
        } else if (i == contacts_.size() || now[j]->serial_ < contacts_[i].serial) {
            merged.push_back(Contact{now[j], now[j]->GetId(), now[j]->serial_, false});
            started.push_back(now[j++]);
        } else {
            merged.push_back(contacts_[i++]);
            ++j;
        }
    }
    if (ended.empty() && started.empty()) return;
    contacts_.assign(merged.begin(), merged.end());
    for (const Contact& c : ended) std::erase(c.area->watchers_, this);
    for (Area2D* s : started) s->watchers_.push_back(this);

    // Handlers may free this area: its own lists are read only while it is alive.
    Weak<Area2D> self(this);
    updating_ = true;
    for (size_t k = 0; k < ended.size(); ++k) {
        const Contact c = ended[k];
        if (!c.announced || !Alive(c.area, c.id)) continue;
        areaExited.Emit(c.area);
        if (!self) return;
    }
    for (size_t k = 0; k < started.size(); ++k) {
        Area2D* s = started[k];
        // A handler may have ended this contact already; only a live, listed contact is announced.
        auto it =
            std::find_if(contacts_.begin(), contacts_.end(), [s](const Contact& c) { return c.area == s; });
        if (it == contacts_.end() || !Alive(it->area, it->id)) continue;
        it->announced = true;
        areaEntered.Emit(s);
        if (!self) return;
    }
    updating_ = false;
}

void Area2D::DropFromWatchers(bool notify) {
    ScratchLease lists;
    std::vector<std::pair<Area2D*, ObjectId>>& watchers = lists->watchers;
    watchers.clear();
    for (Area2D* w : watchers_) watchers.emplace_back(w, w->GetId());
    watchers_.clear();
    Weak<Area2D> self(this);
    ObjectId myId = GetId();
    for (auto& [w, id] : watchers) {
        if (!Alive(w, id)) continue;
        auto it = std::find_if(w->contacts_.begin(), w->contacts_.end(),
                               [myId](const Contact& c) { return c.id == myId; });
        if (it == w->contacts_.end()) continue;
        bool announced = it->announced;
        w->contacts_.erase(it);
        if (notify && announced) {
            w->areaExited.Emit(this);
            if (!self) return;
        }
    }
}

void Area2D::DropOwnContacts(bool ownSignals) {
    // Copied out, so the area keeps its own list's room for its next contacts.
    ScratchLease lists;
    std::vector<Contact>& contacts = lists->ended;
    contacts.assign(contacts_.begin(), contacts_.end());
    contacts_.clear();
    for (const Contact& c : contacts)
        if (Alive(c.area, c.id)) std::erase(c.area->watchers_, this);
    if (!ownSignals) return;
    Weak<Area2D> self(this);
    for (const Contact& c : contacts) {
        if (!c.announced || !Alive(c.area, c.id)) continue;
        areaExited.Emit(c.area);
        if (!self) return;
    }
}

void Area2D::LeaveLists(bool notifyOthers, bool ownSignals) {
    Weak<Area2D> self(this);
    DropFromWatchers(notifyOthers);
    if (!self) return;
    DropOwnContacts(ownSignals);
}

}  // namespace eng

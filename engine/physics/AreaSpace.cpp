#include "engine/physics/AreaSpace.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/Area2D.h"
#include "engine/scene/SceneTree.h"

namespace eng {

namespace {
std::unordered_map<SceneTree*, std::unique_ptr<AreaSpace>>& Spaces() {
    static std::unordered_map<SceneTree*, std::unique_ptr<AreaSpace>> spaces;
    return spaces;
}
uint64_t g_nextSerial = 0;

void EraseValue(std::vector<uint32_t>& v, uint32_t value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
}
}  // namespace

AreaSpace* AreaSpace::For(SceneTree* tree, bool create) {
    auto& spaces = Spaces();
    auto it = spaces.find(tree);
    if (it != spaces.end()) return it->second.get();
    if (!create || !tree) return nullptr;
    auto* s = new AreaSpace(tree);
    spaces.emplace(tree, std::unique_ptr<AreaSpace>(s));
    return s;
}

int AreaSpace::CellX(double x) {
    double c = std::floor((x - kOriginX) / kCellSize);
    return c < 0 ? 0 : c >= kCellsX ? kCellsX - 1 : static_cast<int>(c);
}

int AreaSpace::CellY(double y) {
    double c = std::floor((y - kOriginY) / kCellSize);
    return c < 0 ? 0 : c >= kCellsY ? kCellsY - 1 : static_cast<int>(c);
}

uint64_t AreaSpace::CurrentFrame() const {
    return tree_->GetFrame();
}

void AreaSpace::Add(Area2D* area) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    records_[slot] = Record{};
    records_[slot].area = area;
    area->space_ = this;
    area->slot_ = slot;
    area->serial_ = ++g_nextSerial;
    area->refreshFrame_ = UINT64_MAX;
    ++live_;
    dirty_.push_back(slot);
}

void AreaSpace::Unlist(Record& r, uint32_t slot) {
    if (r.big) {
        EraseValue(big_, slot);
        r.big = false;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) EraseValue(Cell(x, y), slot);
    r.x0 = r.y0 = 0;
    r.x1 = r.y1 = -1;
}

void AreaSpace::Remove(Area2D* area) {
    uint32_t slot = area->slot_;
    if (slot >= records_.size() || records_[slot].area != area) return;
    Unlist(records_[slot], slot);
    records_[slot].area = nullptr;
    freeSlots_.push_back(slot);
    EraseValue(dirty_, slot);
    area->space_ = nullptr;
    if (--live_ == 0) {
        SceneTree* tree = tree_;
        Spaces().erase(tree);  // deletes this
    }
}

void AreaSpace::Rebin(Area2D* area) {
    uint32_t slot = area->slot_;
    if (slot >= records_.size() || records_[slot].area != area) return;
    Record& r = records_[slot];
    if (!area->hasBounds_) {
        Unlist(r, slot);
        r.listed = false;
        return;
    }
    const Rect2& b = area->bounds_;
    r.bounds = b;
    // Still inside the box it was listed with: every cell it touches already lists it.
    if (r.listed && b.position.x >= r.fat.position.x && b.position.y >= r.fat.position.y &&
        b.position.x + b.size.x <= r.fat.position.x + r.fat.size.x &&
        b.position.y + b.size.y <= r.fat.position.y + r.fat.size.y)
        return;
    Unlist(r, slot);
    r.listed = true;
    r.fat = Rect2(b.position - Vec2{kMargin, kMargin}, b.size + Vec2{2 * kMargin, 2 * kMargin});
    int x0 = CellX(r.fat.position.x), x1 = CellX(r.fat.position.x + r.fat.size.x);
    int y0 = CellY(r.fat.position.y), y1 = CellY(r.fat.position.y + r.fat.size.y);
    if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerArea) {
        r.big = true;
        big_.push_back(slot);
        return;
    }
    r.x0 = x0;
    r.y0 = y0;
    r.x1 = x1;
    r.y1 = y1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Cell(x, y).push_back(slot);
}

void AreaSpace::MarkDirty(Area2D* area) {
    uint32_t slot = area->slot_;
    if (slot < records_.size() && records_[slot].area == area) dirty_.push_back(slot);
}

void AreaSpace::PrepareQuery() {
    while (!dirty_.empty()) {
        uint32_t slot = dirty_.back();
        dirty_.pop_back();
        if (slot < records_.size() && records_[slot].area) records_[slot].area->RefreshPlacement();
    }
    uint64_t frame = CurrentFrame();
    if (frame == syncedFrame_) return;
    syncedFrame_ = frame;
    // Refreshing re-lists areas but never adds or removes records, so indices stay valid.
    for (size_t i = 0; i < records_.size(); ++i) {
        Area2D* a = records_[i].area;
        if (a && a->refreshFrame_ != frame) a->RefreshPlacement();
    }
}

void AreaSpace::Candidates(const Rect2& box, std::vector<Area2D*>& out) {
    out.clear();
    if (++stamp_ == 0) {
        for (auto& r : records_) r.stamp = 0;
        stamp_ = 1;
    }
    auto take = [&](uint32_t slot) {
        Record& r = records_[slot];
        if (!r.area || r.stamp == stamp_) return;
        r.stamp = stamp_;
        if (r.bounds.Intersects(box)) out.push_back(r.area);
    };
    for (uint32_t slot : big_) take(slot);
    int x0 = CellX(box.position.x), x1 = CellX(box.position.x + box.size.x);
    int y0 = CellY(box.position.y), y1 = CellY(box.position.y + box.size.y);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (uint32_t slot : Cell(x, y)) take(slot);
}

}  // namespace eng

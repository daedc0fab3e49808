/*
 * Sorts the boxes of areas into uniform grids, one per layer value, and returns the areas that may
 * meet a query's box. An area's state is copied into a record; Rebin turns new bounds into entries
 * in cells or on the big list, and Candidates filters by those records. PrepareQuery has to run
 * before Candidates, which refreshes no area itself. A slot number ties together an area, its
 * record, its cell entries and the active and big lists, so it leaves these before it is reused.
 * Removing the last area destroys the space.
 */
#include "engine/physics/AreaSpace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/Area2D.h"
#include "engine/scene/SceneTree.h"

namespace eng {

namespace {
// The map owns the spaces: For adds an entry and Remove erases it with the tree's last area, so a
// pointer from For must not be kept beyond that.
std::unordered_map<SceneTree*, std::unique_ptr<AreaSpace>>& Spaces() {
    static std::unordered_map<SceneTree*, std::unique_ptr<AreaSpace>> spaces;
    return spaces;
}
// Shared by the spaces of all trees and only counted up, so an area that comes back sorts after
// everything that entered before it.
uint64_t g_nextSerial = 0;

// Fills the gap with the last element, so order is not kept. Only the first match goes; a value
// that is absent changes nothing.
void EraseValue(std::vector<uint32_t>& v, uint32_t value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
}

constexpr float kNever = std::numeric_limits<float>::infinity();
}  // namespace

namespace {
// Leaves an inside-out box: x0 < qx1 fails for +infinity whatever the query is. Slot 0 is a real
// slot as well, so the box, not the slot, marks a place as unused.
void ClearEntry(float* x0, float* y0, float* x1, float* y1, uint32_t* slot, size_t k) {
    x0[k] = y0[k] = kNever;
    x1[k] = y1[k] = -kNever;
    slot[k] = 0;
}
}  // namespace

void AreaSpace::Grid::Add(Cell& cell, uint32_t slot, float x0, float y0, float x1, float y1, uint32_t xBins,
                          uint32_t yBins) {
    // A new cell has count 0 and room 0, so its first entry comes through here too. The ninth
    // entry finds count 8 and room 1 and moves the cell to a run of 2 blocks, class 1 in freeRuns.
    if (cell.count == cell.room * CellBlock::kSize) {
        uint32_t room = cell.room == 0 ? 1 : cell.room * 2;
        size_t cls = static_cast<size_t>(std::countr_zero(room));
        if (freeRuns.size() <= cls) freeRuns.resize(cls + 1);
        uint32_t base;
        if (!freeRuns[cls].empty()) {
            base = freeRuns[cls].back();
            freeRuns[cls].pop_back();
        } else {
            // Runs are kept as indices, not pointers, because this resize may move the whole
            // store.
            base = static_cast<uint32_t>(blocks.size());
            blocks.resize(blocks.size() + room);
        }
        std::copy(blocks.begin() + cell.base, blocks.begin() + cell.base + cell.room, blocks.begin() + base);
        // Needed for new and reused runs alike: a reused one still holds its former cell's
        // entries, and a zeroed box would meet any query around the origin and report slot 0.
        for (uint32_t b = base + cell.room; b < base + room; ++b)
            for (size_t i = 0; i < CellBlock::kSize; ++i)
                ClearEntry(blocks[b].x0, blocks[b].y0, blocks[b].x1, blocks[b].y1, blocks[b].slot, i);
        if (cell.room > 0) freeRuns[static_cast<size_t>(std::countr_zero(cell.room))].push_back(cell.base);
        cell.base = base;
        cell.room = room;
    }
    // Entries are packed without gaps: with 11 in the cell, the next goes to block 1, place 3.
    CellBlock& block = blocks[cell.base + cell.count / CellBlock::kSize];
    size_t k = cell.count % CellBlock::kSize;
    block.x0[k] = x0, block.y0[k] = y0, block.x1[k] = x1, block.y1[k] = y1;
    block.slot[k] = slot;
    ++cell.count;
    cell.xBins |= xBins;
    cell.yBins |= yBins;
}

// The last entry takes the place of the erased one.
void AreaSpace::Grid::Erase(Cell& cell, uint32_t slot) {
    // Rounded up, so 11 entries give 2 blocks, the second with 3 places in use.
    uint32_t used = (cell.count + CellBlock::kSize - 1) / CellBlock::kSize;
    for (uint32_t b = 0; b < used; ++b) {
        CellBlock& block = blocks[cell.base + b];
        // Unused places hold slot 0 too: only the used ones count.
        uint32_t inBlock = std::min<uint32_t>(CellBlock::kSize, cell.count - b * CellBlock::kSize);
        int k = -1;
#if defined(__SSE2__)
        const __m128i want = _mm_set1_epi32(static_cast<int>(slot));
        auto* slots = reinterpret_cast<const __m128i*>(block.slot);
        // Places 0 to 3 land in bits 0 to 3 and places 4 to 7 in bits 4 to 7, so the lowest set
        // bit is the place in the block.
        int bits = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(slots), want))) |
                   _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(slots + 1), want))) << 4;
        bits &= (1 << inBlock) - 1;
        if (bits != 0) k = __builtin_ctz(static_cast<unsigned>(bits));
#else
        for (uint32_t i = 0; i < inBlock && k < 0; ++i)
            if (block.slot[i] == slot) k = static_cast<int>(i);
#endif
        if (k < 0) continue;
        uint32_t last = cell.count - 1;
        CellBlock& lastBlock = blocks[cell.base + last / CellBlock::kSize];
        size_t lk = last % CellBlock::kSize;
        block.x0[k] = lastBlock.x0[lk], block.y0[k] = lastBlock.y0[lk];
        block.x1[k] = lastBlock.x1[lk], block.y1[k] = lastBlock.y1[lk];
        block.slot[k] = lastBlock.slot[lk];
        // Cleared after the copy, so it also works when the erased entry is the last one.
        // ForEachMeeting tests whole blocks and would otherwise still report the old box.
        ClearEntry(lastBlock.x0, lastBlock.y0, lastBlock.x1, lastBlock.y1, lastBlock.slot, lk);
        cell.count = last;
        // One box's marks cannot be taken back while others may share them, so they are reset only
        // here. The run stays with the cell for its next entries.
        if (last == 0) cell.xBins = cell.yBins = 0;
        return;
    }
}

// Tests all eight places of a block without looking at the count, relying on unused ones being
// inside out. It holds a pointer into the store, so take must not list or unlist anything.
template <typename Take>
void AreaSpace::Grid::ForEachMeeting(const Cell& cell, float bx0, float by0, float bx1, float by1,
                                     Take&& take) const {
#if defined(__SSE2__)
    const __m128 qx0 = _mm_set1_ps(bx0), qy0 = _mm_set1_ps(by0);
    const __m128 qx1 = _mm_set1_ps(bx1), qy1 = _mm_set1_ps(by1);
    const CellBlock* block0 = blocks.data() + cell.base;
    uint32_t used = (cell.count + CellBlock::kSize - 1) / CellBlock::kSize;
    for (uint32_t b = 0; b < used; ++b) {
        const CellBlock& block = block0[b];
        for (int h = 0; h < CellBlock::kSize; h += 4) {
            __m128 hit = _mm_and_ps(_mm_cmplt_ps(_mm_loadu_ps(block.x0 + h), qx1),
                                    _mm_cmplt_ps(qx0, _mm_loadu_ps(block.x1 + h)));
            hit = _mm_and_ps(hit, _mm_cmplt_ps(_mm_loadu_ps(block.y0 + h), qy1));
            hit = _mm_and_ps(hit, _mm_cmplt_ps(qy0, _mm_loadu_ps(block.y1 + h)));
            for (int bits = _mm_movemask_ps(hit); bits != 0; bits &= bits - 1)
                take(block.slot[h + __builtin_ctz(static_cast<unsigned>(bits))]);
        }
    }
#else
    const CellBlock* block0 = blocks.data() + cell.base;
    uint32_t used = (cell.count + CellBlock::kSize - 1) / CellBlock::kSize;
    for (uint32_t b = 0; b < used; ++b) {
        const CellBlock& block = block0[b];
        for (int k = 0; k < CellBlock::kSize; ++k)
            if (block.x0[k] < bx1 && bx0 < block.x1[k] && block.y0[k] < by1 && by0 < block.y1[k])
                take(block.slot[k]);
    }
#endif
}

AreaSpace* AreaSpace::For(SceneTree* tree, bool create) {
    auto& spaces = Spaces();
    auto it = spaces.find(tree);
    if (it != spaces.end()) return it->second.get();
    if (!create || !tree) return nullptr;
    // The constructor is private, so make_unique cannot be used here.
    auto* s = new AreaSpace(tree);
    spaces.emplace(tree, std::unique_ptr<AreaSpace>(s));
    return s;
}

// For example x = 100 gives (100 + 4096) / 64 = 65.56, cell 65, and x = -5000 gives a negative
// value, cell 0.
int AreaSpace::CellX(double x) {
    double c = std::floor((x - kOriginX) / kCellSize);
    // Written so that a NaN from broken placement math lands in a border cell too.
    if (!(c >= 0)) return 0;
    // Compared as a double before the cast, since converting a value too large for int is
    // undefined.
    return c >= kCellsX ? kCellsX - 1 : static_cast<int>(c);
}

int AreaSpace::CellY(double y) {
    double c = std::floor((y - kOriginY) / kCellSize);
    if (!(c >= 0)) return 0;
    return c >= kCellsY ? kCellsY - 1 : static_cast<int>(c);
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
    // Clears what the slot's last user left. The stamp becomes 0, which no query uses, so the
    // newcomer is not taken for already seen.
    records_[slot] = Record{};
    records_[slot].area = area;
    area->space_ = this;
    area->slot_ = slot;
    area->serial_ = ++g_nextSerial;
    // No frame counts as refreshed yet, so the walk in PrepareQuery will not skip the area.
    area->refreshFrame_ = UINT64_MAX;
    records_[slot].serial = area->serial_;
    UpdateFilter(area);
    ++live_;
    // UpdateFilter queues only areas that can be found; this push covers the others too. A slot
    // queued twice is simply refreshed twice.
    dirty_.push_back(slot);
}

void AreaSpace::Unlist(Record& r, uint32_t slot) {
    if (r.big) {
        EraseValue(big_, slot);
        r.big = false;
    }
    // An area on the big list keeps an empty cell range, so it is never looked for in a grid. The
    // same holds for an unlisted one, which makes a repeated call harmless.
    if (r.x1 >= r.x0) {
        Grid& grid = *grids_[r.grid];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) grid.Erase(grid.At(x, y), slot);
    }
    r.x0 = r.y0 = 0;
    r.x1 = r.y1 = -1;
    r.listed = false;
}

void AreaSpace::Remove(Area2D* area) {
    uint32_t slot = area->slot_;
    // A second removal, or a slot that has passed to another area, ends here without touching that
    // record.
    if (slot >= records_.size() || records_[slot].area != area) return;
    Unlist(records_[slot], slot);
    SetActive(slot, false);
    records_[slot].area = nullptr;
    freeSlots_.push_back(slot);
    EraseValue(dirty_, slot);
    area->space_ = nullptr;
    if (--live_ == 0) {
        // Copied first because the erase destroys tree_ with the space; no member may be used
        // after it.
        SceneTree* tree = tree_;
        Spaces().erase(tree);  // deletes this
    }
}

void AreaSpace::Rebin(Area2D* area) {
    uint32_t slot = area->slot_;
    if (slot >= records_.size() || records_[slot].area != area) return;
    Record& r = records_[slot];
    UpdateFilter(area);
    if (!area->hasBounds_ || r.active < 0) {
        // Nothing to find: an area without bounds, or one nobody may find.
        Unlist(r, slot);
        return;
    }
    const Rect2& b = area->bounds_;
    // An unlisted record may hold old bounds or none, so its step counts as zero.
    Vec2 step = r.listed ? b.position - r.bounds.position : Vec2{};
    // Stored even when nothing is listed below: Seek lists from these bounds later, and Candidates
    // tests them rather than the grown box.
    r.bounds = b;
    // Nobody has looked for its layer yet: the first query that does lists it.
    if (!(r.layer & sought_)) return;
    // Still inside the box it was listed with: every cell it touches already lists it.
    if (r.listed && b.position.x >= r.fat.position.x && b.position.y >= r.fat.position.y &&
        b.position.x + b.size.x <= r.fat.position.x + r.fat.size.x &&
        b.position.y + b.size.y <= r.fat.position.y + r.fat.size.y)
        return;
    // Must come before List, which overwrites the cell range needed to find the old entries.
    Unlist(r, slot);
    List(r, slot, step);
}

void AreaSpace::List(Record& r, uint32_t slot, Vec2 step) {
    const Rect2& b = r.bounds;
    r.listed = true;
    // Grown ahead of a steady mover (a shot, a walker), so it crosses its box less often.
    Vec2 lead = step * kLead;
    // A box from x 100 to 110 that moved by 5 has a lead of 20 and is listed from 96 to 134. Four
    // more such steps end at 130 and need no listing; the fifth reaches 135 and does.
    Vec2 lo = b.position - Vec2{kMargin, kMargin} + Vec2{std::min(lead.x, 0.0), std::min(lead.y, 0.0)};
    Vec2 hi =
        b.position + b.size + Vec2{kMargin, kMargin} + Vec2{std::max(lead.x, 0.0), std::max(lead.y, 0.0)};
    // The limit is a step of 32 on either axis. The negated test also sends a NaN lead down this
    // path.
    if (!(std::abs(lead.x) <= kMaxLead && std::abs(lead.y) <= kMaxLead)) {
        // A jump (a wrap round, a teleport) is no steady step.
        lo = b.position - Vec2{kMargin, kMargin};
        hi = b.position + b.size + Vec2{kMargin, kMargin};
    }
    r.fat = Rect2(lo, hi - lo);
    int x0 = CellX(r.fat.position.x), x1 = CellX(r.fat.position.x + r.fat.size.x);
    int y0 = CellY(r.fat.position.y), y1 = CellY(r.fat.position.y + r.fat.size.y);
    // 16 by 16 cells still fit; 17 by 16 go to the big list. The cell range is left empty then, as
    // Unlist expects.
    if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerArea) {
        r.big = true;
        big_.push_back(slot);
        return;
    }
    r.x0 = x0;
    r.y0 = y0;
    r.x1 = x1;
    r.y1 = y1;
    // One pixel out covers the rounding to float.
    r.grid = GridFor(r.layer);
    Grid& grid = *grids_[r.grid];
    float ex0 = static_cast<float>(r.fat.position.x - 1.0), ey0 = static_cast<float>(r.fat.position.y - 1.0);
    float ex1 = static_cast<float>(r.fat.position.x + r.fat.size.x + 1.0);
    float ey1 = static_cast<float>(r.fat.position.y + r.fat.size.y + 1.0);
    // For a cell starting at 0, a span from 10 to 20 marks bins 5 to 10, the bits 0x7E0.
    const double fx0 = r.fat.position.x, fx1 = r.fat.position.x + r.fat.size.x;
    const double fy0 = r.fat.position.y, fy1 = r.fat.position.y + r.fat.size.y;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            grid.Add(grid.At(x, y), slot, ex0, ey0, ex1, ey1, Bins(fx0, fx1, CellStartX(x)),
                     Bins(fy0, fy1, CellStartY(y)));
}

// Matches the whole layer value, not single bits: layers 1 and 3 get separate grids. Each new
// value costs 256 by 192 cells and lengthens this scan. Grids are not dropped while the space
// lives, so an index kept in a record stays valid.
uint32_t AreaSpace::GridFor(uint32_t layer) {
    for (size_t i = 0; i < grids_.size(); ++i)
        if (grids_[i]->layer == layer) return static_cast<uint32_t>(i);
    auto grid = std::make_unique<Grid>();
    grid->layer = layer;
    grid->cells.resize(static_cast<size_t>(kCellsX) * kCellsY);
    grids_.push_back(std::move(grid));
    return static_cast<uint32_t>(grids_.size() - 1);
}

// Keeps active_ and each record's index into it in step; asking for the present state does
// nothing.
void AreaSpace::SetActive(uint32_t slot, bool on) {
    Record& r = records_[slot];
    if (on == (r.active >= 0)) return;
    if (on) {
        r.active = static_cast<int32_t>(active_.size());
        active_.push_back(slot);
        return;
    }
    uint32_t last = active_.back();
    active_[static_cast<size_t>(r.active)] = last;
    records_[last].active = r.active;
    active_.pop_back();
    // Set last: when the slot is itself the last in the list, the line that updates the moved
    // record has just written to this one.
    r.active = -1;
}

void AreaSpace::UpdateFilter(Area2D* area) {
    uint32_t slot = area->slot_;
    if (slot >= records_.size() || records_[slot].area != area) return;
    Record& r = records_[slot];
    bool canBeFound = area->enabled_ && area->monitorable_;
    // Worked out before SetActive and the layer copy below, which overwrite what it compares.
    bool relist = canBeFound && (r.active < 0 || r.layer != area->layer_);
    // A switched-off area is hidden from queries but stays in active_, so the frame's walk goes on
    // refreshing it.
    r.findable = canBeFound && !area->switchedOff_;
    r.exact = area->boundsExact_;
    SetActive(slot, canBeFound);
    if (!canBeFound || r.layer != area->layer_) Unlist(r, slot);
    r.layer = area->layer_;
    if (relist) {
        // Listed again at its next placement, which the next query makes.
        area->shapesDirty_ = true;
        dirty_.push_back(slot);
    }
}

void AreaSpace::MarkDirty(Area2D* area) {
    uint32_t slot = area->slot_;
    if (slot < records_.size() && records_[slot].area == area) dirty_.push_back(slot);
}

void AreaSpace::PrepareQuery() {
    while (!dirty_.empty()) {
        uint32_t slot = dirty_.back();
        // Taken off before the refresh, so slots queued meanwhile are handled by the same loop. A
        // slot whose area has gone is skipped.
        dirty_.pop_back();
        if (slot < records_.size() && records_[slot].area) records_[slot].area->RefreshPlacement();
    }
    uint64_t frame = CurrentFrame();
    if (frame == syncedFrame_) return;
    syncedFrame_ = frame;
    // Refreshing re-lists areas but never adds or removes records, and a refreshed area stays
    // findable (or is swapped out behind the index), so the walk stays valid.
    // The areas that have not stepped yet are cold (thousands of shots at the frame's first
    // query), so the walk fetches ahead in two stages: an area's own lines, then, once those are
    // in, the lines of its parent and its shape that the check of its placement reads.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < active_.size(); ++i) {
        // At i = 0 this warms entry 16 and the next line entry 8, so an entry's own lines have
        // eight rounds to arrive before its pointers are followed.
        if (i + 2 * kAhead < active_.size()) Area2D::WarmOwn(records_[active_[i + 2 * kAhead]].area);
        if (i + kAhead < active_.size()) Area2D::WarmAround(records_[active_[i + kAhead]].area);
        Area2D* a = records_[active_[i]].area;
        if (a && a->refreshFrame_ != frame) a->RefreshPlacement();
    }
}

void AreaSpace::Seek(uint32_t mask) {
    // With bit 1 sought and a mask of 3, only bit 2 is fresh. An area on layer 3 is listed already
    // through bit 1 and is passed over below.
    uint32_t fresh = mask & ~sought_;
    sought_ |= mask;
    // Every findable area has been placed this frame (the query's catch-up ran): its record holds
    // its bounds.
    for (uint32_t slot : active_) {
        Record& r = records_[slot];
        if ((r.layer & fresh) && !r.listed && r.area && r.area->hasBounds_) List(r, slot, Vec2{});
    }
}

void AreaSpace::Candidates(const Rect2& box, uint32_t mask, const Area2D* self, std::vector<Candidate>& out) {
    out.clear();
    if (mask & ~sought_) Seek(mask);
    // A new stamp per query replaces clearing a seen-flag in every record. When the counter wraps
    // to 0 the old stamps are wiped, or an area last seen in an earlier round could match and be
    // dropped.
    if (++stamp_ == 0) {
        for (auto& r : records_) r.stamp = 0;
        stamp_ = 1;
    }
    // Everything a query needs of the others is kept in the records, so rejecting an area never
    // touches the area itself.
    auto take = [&](uint32_t slot) {
        Record& r = records_[slot];
        if (r.stamp == stamp_) return;
        // Set before the tests, so an area listed in several cells is judged once, even when it is
        // rejected.
        r.stamp = stamp_;
        if (!r.area || r.area == self || !r.findable || !(r.layer & mask) || !r.bounds.Intersects(box))
            return;
        out.push_back(Candidate{r.serial, r.area, r.exact});
    };
    // The big list mixes all layers; take sorts out those the mask does not want.
    for (uint32_t slot : big_) take(slot);
    int x0 = CellX(box.position.x), x1 = CellX(box.position.x + box.size.x);
    int y0 = CellY(box.position.y), y1 = CellY(box.position.y + box.size.y);
    // The box as floats, rounded outwards like the entries (a NaN box finds nothing, as before).
    float bx0 = static_cast<float>(box.position.x - 1.0), by0 = static_cast<float>(box.position.y - 1.0);
    float bx1 = static_cast<float>(box.position.x + box.size.x + 1.0);
    float by1 = static_cast<float>(box.position.y + box.size.y + 1.0);
    // The box's bins in the first and last column and row it covers; those between it covers
    // whole.
    const double qx0 = box.position.x, qx1 = box.position.x + box.size.x;
    const double qy0 = box.position.y, qy1 = box.position.y + box.size.y;
    // A query from x 30 to 100 covers cells starting at 0 and 64: bins 15 to 31 in the first, 0 to
    // 18 in the last.
    const uint32_t xFirst = Bins(qx0, qx1, CellStartX(x0)), xLast = Bins(qx0, qx1, CellStartX(x1));
    const uint32_t yFirst = Bins(qy0, qy1, CellStartY(y0)), yLast = Bins(qy0, qy1, CellStartY(y1));
    for (auto& grid : grids_) {
        if (!(grid->layer & mask)) continue;
        for (int y = y0; y <= y1; ++y) {
            uint32_t yBins = y == y0 ? yFirst : y == y1 ? yLast : ~uint32_t{0};
            for (int x = x0; x <= x1; ++x) {
                // With a single column the first marks apply, and they are already cut at both
                // ends.
                uint32_t xBins = x == x0 ? xFirst : x == x1 ? xLast : ~uint32_t{0};
                const Cell& cell = grid->At(x, y);
                // Marks may be left over from erased boxes, which costs a needless read but loses
                // no area. An empty cell has none and is skipped.
                if ((cell.xBins & xBins) && (cell.yBins & yBins))
                    grid->ForEachMeeting(cell, bx0, by0, bx1, by1, take);
            }
        }
    }
}

}  // namespace eng

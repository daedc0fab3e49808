#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Area2D;
class SceneTree;

/// The broadphase of one scene tree's areas: a uniform grid of square cells (a lane field is wide
/// and regular, so a grid beats a tree here). Each area is listed in the cells its grown bounds
/// cover and re-listed only when it leaves that box; areas too large for cells sit on a short list
/// that every query looks at. Only areas that can be found (enabled and monitorable) are listed and
/// refreshed by the space. Each layer value has a grid of its own, so a query walks only the grids
/// its mask meets, and cells keep each area's listed box, so far areas are passed over without
/// touching their records. A layer no query has looked for yet is not listed in cells at all (its
/// areas only keep their bounds in their records): the first query whose mask meets it lists them,
/// so areas that are only ever the askers (shots) cost no cell upkeep.
class AreaSpace {
public:
    static constexpr double kCellSize = 64.0;
    // The grid covers x from kOriginX and y from kOriginY over kCellsX by kCellsY cells; anything
    // beyond is listed in the border cells, which stays correct and only costs speed out there.
    static constexpr double kOriginX = -4096.0;
    static constexpr double kOriginY = -4096.0;
    static constexpr int kCellsX = 256;
    static constexpr int kCellsY = 192;
    static constexpr int kMaxCellsPerArea = 256;
    /// Areas are listed with their bounds grown by this much, and by kLead times their last step
    /// ahead of them, so one that moves a little each frame is re-listed only now and then.
    static constexpr double kMargin = 4.0;
    static constexpr double kLead = 4.0;
    static constexpr double kMaxLead = 128.0;

    /// The space of a tree, made on first use when create is set; it goes with its last area.
    static AreaSpace* For(SceneTree* tree, bool create);

    void Add(Area2D* area);
    void Remove(Area2D* area);
    /// Re-lists an area after its bounds changed.
    void Rebin(Area2D* area);
    /// The area's shapes changed: it is refreshed before the next query.
    void MarkDirty(Area2D* area);
    /// Before a query: refreshes dirty areas and, at the first query of a frame, every findable area
    /// that has not refreshed itself this frame.
    void PrepareQuery();
    struct Candidate {
        uint64_t serial;
        Area2D* area;
        bool exact;  // its bounds are exactly its one shape (an upright rectangle)
    };
    /// Areas other than self that may be found (enabled, monitorable, not switched off), whose layer
    /// meets mask and whose refreshed bounds meet box; each once, in no particular order.
    void Candidates(const Rect2& box, uint32_t mask, const Area2D* self, std::vector<Candidate>& out);
    /// Copies an area's layer and findability into its record after they changed, and lists or
    /// unlists it.
    void UpdateFilter(Area2D* area);

    uint64_t CurrentFrame() const;
    size_t Count() const { return live_; }

private:
    explicit AreaSpace(SceneTree* tree) : tree_(tree) {}
    struct Record {
        // What a query reads of every candidate comes first, in one cache line.
        uint32_t stamp = 0;
        uint32_t layer = 0;
        Area2D* area = nullptr;
        uint64_t serial = 0;
        Rect2 bounds;  // bounds at the latest refresh
        bool findable = false;
        bool exact = false;
        bool big = false;
        bool listed = false;
        int32_t active = -1;                   // index in active_, -1 when not findable at all
        uint32_t grid = 0;                     // the grid of its layer, while listed in cells
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cell range, empty when x1 < x0
        Rect2 fat;                             // bounds when listed, grown by the margin
    };
    // A cell lists each area with its listed box (rounded outwards), so a query passes over far
    // areas without touching their records. The boxes are kept eight to a block, each coordinate in
    // its own row, so a query tests four of them at once; unused places hold a box nothing meets.
    // A cell's blocks are one run in its grid's store, a power of two long; a full cell moves to a
    // run twice as long and leaves its old run for another cell to take, so listing allocates only
    // when the store itself has to grow (by doubling).
    struct CellBlock {
        static constexpr int kSize = 8;
        float x0[kSize], y0[kSize], x1[kSize], y1[kSize];
        uint32_t slot[kSize];
    };
    // A cell also marks which of its 32 columns and 32 rows (kBin wide) the listed boxes reached
    // since it was last empty (a box beyond the cell marks the edge), so a query that misses them
    // all (a shot flying between two lanes that share a row of cells) reads none of its blocks.
    // The marks are made from the listed boxes before their rounding to float, and the query's
    // from its own box, so they are exact where the entries are not.
    static constexpr int kBins = 32;
    static constexpr double kBin = kCellSize / kBins;
    struct Cell {
        uint32_t base = 0;  // first block of its run
        uint32_t room = 0;  // blocks in its run
        uint32_t count = 0;
        uint32_t xBins = 0, yBins = 0;
    };
    /// The bins of a cell starting at start that the span from lo to hi reaches (all for NaN).
    static uint32_t Bins(double lo, double hi, double start) {
        double l = (lo - start) * (1.0 / kBin), h = (hi - start) * (1.0 / kBin);
        int b0 = !(l >= 0) ? 0 : l >= kBins - 1 ? kBins - 1 : static_cast<int>(l);
        int b1 = !(h < kBins - 1) ? kBins - 1 : h < 0 ? 0 : static_cast<int>(h);
        return b1 < b0 ? 0 : static_cast<uint32_t>((uint64_t{2} << b1) - 1) & ~((uint32_t{1} << b0) - 1);
    }
    static double CellStartX(int x) { return kOriginX + x * kCellSize; }
    static double CellStartY(int y) { return kOriginY + y * kCellSize; }
    struct Grid {
        uint32_t layer = 0;
        std::vector<Cell> cells;
        std::vector<CellBlock> blocks;
        std::vector<std::vector<uint32_t>> freeRuns;  // bases of unused runs, by log2 of length
        Cell& At(int x, int y) { return cells[static_cast<size_t>(y) * kCellsX + x]; }
        void Add(Cell& cell, uint32_t slot, float x0, float y0, float x1, float y1, uint32_t xBins,
                 uint32_t yBins);
        void Erase(Cell& cell, uint32_t slot);
        /// Calls take(slot) for each entry of the cell whose box meets the given one (strictly).
        template <typename Take>
        void ForEachMeeting(const Cell& cell, float bx0, float by0, float bx1, float by1, Take&& take) const;
    };
    uint32_t GridFor(uint32_t layer);
    static int CellX(double x);
    static int CellY(double y);
    void Unlist(Record& r, uint32_t slot);
    /// Lists a placed, unlisted area in the cells (or on the big list) of its bounds, grown ahead by step.
    void List(Record& r, uint32_t slot, Vec2 step);
    /// Lists the placed areas of layers the mask looks for first.
    void Seek(uint32_t mask);
    void SetActive(uint32_t slot, bool on);

    SceneTree* tree_;
    std::vector<Record> records_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<Grid>> grids_;
    std::vector<uint32_t> active_;  // slots of the areas that can be found
    std::vector<uint32_t> big_;
    std::vector<uint32_t> dirty_;
    uint64_t syncedFrame_ = UINT64_MAX;
    uint32_t stamp_ = 0;
    uint32_t sought_ = 0;  // the layer bits some query's mask has met
    size_t live_ = 0;
};

}  // namespace eng

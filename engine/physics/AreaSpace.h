#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Area2D;
class SceneTree;

/// The broadphase of one scene tree's areas: a uniform grid of square cells (a lane field is wide
/// and regular, so a grid beats a tree here). Each area is listed in the cells its grown bounds
/// cover and re-listed only when it leaves that box; areas too large for cells sit on a short list
/// that every query looks at.
class AreaSpace {
public:
    static constexpr double kCellSize = 128.0;
    // The grid covers x from kOriginX and y from kOriginY over kCellsX by kCellsY cells; anything
    // beyond is listed in the border cells, which stays correct and only costs speed out there.
    static constexpr double kOriginX = -4096.0;
    static constexpr double kOriginY = -4096.0;
    static constexpr int kCellsX = 128;
    static constexpr int kCellsY = 96;
    static constexpr int kMaxCellsPerArea = 256;
    /// Areas are listed with their bounds grown by this much, so one that moves a little each frame
    /// is re-listed only now and then.
    static constexpr double kMargin = 32.0;

    /// The space of a tree, made on first use when create is set; it goes with its last area.
    static AreaSpace* For(SceneTree* tree, bool create);

    void Add(Area2D* area);
    void Remove(Area2D* area);
    /// Re-lists an area after its bounds changed.
    void Rebin(Area2D* area);
    /// The area's shapes changed: it is refreshed before the next query.
    void MarkDirty(Area2D* area);
    /// Before a query: refreshes dirty areas and, at the first query of a frame, every area that has
    /// not refreshed itself this frame.
    void PrepareQuery();
    /// Areas whose refreshed bounds meet box, each once (the asking area included).
    void Candidates(const Rect2& box, std::vector<Area2D*>& out);

    uint64_t CurrentFrame() const;
    size_t Count() const { return live_; }

private:
    explicit AreaSpace(SceneTree* tree) : tree_(tree), cells_(static_cast<size_t>(kCellsX) * kCellsY) {}
    struct Record {
        Area2D* area = nullptr;
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cell range, empty when x1 < x0
        bool big = false;
        bool listed = false;
        Rect2 fat;     // bounds when listed, grown by the margin
        Rect2 bounds;  // bounds at the latest refresh
        uint32_t stamp = 0;
    };
    static int CellX(double x);
    static int CellY(double y);
    std::vector<uint32_t>& Cell(int x, int y) { return cells_[static_cast<size_t>(y) * kCellsX + x]; }
    void Unlist(Record& r, uint32_t slot);

    SceneTree* tree_;
    std::vector<Record> records_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<uint32_t> big_;
    std::vector<uint32_t> dirty_;
    uint64_t syncedFrame_ = UINT64_MAX;
    uint32_t stamp_ = 0;
    size_t live_ = 0;
};

}  // namespace eng

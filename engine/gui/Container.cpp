/*
 * Computes the room a container's visible children need and places them in a line or a grid.
 * Minimum sizes are gathered recursively, since a nested container's minimum comes from its own
 * children. Layout overwrites the children's position and size, and the container itself grows to
 * its minimum but never shrinks here.
 */
#include "engine/gui/Container.h"

#include <algorithm>

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(Container, "Container") {}

ENG_REGISTER(BoxContainer, "BoxContainer") {
    ENG_PROP(separation);
    ENG_PROP(vertical);
    ENG_METHOD(Layout);
}

ENG_REGISTER(HBoxContainer, "HBoxContainer") {}
ENG_REGISTER(VBoxContainer, "VBoxContainer") {}

ENG_REGISTER(GridContainer, "GridContainer") {
    ENG_PROP(columns);
    ENG_PROP(hSeparation);
    ENG_PROP(vSeparation);
    ENG_METHOD(Layout);
}

namespace {
// Measuring and placing both use this visitor, so they agree on the order; hidden controls and
// other nodes take neither space nor a grid cell.
template <typename Fn>
void ForLaidOut(const Node* n, Fn fn) {
    for (const auto& c : n->Children())
        if (auto* ctl = dynamic_cast<Control*>(c.get()); ctl && ctl->visible) fn(*ctl);
}
}  // namespace

Vec2 BoxContainer::GetMinimumSize() const {
    Vec2 m;
    int n = 0;
    ForLaidOut(this, [&](Control& c) {
        Vec2 s = c.GetCombinedMinimumSize();
        if (vertical)
            m = {std::max(m.x, s.x), m.y + s.y};
        else
            m = {m.x + s.x, std::max(m.y, s.y)};
        ++n;
    });
    // Gaps lie only between children: widths 10, 20 and 30 with separation 4 give 60 + 8 = 68.
    double sep = n > 1 ? static_cast<double>(separation) * (n - 1) : 0.0;
    if (vertical)
        m.y += sep;
    else
        m.x += sep;
    return m;
}

void BoxContainer::Layout() {
    Vec2 own = GetCombinedMinimumSize();
    double cross = vertical ? std::max(size.x, own.x) : std::max(size.y, own.y);
    double at = 0;
    ForLaidOut(this, [&](Control& c) {
        Vec2 s = c.GetCombinedMinimumSize();
        if (vertical) {
            c.position = {0, at};
            c.size = {cross, s.y};
            at += s.y + separation;
        } else {
            c.position = {at, 0};
            c.size = {s.x, cross};
            at += s.x + separation;
        }
    });
    size = {std::max(size.x, own.x), std::max(size.y, own.y)};
}

void GridContainer::Measure(std::vector<double>& widths, std::vector<double>& heights) const {
    // Zero or negative columns count as one, which keeps the modulo and division below valid.
    int cols = std::max(1, columns);
    widths.assign(cols, 0.0);
    heights.clear();
    int i = 0;
    ForLaidOut(this, [&](Control& c) {
        Vec2 s = c.GetCombinedMinimumSize();
        int col = i % cols, row = i / cols;
        // Indexes rise by one, so a new row is at most one past the end: with 3 columns, child 4
        // lands in column 1, row 1.
        if (static_cast<int>(heights.size()) <= row) heights.push_back(0.0);
        widths[col] = std::max(widths[col], s.x);
        heights[row] = std::max(heights[row], s.y);
        ++i;
    });
    // Unused columns are dropped so they add no gaps: 2 children in 3 columns leave 2 widths and 1
    // gap.
    if (i < cols) widths.resize(i);
}

Vec2 GridContainer::GetMinimumSize() const {
    std::vector<double> w, h;
    Measure(w, h);
    Vec2 m;
    for (double x : w) m.x += x;
    for (double y : h) m.y += y;
    if (w.size() > 1) m.x += hSeparation * static_cast<double>(w.size() - 1);
    if (h.size() > 1) m.y += vSeparation * static_cast<double>(h.size() - 1);
    return m;
}

void GridContainer::Layout() {
    std::vector<double> w, h;
    Measure(w, h);
    int cols = std::max(1, columns);
    int i = 0;
    std::vector<double> xs(w.size(), 0.0);
    // Widths 10, 20 and 30 with a gap of 4 start at 0, 14 and 38.
    for (size_t k = 1; k < w.size(); ++k) xs[k] = xs[k - 1] + w[k - 1] + hSeparation;
    std::vector<double> ys(h.size(), 0.0);
    for (size_t k = 1; k < h.size(); ++k) ys[k] = ys[k - 1] + h[k - 1] + vSeparation;
    ForLaidOut(this, [&](Control& c) {
        int col = i % cols, row = i / cols;
        c.position = {xs[col], ys[row]};
        c.size = {w[col], h[row]};
        ++i;
    });
    Vec2 own = GetMinimumSize();
    size = {std::max(size.x, own.x), std::max(size.y, own.y)};
}

}  // namespace eng

/*
 * Narrows the search for touching colliders by filing slot numbers under the square cells their
 * boxes cover, so that an ordinary query reads a few cells plus the wide list. Insert and Move
 * file an entry through Place, which stores the cell range in it; Unplace relies on that stored
 * range to find the same cells again. Each live slot is therefore in slotOf_ and either in wide_
 * or in every cell of its range, and a change must keep all three in step.
 */
#include "gameplay/collision/CollisionGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// A box over more cells than this is looked at by every query instead.
constexpr int64_t kMaxCellsPerEntry = 64;
// Cell coordinates are clamped here, so far-away boxes share the edge cells.
constexpr double kCellLimit = 1 << 28;

// Floor keeps the cells even across zero: with size 64, -10 falls into cell -1, where truncation
// would give 0. The clamp comes before the cast because converting a double that int64_t cannot
// hold is undefined.
int64_t CellOf(float v, float size) {
    double c = std::floor(static_cast<double>(v) / size);
    return static_cast<int64_t>(std::clamp(c, -kCellLimit, kCellLimit));
}

// Fills the gap with the last element instead of shifting the rest; the order of a list carries no
// meaning.
void EraseOne(std::vector<uint32_t>& list, uint32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

// A box with min above max also counts as not finite and so ends up in the wide list.
bool SCollisionBox::IsFinite() const {
    return std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY) &&
           minX <= maxX && minY <= maxY;
}

// Going through uint32_t stops a negative y from spreading its sign over the x half: (1, -1) gives
// 0x1FFFFFFFF. The clamp in CellOf keeps both values within 32 bits, so no two cells share a key.
uint64_t qn_CCollisionGrid::Key(int64_t x, int64_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

bool qn_CCollisionGrid::CellRange(const SCollisionBox& b, int64_t& x0, int64_t& y0, int64_t& x1,
                                  int64_t& y1) const {
    if (!b.IsFinite()) return false;
    x0 = CellOf(b.minX, cellSize_);
    y0 = CellOf(b.minY, cellSize_);
    x1 = CellOf(b.maxX, cellSize_);
    y1 = CellOf(b.maxY, cellSize_);
    // With size 64, a box from 0 to 511 on both axes covers 8 x 8 = 64 cells and passes; one
    // reaching 512 covers 81 and is wide. The clamp keeps the product far below overflow.
    return (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCellsPerEntry;
}

void qn_CCollisionGrid::Place(uint32_t slot) {
    SEntry& e = slots_[slot];
    e.wide = !CellRange(e.box, e.x0, e.y0, e.x1, e.y1);
    if (e.wide) {
        wide_.push_back(slot);
        return;
    }
    for (int64_t x = e.x0; x <= e.x1; ++x)
        for (int64_t y = e.y0; y <= e.y1; ++y) cells_[Key(x, y)].push_back(slot);
}

void qn_CCollisionGrid::Unplace(uint32_t slot) {
    const SEntry& e = slots_[slot];
    if (e.wide) {
        EraseOne(wide_, slot);
        return;
    }
    for (int64_t x = e.x0; x <= e.x1; ++x)
        for (int64_t y = e.y0; y <= e.y1; ++y) {
            auto it = cells_.find(Key(x, y));
            if (it == cells_.end()) continue;
            EraseOne(it->second, slot);
            // Dropping empty cells keeps the map from growing as colliders travel.
            if (it->second.empty()) cells_.erase(it);
        }
}

void qn_CCollisionGrid::Insert(uint32_t id, const SCollisionBox& box) {
    // Makes a second Insert of the same ID replace the entry rather than leave two.
    Remove(id);
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot] = SEntry{};
    slots_[slot].id = id;
    slots_[slot].box = box;
    slotOf_[id] = slot;
    Place(slot);
}

void qn_CCollisionGrid::Move(uint32_t id, const SCollisionBox& box) {
    auto it = slotOf_.find(id);
    if (it == slotOf_.end()) return Insert(id, box);
    const uint32_t slot = it->second;
    SEntry& e = slots_[slot];
    int64_t x0, y0, x1, y1;
    const bool wide = !CellRange(box, x0, y0, x1, y1);
    // The new range may be unset when the box is wide, so wide is tested before the coordinates
    // are read.
    if (wide == e.wide && (wide || (x0 == e.x0 && y0 == e.y0 && x1 == e.x1 && y1 == e.y1))) {
        e.box = box;  // same cells: only the box changes
        return;
    }
    // Must run before Place, which overwrites the range needed to find the old cells.
    Unplace(slot);
    e.box = box;
    Place(slot);
}

void qn_CCollisionGrid::Remove(uint32_t id) {
    auto it = slotOf_.find(id);
    if (it == slotOf_.end()) return;
    Unplace(it->second);
    freeSlots_.push_back(it->second);
    slotOf_.erase(it);
}

void qn_CCollisionGrid::Query(const SCollisionBox& box, std::vector<uint32_t>& out) const {
    int64_t x0, y0, x1, y1;
    if (!box.IsFinite()) {
        for (const auto& [id, slot] : slotOf_) out.push_back(id);
        return;
    }
    // A query box over too many cells checks every entry instead of walking the cells.
    if (!CellRange(box, x0, y0, x1, y1)) {
        for (const auto& [id, slot] : slotOf_) {
            const SCollisionBox& b = slots_[slot].box;
            if (!b.IsFinite() || b.Meets(box)) out.push_back(id);
        }
        return;
    }
    for (int64_t x = x0; x <= x1; ++x)
        for (int64_t y = y0; y <= y1; ++y) {
            auto it = cells_.find(Key(x, y));
            if (it == cells_.end()) continue;
            for (uint32_t slot : it->second) {
                const SEntry& e = slots_[slot];
                // An entry in several of the cells comes out of the first
                // cell that both ranges share only.
                if (x != std::max(x0, e.x0) || y != std::max(y0, e.y0)) continue;
                if (e.box.Meets(box)) out.push_back(e.id);
            }
        }
    // An entry is never in both wide_ and the cells, so this adds no duplicates.
    for (uint32_t slot : wide_) {
        const SEntry& e = slots_[slot];
        if (!e.box.IsFinite() || e.box.Meets(box)) out.push_back(e.id);
    }
}

void qn_CCollisionGrid::AdaptCellSize(float size) {
    // Written as a negation so that NaN is turned away too.
    if (!(size > 0.0f) || !std::isfinite(size)) return;
    // At size 64, anything from 32 to 128 leaves the grid alone, which avoids a rebuild for small
    // changes.
    if (size <= cellSize_ * 2.0f && size >= cellSize_ * 0.5f) return;
    cellSize_ = size;
    cells_.clear();
    wide_.clear();
    // Place also decides anew which entries are wide, since that depends on the cell size.
    for (const auto& [id, slot] : slotOf_) Place(slot);
}

// qn_CCollisionGrid: the broad phase of the collision pass.
//
// A uniform grid over the boxes of the colliders (each box is the shape's
// extent around its stored position, widened by a small margin that covers
// the rounding of the exact shape tests). A query returns every collider
// whose box meets the query box, so a pair the shape test would find always
// comes out; the exact test and the order of the pass are left to the
// manager. Boxes that are not finite, or that span too many cells, are kept
// in a list that every query looks at. The grid is kept current one collider
// at a time: the pass moves a collider's entry as it refreshes its position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SCollisionBox {
    float minX, minY, maxX, maxY;
    bool IsFinite() const;
    bool Meets(const SCollisionBox& o) const {
        return !(o.maxX < minX || o.minX > maxX || o.maxY < minY || o.minY > maxY);
    }
};

class qn_CCollisionGrid {
  public:
    void Insert(uint32_t id, const SCollisionBox& box);
    void Move(uint32_t id, const SCollisionBox& box);
    void Remove(uint32_t id);
    // Appends the ID of every entry whose box meets `box`, each once, in no
    // particular order (a non-finite box gives every entry).
    void Query(const SCollisionBox& box, std::vector<uint32_t>& out) const;
    // Rebuilds the grid with a new cell size when `size` is far from the
    // current one (more than twice or less than half of it).
    void AdaptCellSize(float size);
    float CellSize() const { return cellSize_; }
    size_t Size() const { return slotOf_.size(); }

  private:
    struct SEntry {
        uint32_t id = 0;
        SCollisionBox box;
        int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // cell range, when not wide
        bool wide = false;                       // in wide_ instead of the cells
    };
    // The cell range of a box; false when it is not finite or too large.
    bool CellRange(const SCollisionBox& box, int64_t& x0, int64_t& y0, int64_t& x1, int64_t& y1) const;
    void Place(uint32_t slot);
    void Unplace(uint32_t slot);
    static uint64_t Key(int64_t x, int64_t y);

    float cellSize_ = 64.0f;
    // Entries live in slots (reused once freed); cells and the wide list
    // hold slot numbers, so a query reads boxes without a look-up by ID.
    std::vector<SEntry> slots_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<uint32_t, uint32_t> slotOf_;  // ID to slot
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> wide_;
};

// Fixed-size blocks for small objects made by the thousand, such as a
// manager's per-ID wrappers.
//
// The general heap puts a small object wherever a freed block of its size
// happens to be (a vector's old storage, a string's), so objects made one
// after another end up far apart and a pass over them in ID order misses the
// cache on each. A pool hands its blocks out of 64 KiB slabs in address
// order: objects made one after another sit side by side, and a pass in ID
// order reads memory in order, which the processor fetches ahead. A freed
// block is reused first by the next object made. Slabs go back to the heap
// only with the pool; the pool a class allocates from (Shared) is never
// destroyed, so that no object destroyed late at exit finds it gone.
//
// Under the address checker every block is its own heap allocation, so that
// a use after free is still caught.
//
// Not thread-safe: a pool belongs to the thread that makes and drops its
// objects (the game's).
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace QNPOOL {

template <std::size_t Size, std::size_t Align = alignof(std::max_align_t)>
class BlockPool {
    static_assert(Align > 0 && (Align & (Align - 1)) == 0, "alignment is a power of two");

  public:
    // One block: the object's size rounded up to its alignment, and room
    // for the free list's link.
    static constexpr std::size_t kBlock =
        ((Size > sizeof(void*) ? Size : sizeof(void*)) + Align - 1) / Align * Align;
    static constexpr std::size_t kSlab = 64 * 1024;
    static constexpr std::size_t kPerSlab = kSlab / kBlock > 0 ? kSlab / kBlock : 1;
    static constexpr std::size_t kSlabBytes = kPerSlab * kBlock;

    BlockPool() = default;
    // Every block goes with it: none may be in use.
    ~BlockPool() {
        for (std::byte* slab : slabs_) ::operator delete(slab, std::align_val_t(Align));
    }
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // The one pool of this shape, made on first use and never destroyed.
    static BlockPool& Shared() {
        static BlockPool* pool = new BlockPool;
        return *pool;
    }

    void* allocate() {
#if defined(__SANITIZE_ADDRESS__)
        // The address checker watches each block only on the heap.
        return ::operator new(kBlock, std::align_val_t(Align));
#else
        if (free_) {
            Free* block = free_;
            free_ = block->next;
            return block;
        }
        if (slabs_.empty() || used_ == kPerSlab) {
            void* slab = ::operator new(kSlabBytes, std::align_val_t(Align));
            slabs_.push_back(static_cast<std::byte*>(slab));
            used_ = 0;
        }
        return slabs_.back() + kBlock * used_++;
#endif
    }

    void deallocate(void* p) {
        if (!p) return;
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(p, std::align_val_t(Align));
#else
        Free* block = static_cast<Free*>(p);
        block->next = free_;
        free_ = block;
#endif
    }

  private:
    struct Free {
        Free* next;
    };
    std::vector<std::byte*> slabs_;  // blocks are handed out of the last
    std::size_t used_ = 0;           // blocks handed out of the last slab
    Free* free_ = nullptr;
};

}  // namespace QNPOOL

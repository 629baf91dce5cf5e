// The block pool: blocks in address order across slabs, aligned and apart,
// and a freed block handed out again first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/base/BlockPool.h"

namespace {

using Pool = QNPOOL::BlockPool<24, 16>;

TEST(BlockPool, BlocksAreAlignedAndApartAcrossSlabs) {
    Pool pool;
    std::vector<std::uintptr_t> blocks;
    std::vector<void*> taken;
    for (std::size_t i = 0; i < 2 * Pool::kPerSlab + 3; ++i) {
        void* p = pool.allocate();
        ASSERT_NE(p, nullptr);
        taken.push_back(p);
        blocks.push_back(reinterpret_cast<std::uintptr_t>(p));
        EXPECT_EQ(blocks.back() % 16, 0u);
        // Writable over its whole size.
        std::fill_n(static_cast<unsigned char*>(p), 24, static_cast<unsigned char>(i));
    }
    std::sort(blocks.begin(), blocks.end());
    for (std::size_t i = 1; i < blocks.size(); ++i) EXPECT_GE(blocks[i] - blocks[i - 1], Pool::kBlock);
    for (void* p : taken) pool.deallocate(p);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(BlockPool, ConsecutiveBlocksSitSideBySideAndFreedOnesComeBackFirst) {
    Pool pool;
    char* first = static_cast<char*>(pool.allocate());
    char* second = static_cast<char*>(pool.allocate());
    char* third = static_cast<char*>(pool.allocate());
    EXPECT_EQ(second, first + Pool::kBlock);
    EXPECT_EQ(third, second + Pool::kBlock);

    pool.deallocate(first);
    pool.deallocate(third);
    EXPECT_EQ(pool.allocate(), third);
    EXPECT_EQ(pool.allocate(), first);
    EXPECT_EQ(pool.allocate(), third + Pool::kBlock);
    pool.deallocate(nullptr);  // nothing
    EXPECT_EQ(pool.allocate(), third + 2 * Pool::kBlock);
}  // the pool takes its slab with it
#endif

}  // namespace

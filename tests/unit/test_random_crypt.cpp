/*
 * Checks ranged random numbers and the reversible coding of bytes and 32-bit numbers. The random
 * tests set a seed before drawing, so a failure repeats exactly; they all use one process-wide
 * generator, which makes the order of seeding and drawing matter. The coding tests build up from
 * single bytes to whole numbers: fixed pairs pin the mapping, while round trips and collision
 * counts check that it loses nothing over edge cases and large samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "gameplay/crypt/Crypt.h"
#include "gameplay/random/Random.h"

namespace {

// Each range holds at most ten values, so 2000 draws all but surely hit both ends. The rows at
// INT_MIN and INT_MAX catch arithmetic that steps outside int when it works out the span or adds
// the offset.
TEST(Random, RangesStayInBoundsAndReachBothEnds) {
    const struct {
        int min, max, low, high;
    } cases[] = {
        {5, 5, 5, 5},
        {10, 1, 1, 10},  // swapped
        {-3, 3, -3, 3},
        {0, 1, 0, 1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX},
        {INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 2},
        {INT_MAX, INT_MAX - 2, INT_MAX - 2, INT_MAX},
    };
    QNRANDOM::SetRandomSeed(7);
    for (const auto& c : cases) {
        // Both start at the opposite extreme, so the first draw replaces them.
        int seenLow = INT_MAX, seenHigh = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int r = QNRANDOM::GetRandomNumber(c.min, c.max);
            ASSERT_GE(r, c.low) << "GetRandomNumber(" << c.min << ", " << c.max << ")";
            ASSERT_LE(r, c.high) << "GetRandomNumber(" << c.min << ", " << c.max << ")";
            seenLow = std::min(seenLow, r);
            seenHigh = std::max(seenHigh, r);
        }
        EXPECT_EQ(seenLow, c.low) << "GetRandomNumber(" << c.min << ", " << c.max << ")";
        EXPECT_EQ(seenHigh, c.high) << "GetRandomNumber(" << c.min << ", " << c.max << ")";
    }
}

// Ranges wider than one draw's 31 bits, up to the full int range (whose
// count of values wraps to 0): no division by zero, and the whole range is
// reached, not just its lower part.
TEST(Random, WideRangesCoverTheirUpperPart) {
    const struct {
        int min, max;
    } cases[] = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {-2000000000, 2000000000}, {-1, INT_MAX}};
    QNRANDOM::SetRandomSeed(11);
    for (const auto& c : cases) {
        const int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // The width can reach 2^32 - 1, which doesn't fit an int, so the subtraction is done in 64
        // bits.
        const std::int64_t quarter = (static_cast<std::int64_t>(hi) - lo) / 4;
        int inTopQuarter = 0, inBottomQuarter = 0;
        for (int i = 0; i < 4000; ++i) {
            const int r = QNRANDOM::GetRandomNumber(c.min, c.max);
            ASSERT_GE(r, lo);
            ASSERT_LE(r, hi);
            if (r >= hi - quarter) ++inTopQuarter;
            if (r <= lo + quarter) ++inBottomQuarter;
        }
        // An even spread puts about 1000 of 4000 draws in each quarter, with a standard deviation
        // near 27, so 700 leaves ample room for chance. Over the full int range a single 31-bit
        // draw added to the minimum would never leave the lower half, and this count would be 0.
        EXPECT_GT(inTopQuarter, 700) << "GetRandomNumber(" << c.min << ", " << c.max << ")";
        EXPECT_GT(inBottomQuarter, 700) << "GetRandomNumber(" << c.min << ", " << c.max << ")";
    }
}

// A range of up to 2^31 values takes exactly one draw, min + (draw mod
// span), so a seed gives the same numbers as any other user of the shared
// generator would compute.
TEST(Random, OneDrawPerNumberFromTheSharedGenerator) {
    // Two rows span exactly 2^31 values, the widest that one draw can cover; there the modulo
    // leaves the draw unchanged.
    const struct { int min, max; } ranges[] = {{1, 6}, {-100, 100}, {0, INT_MAX}, {INT_MIN, -1}, {7, 7}};
    for (const auto& c : ranges) {
        srand48(42);
        // The whole expected list is drawn before reseeding, because both sides advance the same
        // generator state; alternating them would make each skip the other's draws.
        std::vector<long> expected;
        for (int i = 0; i < 50; ++i) {
            // The span is 64-bit because 0 to INT_MAX holds 2^31 values, one more than an int can
            // represent.
            const std::int64_t span = static_cast<std::int64_t>(c.max) - c.min + 1;
            expected.push_back(static_cast<long>(c.min + lrand48() % span));
        }
        QNRANDOM::SetRandomSeed(42);
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(QNRANDOM::GetRandomNumber(c.min, c.max), expected[i])
                << "draw " << i << " of GetRandomNumber(" << c.min << ", " << c.max << ")";
    }
}

TEST(Random, SeedRepeatsTheSequence) {
    auto draw = [](unsigned seed) {
        QNRANDOM::SetRandomSeed(seed);
        std::vector<int> v;
        // Full-range numbers need more than one draw and the next loop's need only one, so the
        // sequence covers both ways of drawing.
        for (int i = 0; i < 20; ++i) v.push_back(QNRANDOM::GetRandomNumber(INT_MIN, INT_MAX));
        for (int i = 0; i < 20; ++i) v.push_back(QNRANDOM::GetRandomNumber(1, 1000));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    EXPECT_EQ(draw(4294967295u), draw(4294967295u));
}

TEST(Random, RateIsAPercentageInHundredths) {
    QNRANDOM::SetRandomSeed(3);
    for (int i = 0; i < 5000; ++i) {
        const float rate = QNRANDOM::GetRandomRate();
        ASSERT_GE(rate, 0.01f);
        ASSERT_LE(rate, 100.0f);
        const float hundredths = rate * 100.0f;
        // Most hundredths have no exact float form, so the scaled rate is compared with the
        // nearest whole number within a tolerance.
        ASSERT_NEAR(hundredths, std::round(hundredths), 1e-2) << rate;
    }
}

// Moving bits around keeps the number of set bits, and 256 distinct outputs for 256 inputs show
// that no two bytes share a code. Equal bit counts alone would not prove that.
TEST(Crypt, ByteMappingIsABitPermutation) {
    std::set<int> outputs;
    for (int b = 0; b < 256; ++b) {
        const int e = QNCRYPT::GetEncodeData(b);
        ASSERT_GE(e, 0);
        ASSERT_LE(e, 255);
        EXPECT_EQ(std::popcount(static_cast<unsigned>(e)), std::popcount(static_cast<unsigned>(b))) << b;
        EXPECT_EQ(QNCRYPT::GetDecodeData(e), b) << b;
        outputs.insert(e);
    }
    EXPECT_EQ(outputs.size(), 256u);
    // Only the low 8 bits of the argument count.
    EXPECT_EQ(QNCRYPT::GetEncodeData(0x1FF), QNCRYPT::GetEncodeData(0xFF));
    // No single bit stays where it was.
    for (int bit = 0; bit < 8; ++bit) EXPECT_NE(QNCRYPT::GetEncodeData(1 << bit), 1 << bit) << "bit " << bit;
}

// The first byte lands in the lowest 8 bits, so 0x11 ends up last in the hexadecimal value. Four
// entries are read from the start index, so index 1 needs all five.
TEST(Crypt, GetEncodeIntPacksFromTheStartIndex) {
    const int bytes[] = {0x11, 0x22, 0x33, 0x44, 0x155};
    EXPECT_EQ(QNCRYPT::GetEncodeInt(bytes, 0), 0x44332211);
    EXPECT_EQ(QNCRYPT::GetEncodeInt(bytes, 1), 0x55443322);  // 0x155 keeps its low 8 bits
}

// The documented mapping, pinned: numbers already stored or sent depend on it.
TEST(Crypt, FixedMapping) {
    // Single-bit rows show where a bit goes: bit 0 moves to bit 21 and bit 31 to bit 12.
    // 0x7FFFFFFF, with only bit 31 clear, therefore gives all ones except bit 12. The 0xFF row
    // shows the lowest byte moving as a whole to the third.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0x00000000u, 0x00000000u}, {0xFFFFFFFFu, 0xFFFFFFFFu}, {0x12345678u, 0xC84B44C6u},
        {0x00000001u, 0x00200000u}, {0x000000FFu, 0x00FF0000u}, {0x80000000u, 0x00001000u},
        {0x7FFFFFFFu, 0xFFFFEFFFu}, {1000u, 0x001B0024u},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(static_cast<std::uint32_t>(QNCRYPT::EncryptNumber(static_cast<int>(plain))), coded)
            << std::hex << "EncryptNumber(0x" << plain << ")";
        EXPECT_EQ(static_cast<std::uint32_t>(QNCRYPT::DecryptNumber(static_cast<int>(coded))), plain)
            << std::hex << "DecryptNumber(0x" << coded << ")";
    }
}

TEST(Crypt, DecryptUndoesEncrypt) {
    std::vector<std::uint32_t> values = {0u,          1u,          0xFFFFFFFFu, 0x7FFFFFFFu,
                                         0x80000000u, 0x80000001u, 0xFFFFFFFEu};
    // Each bit is tried alone and as the only one missing, so a bit that is lost or doubled shows
    // up directly.
    for (int bit = 0; bit < 32; ++bit) {
        values.push_back(1u << bit);
        values.push_back(~(1u << bit));
    }
    for (int k = 0; k < 4; ++k) values.push_back(0xFFu << (8 * k));
    std::uint32_t x = 2463534242u;  // xorshift sample over the whole 32-bit range
    for (int i = 0; i < 1000000; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        values.push_back(x);
    }
    for (std::uint32_t v : values) {
        const int plain = static_cast<int>(v);
        const int coded = QNCRYPT::EncryptNumber(plain);
        ASSERT_EQ(QNCRYPT::DecryptNumber(coded), plain) << std::hex << "0x" << v;
        // Decrypting first must also round-trip, so any int is accepted as a coded value, not just
        // results of EncryptNumber.
        ASSERT_EQ(QNCRYPT::EncryptNumber(QNCRYPT::DecryptNumber(plain)), plain) << std::hex << "0x" << v;
        ASSERT_EQ(std::popcount(static_cast<std::uint32_t>(coded)), std::popcount(v))
            << std::hex << "0x" << v;
    }
}

TEST(Crypt, NoCollisions) {
    // Two samples of distinct inputs: every value below 2^20, and a million
    // values spread over the whole range (a xorshift sequence never repeats
    // within its period).
    auto distinctOutputs = [](const std::vector<std::uint32_t>& inputs) {
        std::vector<std::uint32_t> coded;
        for (std::uint32_t v : inputs)
            coded.push_back(static_cast<std::uint32_t>(QNCRYPT::EncryptNumber(static_cast<int>(v))));
        // std::unique drops only neighbouring repeats, so the codes are sorted first. The count
        // that remains equals the input size only if no two codes are equal.
        std::sort(coded.begin(), coded.end());
        return static_cast<std::size_t>(std::unique(coded.begin(), coded.end()) - coded.begin());
    };
    std::vector<std::uint32_t> low, spread;
    for (std::uint32_t v = 0; v < (1u << 20); ++v) low.push_back(v);
    // The start must not be 0: shifts and XORs would keep it at 0 and every input would be the
    // same.
    std::uint32_t x = 88675123u;
    for (int i = 0; i < 1000000; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        spread.push_back(x);
    }
    EXPECT_EQ(distinctOutputs(low), low.size());
    EXPECT_EQ(distinctOutputs(spread), spread.size());
}

}  // namespace

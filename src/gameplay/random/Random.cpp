#include "gameplay/random/Random.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace QNRANDOM {

void SetRandomSeed(unsigned int seed) {
    srand48(static_cast<long>(seed));
}

long Draw() {
    return lrand48();
}

int GetRandomNumber(int min, int max) {
    if (min > max) std::swap(min, max);
    // The count of values in the range, wrapping to 0 for the full int range.
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min) + 1u;
    std::uint32_t offset;
    if (span != 0 && span <= 0x80000000u) {
        offset = static_cast<std::uint32_t>(Draw()) % span;
    } else {
        // One draw holds only 31 bits, fewer than the range needs; taken
        // modulo a span read as signed it would also never reach the upper
        // part of the range. Two draws give 62 bits, reduced modulo the true
        // span (2^32 for the full range), so no division by 0 can happen.
        const std::uint64_t high = static_cast<std::uint64_t>(Draw());  // drawn first, in every build
        const std::uint64_t wide = (high << 31) | static_cast<std::uint64_t>(Draw());
        const std::uint64_t span64 = span == 0 ? (std::uint64_t{1} << 32) : span;
        offset = static_cast<std::uint32_t>(wide % span64);
    }
    return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

float GetRandomRate() {
    const long r = Draw();
    return static_cast<float>((r % 10000) + 1) / 100.0f;
}

}  // namespace QNRANDOM

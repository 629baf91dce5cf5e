// Numbers from the script or from a frame's arithmetic turned into integers.
//
// A plain conversion of a double outside the target range (or NaN) is
// undefined behaviour, and such values reach the engine from scripts, broken
// frame deltas and huge durations alike. These truncate toward zero and hold
// the result inside the range; NaN gives 0.
#pragma once

#include <cmath>
#include <cstdint>

namespace QNNUM {

inline int32_t SaturateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

inline uint32_t SaturateToUnsigned(double v) {
    if (std::isnan(v) || v <= 0.0) return 0;
    if (v >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

// Held inside [0, 1] (an opacity, a share of a duration); NaN gives 0,
// which std::clamp would let through.
inline float SaturateToUnit(float v) {
    if (!(v > 0.0f)) return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

}  // namespace QNNUM

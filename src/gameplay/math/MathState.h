// What the script's vector and segment functions keep between calls: the
// current vector and what was derived from it, and the points where the
// current segment's line cuts the current circle.
//
// The script sets a vector (SetScriptVector) or a segment and a circle
// (SetScriptSegmentToCircle) once and then reads the cached values, which
// the getters never recompute. There is one set of values for every script
// caller, all 0 at program start; each set replaces what the previous one
// cached, and an engine restart leaves them as they are. Main thread only.
#pragma once

#include <cstdint>

#include "gameplay/math/Math.h"

// The current vector, (x2 - x1, y2 - y1) of the last SetScriptVector, not
// normalised.
extern qn_CVector2D g_luaVector;
// Derived from it by the last SetScriptVector: its length, its normalised
// components (0, 0 for a zero vector), its signed degree angle clockwise from
// straight up (0 for a zero vector) and its unsigned radian angle from
// straight up (NaN for a zero vector).
extern float g_luaVectorLength;
extern float g_luaVectorNormalX;
extern float g_luaVectorNormalY;
extern float g_luaVectorAngleDegree;
extern float g_luaVectorAngleRadian;

// The points found by the last SetScriptSegmentToCircle (0, 1 or 2); a point
// not found is (0, 0).
extern std::uint32_t g_crossCountSegmentToCircle;
extern float g_crossPositionXSegmentToCircleList[2];
extern float g_crossPositionYSegmentToCircleList[2];

namespace QNMATH {

// The current vector becomes (x2 - x1, y2 - y1), and its derived values are
// cached.
void SetScriptVector(float x1, float y1, float x2, float y2);

// x or y of the current vector turned clockwise by `degree`; the current
// vector itself stays as it is.
float GetScriptVectorRotationX(float degree);
float GetScriptVectorRotationY(float degree);

// The counterclockwise angle in degrees from (referenceX, referenceY) to
// (vectorX, vectorY); lengths do not matter. No state.
float GetVectorAngle(float vectorX, float vectorY, float referenceX, float referenceY);

// When the segment touches the disc (IsCrossSegmentToCircle), caches where
// the segment's infinite line cuts the circle; otherwise caches no points.
void SetScriptSegmentToCircle(float cx, float cy, float r, float x1, float y1, float x2, float y2);

// x or y of cached point 1 or 2; 0 for any other number.
float GetScriptCrossPositionX(unsigned int point);
float GetScriptCrossPositionY(unsigned int point);

}  // namespace QNMATH

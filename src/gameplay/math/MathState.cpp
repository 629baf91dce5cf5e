/*
 * Turns raw script coordinates into a cached vector and cached circle crossings that later calls
 * read back. SetScriptVector and SetScriptSegmentToCircle fill the globals, and the rotation and
 * crossing getters work from them, so a setter has to run first or the getters see zeros. The two
 * caches are independent of each other.
 */
#include "gameplay/math/MathState.h"

qn_CVector2D g_luaVector;
float g_luaVectorLength = 0.0f;
float g_luaVectorNormalX = 0.0f;
float g_luaVectorNormalY = 0.0f;
float g_luaVectorAngleDegree = 0.0f;
float g_luaVectorAngleRadian = 0.0f;

std::uint32_t g_crossCountSegmentToCircle = 0;
float g_crossPositionXSegmentToCircleList[2] = {0.0f, 0.0f};
float g_crossPositionYSegmentToCircleList[2] = {0.0f, 0.0f};

namespace QNMATH {

// For (1, 1) to (4, 5) the vector is (3, 4), its length 5 and its normal (0.6, 0.8).
void SetScriptVector(float x1, float y1, float x2, float y2) {
    const float x = x2 - x1, y = y2 - y1;
    g_luaVector.SetVector(x, y);
    // Read before Normalize, which would leave a non-zero vector with length 1.
    g_luaVectorLength = g_luaVector.GetLength();
    // The angles are measured on the normalised vector.
    g_luaVector.Normalize();
    g_luaVectorNormalX = g_luaVector.GetVectorX();
    g_luaVectorNormalY = g_luaVector.GetVectorY();
    g_luaVectorAngleDegree = g_luaVector.GetAngleToDegree(0.0f, 1.0f);
    g_luaVectorAngleRadian = g_luaVector.GetAngleToRadian(0.0f, 1.0f);
    // Puts the full length back, because the rotation getters turn g_luaVector itself.
    g_luaVector.SetVector(x, y);
}

namespace {

qn_CVector2D TurnedClockwise(float degree) {
    qn_CVector2D turned = g_luaVector;
    turned.Rotation(degree, true);
    return turned;
}

float CachedPoint(const float (&list)[2], unsigned int point) {
    // Point numbers start at 1, so 0 is refused before point - 1 could wrap around.
    return point == 1 || point == 2 ? list[point - 1] : 0.0f;
}

}  // namespace

float GetScriptVectorRotationX(float degree) {
    return TurnedClockwise(degree).GetVectorX();
}

float GetScriptVectorRotationY(float degree) {
    return TurnedClockwise(degree).GetVectorY();
}

float GetVectorAngle(float vectorX, float vectorY, float referenceX, float referenceY) {
    qn_CVector2D vector;
    vector.SetVector(vectorX, vectorY);
    // GetAngleToDegree counts clockwise, hence the minus sign.
    return -vector.GetAngleToDegree(referenceX, referenceY);
}

void SetScriptSegmentToCircle(float cx, float cy, float r, float x1, float y1, float x2, float y2) {
    float point1X = 0.0f, point1Y = 0.0f, point2X = 0.0f, point2Y = 0.0f;
    int count = 0;
    // With radius 5 around (0, 0) and a segment from there to (10, 0), both x = 5 and x = -5 are
    // cached.
    if (IsCrossSegmentToCircle(cx, cy, r, x1, y1, x2, y2))
        count = FindLineCircleIntersections(cx, cy, r, x1, y1, x2, y2, point1X, point1Y, point2X, point2Y);
    g_crossCountSegmentToCircle = static_cast<std::uint32_t>(count);
    g_crossPositionXSegmentToCircleList[0] = point1X;
    g_crossPositionYSegmentToCircleList[0] = point1Y;
    g_crossPositionXSegmentToCircleList[1] = point2X;
    g_crossPositionYSegmentToCircleList[1] = point2Y;
}

float GetScriptCrossPositionX(unsigned int point) {
    return CachedPoint(g_crossPositionXSegmentToCircleList, point);
}

float GetScriptCrossPositionY(unsigned int point) {
    return CachedPoint(g_crossPositionYSegmentToCircleList, point);
}

}  // namespace QNMATH

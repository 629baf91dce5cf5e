// Script functions of the vector and geometry math. Positions are taken and
// given as they are, with no design/screen conversion.
#include "gameplay/math/Math.h"
#include "gameplay/math/MathState.h"
#include "script/Registry.h"

// Must run before the getters that read the current vector, since they take no vector of their
// own. From (1, 1) to (4, 5) the vector is (3, 4), with length 5 and direction (0.6, 0.8).
void LuaGlue_SetVector2D(float x1, float y1, float x2, float y2) {
    QNMATH::SetScriptVector(x1, y1, x2, y2);
}

// Reads the stored result without computing anything, as do the direction and angle getters below,
// so repeated calls cost nothing and agree until the vector is set again.
float LuaGlue_GetVector2DLength() {
    return g_luaVectorLength;
}

float LuaGlue_GetVector2DNormalX() {
    return g_luaVectorNormalX;
}

float LuaGlue_GetVector2DNormalY() {
    return g_luaVectorNormalY;
}

// The sign tells the side: (1, 0) reads 90.0456 and (-1, 0) reads -90.0456.
float LuaGlue_GetVectorAngleDegree() {
    return g_luaVectorAngleDegree;
}

// Not the degree value converted: it has no sign, so (1, 0) and (-1, 0) both read about 1.5708,
// and a zero vector gives NaN here but 0 in degrees.
float LuaGlue_GetVectorAngleRadian() {
    return g_luaVectorAngleRadian;
}

// Counts counterclockwise as positive, the opposite of the stored degree angle: (1, 0) against the
// reference (0, 1) gives -90.0456 here.
float LuaGlue_GetVectorAngle(float vectorX, float vectorY, float referenceX, float referenceY) {
    return QNMATH::GetVectorAngle(vectorX, vectorY, referenceX, referenceY);
}

// Turns do not add up over calls, because each starts from the unturned current vector. X and y of
// one turn therefore come from two calls with the same angle, in either order.
float LuaGlue_GetVector2DRotationX(float degree) {
    return QNMATH::GetScriptVectorRotationX(degree);
}

float LuaGlue_GetVector2DRotationY(float degree) {
    return QNMATH::GetScriptVectorRotationY(degree);
}

// Needs two different points to define a line. With both at (0, 0) the slope works out as 0, so
// the point (3, 4) measures 4, its height above the horizontal through them.
float LuaGlue_GetDistancePointToLine(float px, float py, float x1, float y1, float x2, float y2) {
    return QNMATH::GetDistancePositionToLine(px, py, x1, y1, x2, y2);
}

// The segment decides whether there is a result, but the points come from its whole line and may
// lie off the segment. For radius 5 around (0, 0), the segment (0, 0) to (10, 0) gives (-5, 0)
// first, then (5, 0).
void LuaGlue_SetSegmentToCircle(float cx, float cy, float r, float x1, float y1, float x2, float y2) {
    QNMATH::SetScriptSegmentToCircle(cx, cy, r, x1, y1, x2, y2);
}

// Derived from the stored count, so it is true exactly when the count getter returns nonzero.
bool LuaGlue_IsCrossSegmentToCircle() {
    return g_crossCountSegmentToCircle != 0;
}

unsigned int LuaGlue_GetCrossCountSegmentToCircle() {
    return g_crossCountSegmentToCircle;
}

// Points are numbered from 1, not 0. Since 0 is also a real coordinate, compare the number with
// the count first; a line that just touches the circle has only point 1.
float LuaGlue_GetCrossPositionXSegmentToCircle(unsigned int point) {
    return QNMATH::GetScriptCrossPositionX(point);
}

float LuaGlue_GetCrossPositionYSegmentToCircle(unsigned int point) {
    return QNMATH::GetScriptCrossPositionY(point);
}

// Each entry ties a script name to its function, argument names and help text. The argument names
// follow the order of the C++ parameters, so a change to a signature above must be repeated here.
LuaGlueRun LuaGlue_RunVectorMath() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetVector2D", LuaGlue_SetVector2D, "x1, y1, x2, y2",
                "Makes (x2 - x1, y2 - y1) the current vector and works out its length, direction and angles, "
                "which the getters below read until the next call. No design/screen conversion."),
        QN_GLUE("qn_GetVector2DLength", LuaGlue_GetVector2DLength, "",
                "The length of the current vector (set by qn_SetVector2D)."),
        QN_GLUE("qn_GetVector2DNormalX", LuaGlue_GetVector2DNormalX, "",
                "x of the current vector scaled to length 1; 0 for a zero vector."),
        QN_GLUE("qn_GetVector2DNormalY", LuaGlue_GetVector2DNormalY, "",
                "y of the current vector scaled to length 1; 0 for a zero vector."),
        QN_GLUE("qn_GetVectorAngleDegree", LuaGlue_GetVectorAngleDegree, "",
                "The signed angle in degrees of the current vector, clockwise from straight up (0 for a zero "
                "vector). Angles use 3.14 for pi, so a right angle reads 90.0456."),
        QN_GLUE("qn_GetVectorAngleRadian", LuaGlue_GetVectorAngleRadian, "",
                "The unsigned angle in radians between the current vector and straight up; NaN for a zero "
                "vector."),
        QN_GLUE("qn_GetVectorAngle", LuaGlue_GetVectorAngle, "vectorX, vectorY, referenceX, referenceY",
                "The counterclockwise angle in degrees from the reference direction to the vector, -180 to "
                "180 (3.14 taken for pi: (0, 1) from (1, 0) is 90.0456); lengths do not matter, 0 when "
                "either is zero. Uses no state."),
        QN_GLUE("qn_GetVector2DRotationX", LuaGlue_GetVector2DRotationX, "degrees",
                "x of the current vector turned clockwise by the given degrees; the current vector stays as "
                "it is."),
        QN_GLUE("qn_GetVector2DRotationY", LuaGlue_GetVector2DRotationY, "degrees",
                "y of the current vector turned clockwise by the given degrees; the current vector stays as "
                "it is."),
        QN_GLUE("qn_GetDistancePointToLine", LuaGlue_GetDistancePointToLine, "px, py, x1, y1, x2, y2",
                "The distance of the point (px, py) from the infinite line through (x1, y1) and (x2, y2). A "
                "vertical line is measured as a very steep one, so results near it are off by about 0.01."),
        QN_GLUE("qn_SetSegmentToCircle", LuaGlue_SetSegmentToCircle, "cx, cy, radius, x1, y1, x2, y2",
                "Tests the segment from (x1, y1) to (x2, y2) against the disc of the radius around (cx, cy) "
                "and keeps the result for the four functions below: when they meet, the points where the "
                "segment's line cuts the circle."),
        QN_GLUE("qn_IsCrossSegmentToCircle", LuaGlue_IsCrossSegmentToCircle, "",
                "Whether the segment and circle of the last qn_SetSegmentToCircle meet (a segment wholly "
                "inside counts)."),
        QN_GLUE("qn_GetCrossCountSegmentToCircle", LuaGlue_GetCrossCountSegmentToCircle, "",
                "How many cut points the last qn_SetSegmentToCircle found: 0, 1 or 2."),
        QN_GLUE("qn_GetCrossPositionXSegmentToCircle", LuaGlue_GetCrossPositionXSegmentToCircle, "point",
                "x of cut point 1 or 2 of the last qn_SetSegmentToCircle; 0 for a point not found and for "
                "any other number."),
        QN_GLUE("qn_GetCrossPositionYSegmentToCircle", LuaGlue_GetCrossPositionYSegmentToCircle, "point",
                "y of cut point 1 or 2 of the last qn_SetSegmentToCircle; 0 for a point not found and for "
                "any other number."),
    };
    return entries;
}

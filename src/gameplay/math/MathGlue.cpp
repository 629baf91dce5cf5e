// Script functions of the vector and geometry math. Positions are taken and
// given as they are, with no design/screen conversion.
#include "gameplay/math/Math.h"
#include "gameplay/math/MathState.h"
#include "script/Registry.h"

void LuaGlue_SetVector2D(float x1, float y1, float x2, float y2) {
    QNMATH::SetScriptVector(x1, y1, x2, y2);
}

float LuaGlue_GetVector2DLength() {
    return g_luaVectorLength;
}

float LuaGlue_GetVector2DNormalX() {
    return g_luaVectorNormalX;
}

float LuaGlue_GetVector2DNormalY() {
    return g_luaVectorNormalY;
}

float LuaGlue_GetVectorAngleDegree() {
    return g_luaVectorAngleDegree;
}

float LuaGlue_GetVectorAngleRadian() {
    return g_luaVectorAngleRadian;
}

float LuaGlue_GetVectorAngle(float vectorX, float vectorY, float referenceX, float referenceY) {
    return QNMATH::GetVectorAngle(vectorX, vectorY, referenceX, referenceY);
}

float LuaGlue_GetVector2DRotationX(float degree) {
    return QNMATH::GetScriptVectorRotationX(degree);
}

float LuaGlue_GetVector2DRotationY(float degree) {
    return QNMATH::GetScriptVectorRotationY(degree);
}

float LuaGlue_GetDistancePointToLine(float px, float py, float x1, float y1, float x2, float y2) {
    return QNMATH::GetDistancePositionToLine(px, py, x1, y1, x2, y2);
}

void LuaGlue_SetSegmentToCircle(float cx, float cy, float r, float x1, float y1, float x2, float y2) {
    QNMATH::SetScriptSegmentToCircle(cx, cy, r, x1, y1, x2, y2);
}

bool LuaGlue_IsCrossSegmentToCircle() {
    return g_crossCountSegmentToCircle != 0;
}

unsigned int LuaGlue_GetCrossCountSegmentToCircle() {
    return g_crossCountSegmentToCircle;
}

float LuaGlue_GetCrossPositionXSegmentToCircle(unsigned int point) {
    return QNMATH::GetScriptCrossPositionX(point);
}

float LuaGlue_GetCrossPositionYSegmentToCircle(unsigned int point) {
    return QNMATH::GetScriptCrossPositionY(point);
}

LuaGlueRun LuaGlue_RunVectorMath() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetVector2D", LuaGlue_SetVector2D),
        QN_GLUE("qn_GetVector2DLength", LuaGlue_GetVector2DLength),
        QN_GLUE("qn_GetVector2DNormalX", LuaGlue_GetVector2DNormalX),
        QN_GLUE("qn_GetVector2DNormalY", LuaGlue_GetVector2DNormalY),
        QN_GLUE("qn_GetVectorAngleDegree", LuaGlue_GetVectorAngleDegree),
        QN_GLUE("qn_GetVectorAngleRadian", LuaGlue_GetVectorAngleRadian),
        QN_GLUE("qn_GetVectorAngle", LuaGlue_GetVectorAngle),
        QN_GLUE("qn_GetVector2DRotationX", LuaGlue_GetVector2DRotationX),
        QN_GLUE("qn_GetVector2DRotationY", LuaGlue_GetVector2DRotationY),
        QN_GLUE("qn_GetDistancePointToLine", LuaGlue_GetDistancePointToLine),
        QN_GLUE("qn_SetSegmentToCircle", LuaGlue_SetSegmentToCircle),
        QN_GLUE("qn_IsCrossSegmentToCircle", LuaGlue_IsCrossSegmentToCircle),
        QN_GLUE("qn_GetCrossCountSegmentToCircle", LuaGlue_GetCrossCountSegmentToCircle),
        QN_GLUE("qn_GetCrossPositionXSegmentToCircle", LuaGlue_GetCrossPositionXSegmentToCircle),
        QN_GLUE("qn_GetCrossPositionYSegmentToCircle", LuaGlue_GetCrossPositionYSegmentToCircle),
    };
    return entries;
}

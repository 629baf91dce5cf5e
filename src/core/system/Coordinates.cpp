/*
 * Keeps the two sizes and the three conversion flags as plain globals and shifts coordinates by an
 * offset worked out from the sizes at each call, so a changed size counts from the next
 * conversion. The conversions do not look at the flags; that is left to their callers.
 */
#include "core/system/Coordinates.h"

int g_screenWidth = 0;
int g_screenHeight = 0;
int g_designWidth = 0;
int g_designHeight = 0;

bool g_isAutoConvertActorPositionResolution = true;
bool g_isAutoConvertEffectPositionResolution = true;
bool g_isAutoConvertParticlePositionResolution = true;

namespace {
// Half the size difference, truncated toward zero, then taken as a float.
float offsetX() {
    // The division is done on ints, before the cast: a difference of 175 gives 87, not 87.5, and
    // -175 gives -87.
    return static_cast<float>((g_screenWidth - g_designWidth) / 2);
}
float offsetY() {
    return static_cast<float>((g_screenHeight - g_designHeight) / 2);
}
}  // namespace

namespace QNUTIL {
float DesignXToScreenX(float x) {
    return x + offsetX();
}
float DesignYToScreenY(float y) {
    return y + offsetY();
}
// Undoes DesignXToScreenX, apart from float rounding, as long as the sizes have not changed in
// between.
float ScreenXToDesignX(float x) {
    return x - offsetX();
}
float ScreenYToDesignY(float y) {
    return y - offsetY();
}
}  // namespace QNUTIL

void LuaGlue_OnAutoConvertActorPositionResolution() {
    g_isAutoConvertActorPositionResolution = true;
}
void LuaGlue_OffAutoConvertActorPositionResolution() {
    g_isAutoConvertActorPositionResolution = false;
}
void LuaGlue_OnAutoConvertEffectPositionResolution() {
    g_isAutoConvertEffectPositionResolution = true;
}
void LuaGlue_OffAutoConvertEffectPositionResolution() {
    g_isAutoConvertEffectPositionResolution = false;
}
void LuaGlue_OnAutoConvertParticlePositionResolution() {
    g_isAutoConvertParticlePositionResolution = true;
}
void LuaGlue_OffAutoConvertParticlePositionResolution() {
    g_isAutoConvertParticlePositionResolution = false;
}

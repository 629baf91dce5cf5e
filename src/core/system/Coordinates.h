// Design and screen coordinates. The design area is centred in the script's
// screen; the conversions move a coordinate by half the difference of the two
// sizes (a signed difference halved toward zero). With the sizes set at
// launch the two are equal and every conversion returns its argument.
//
// The actor, effect and particle position functions convert while their
// family's flag is true; the flags start true and no script function changes
// them.
#pragma once

// The script's screen and the design area, in points; 0 until the launch
// handler sets them (1136 x 640).
extern int g_screenWidth;
extern int g_screenHeight;
extern int g_designWidth;
extern int g_designHeight;

namespace QNUTIL {
float DesignXToScreenX(float x);
float DesignYToScreenY(float y);
float ScreenXToDesignX(float x);
float ScreenYToDesignY(float y);
}  // namespace QNUTIL

extern bool g_isAutoConvertActorPositionResolution;
extern bool g_isAutoConvertEffectPositionResolution;
extern bool g_isAutoConvertParticlePositionResolution;

// Native switches for the flags; not registered as script functions.
void LuaGlue_OnAutoConvertActorPositionResolution();
void LuaGlue_OffAutoConvertActorPositionResolution();
void LuaGlue_OnAutoConvertEffectPositionResolution();
void LuaGlue_OffAutoConvertEffectPositionResolution();
void LuaGlue_OnAutoConvertParticlePositionResolution();
void LuaGlue_OffAutoConvertParticlePositionResolution();

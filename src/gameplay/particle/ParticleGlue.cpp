// Script functions of the particle family. The play and position functions
// pass positions through the design / screen conversion while the particle
// flag is set; the source position and everything else are taken as given.
#include "core/system/Coordinates.h"
#include "gameplay/particle/ParticleManager.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"

namespace {

float toScreenX(float x) {
    return g_isAutoConvertParticlePositionResolution ? QNUTIL::DesignXToScreenX(x) : x;
}
float toScreenY(float y) {
    return g_isAutoConvertParticlePositionResolution ? QNUTIL::DesignYToScreenY(y) : y;
}
}  // namespace

unsigned int LuaGlue_PlayParticle(float x, float y, const char* fileName, int zOrder) {
    return QNPARTICLESYSTEM::PlayParticle(toScreenX(x), toScreenY(y), LuaGlue_Text(fileName), zOrder);
}
unsigned int LuaGlue_PlayParticleOnGUI(float x, float y, const char* fileName, unsigned int guiID) {
    return QNPARTICLESYSTEM::PlayParticleOnGUI(toScreenX(x), toScreenY(y), LuaGlue_Text(fileName), guiID);
}
void LuaGlue_StopParticle(unsigned int id) {
    QNPARTICLESYSTEM::StopParticle(id);
}
void LuaGlue_StopAllParticle() {
    QNPARTICLESYSTEM::StopAllParticle();
}
void LuaGlue_SetParticlePosition(unsigned int id, float x, float y) {
    QNPARTICLESYSTEM::SetParticlePosition(id, toScreenX(x), toScreenY(y));
}
void LuaGlue_SetParticlePositionX(unsigned int id, float x) {
    QNPARTICLESYSTEM::SetParticlePositionX(id, toScreenX(x));
}
void LuaGlue_SetParticlePositionY(unsigned int id, float y) {
    QNPARTICLESYSTEM::SetParticlePositionY(id, toScreenY(y));
}
void LuaGlue_SetParticleScale(unsigned int id, float scale) {
    QNPARTICLESYSTEM::SetParticleScale(id, scale);
}
void LuaGlue_SetParticleScaleX(unsigned int id, float scale) {
    QNPARTICLESYSTEM::SetParticleScaleX(id, scale);
}
void LuaGlue_SetParticleScaleY(unsigned int id, float scale) {
    QNPARTICLESYSTEM::SetParticleScaleY(id, scale);
}
void LuaGlue_SetParticleRotation(unsigned int id, float degrees) {
    QNPARTICLESYSTEM::SetParticleRotation(id, degrees);
}
void LuaGlue_SetParticleZOrder(unsigned int id, int z) {
    QNPARTICLESYSTEM::SetParticleZOrder(id, z);
}
void LuaGlue_ShowParticle(unsigned int id) {
    QNPARTICLESYSTEM::ShowParticle(id);
}
void LuaGlue_HideParticle(unsigned int id) {
    QNPARTICLESYSTEM::HideParticle(id);
}
void LuaGlue_SetParticleGravity(unsigned int id, float x, float y) {
    QNPARTICLESYSTEM::SetParticleGravity(id, x, y);
}
void LuaGlue_SetParticleSpeed(unsigned int id, float speed, float variance) {
    QNPARTICLESYSTEM::SetParticleSpeed(id, speed, variance);
}
void LuaGlue_SetParticleTangentialAccel(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleTangentialAccel(id, value, variance);
}
void LuaGlue_SetParticleRadialAccel(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleRadialAccel(id, value, variance);
}
void LuaGlue_SetParticleRotationIsDir(unsigned int id, bool on) {
    QNPARTICLESYSTEM::SetParticleRotationIsDir(id, on);
}
void LuaGlue_SetParticleStartRadius(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleStartRadius(id, value, variance);
}
void LuaGlue_SetParticleEndRadius(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleEndRadius(id, value, variance);
}
void LuaGlue_SetParticleRotatePerSecond(unsigned int id, float value, float variance) {
    QNPARTICLESYSTEM::SetParticleRotatePerSecond(id, value, variance);
}
void LuaGlue_SetParticleBlendAdditive(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleBlendAdditive(id);
}
void LuaGlue_SetParticleBlendNormal(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleBlendNormal(id);
}
void LuaGlue_SetParticleModeGravity(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleModeGravity(id);
}
void LuaGlue_SetParticleModeRadius(unsigned int id) {
    QNPARTICLESYSTEM::SetParticleModeRadius(id);
}
void LuaGlue_SetParticleDuration(unsigned int id, float seconds) {
    QNPARTICLESYSTEM::SetParticleDuration(id, seconds);
}
void LuaGlue_SetParticleEmissionRate(unsigned int id, float perSecond) {
    QNPARTICLESYSTEM::SetParticleEmissionRate(id, perSecond);
}
void LuaGlue_SetParticleMaxParticles(unsigned int id, int count) {
    QNPARTICLESYSTEM::SetParticleMaxParticles(id, count);
}
void LuaGlue_SetParticleSourcePosition(unsigned int id, float x, float y, float varX, float varY) {
    QNPARTICLESYSTEM::SetParticleSourcePosition(id, x, y, varX, varY);
}
void LuaGlue_SetParticleLife(unsigned int id, float seconds, float variance) {
    QNPARTICLESYSTEM::SetParticleLife(id, seconds, variance);
}
void LuaGlue_SetParticleAngle(unsigned int id, float degrees, float variance) {
    QNPARTICLESYSTEM::SetParticleAngle(id, degrees, variance);
}
void LuaGlue_SetParticleStartSize(unsigned int id, float size, float variance) {
    QNPARTICLESYSTEM::SetParticleStartSize(id, size, variance);
}
void LuaGlue_SetParticleEndSize(unsigned int id, float size, float variance) {
    QNPARTICLESYSTEM::SetParticleEndSize(id, size, variance);
}
void LuaGlue_SetParticleStartColor(unsigned int id, unsigned int r, unsigned int g, unsigned int b,
                                   unsigned int varR, unsigned int varG, unsigned int varB) {
    QNPARTICLESYSTEM::SetParticleStartColor(id, r, g, b, varR, varG, varB);
}
void LuaGlue_SetParticleEndColor(unsigned int id, unsigned int r, unsigned int g, unsigned int b,
                                 unsigned int varR, unsigned int varG, unsigned int varB) {
    QNPARTICLESYSTEM::SetParticleEndColor(id, r, g, b, varR, varG, varB);
}
void LuaGlue_SetParticleStartAlpha(unsigned int id, unsigned int alpha, unsigned int variance) {
    QNPARTICLESYSTEM::SetParticleStartAlpha(id, alpha, variance);
}
void LuaGlue_SetParticleEndAlpha(unsigned int id, unsigned int alpha, unsigned int variance) {
    QNPARTICLESYSTEM::SetParticleEndAlpha(id, alpha, variance);
}
void LuaGlue_SetParticleStartSpin(unsigned int id, float degrees, float variance) {
    QNPARTICLESYSTEM::SetParticleStartSpin(id, degrees, variance);
}
void LuaGlue_SetParticleEndSpin(unsigned int id, float degrees, float variance) {
    QNPARTICLESYSTEM::SetParticleEndSpin(id, degrees, variance);
}
void LuaGlue_SetParticleTexture(unsigned int id, const char* textureName) {
    QNPARTICLESYSTEM::SetParticleTexture(id, textureName);
}

LuaGlueRun LuaGlue_RunParticles() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PlayParticle", LuaGlue_PlayParticle),
        QN_GLUE("qn_PlayParticleOnGUI", LuaGlue_PlayParticleOnGUI),
        QN_GLUE("qn_StopParticle", LuaGlue_StopParticle),
        QN_GLUE("qn_StopAllParticle", LuaGlue_StopAllParticle),
        QN_GLUE("qn_SetParticlePosition", LuaGlue_SetParticlePosition),
        QN_GLUE("qn_SetParticlePositionX", LuaGlue_SetParticlePositionX),
        QN_GLUE("qn_SetParticlePositionY", LuaGlue_SetParticlePositionY),
        QN_GLUE("qn_SetParticleScale", LuaGlue_SetParticleScale),
        QN_GLUE("qn_SetParticleScaleX", LuaGlue_SetParticleScaleX),
        QN_GLUE("qn_SetParticleScaleY", LuaGlue_SetParticleScaleY),
        QN_GLUE("qn_SetParticleRotation", LuaGlue_SetParticleRotation),
        QN_GLUE("qn_SetParticleZOrder", LuaGlue_SetParticleZOrder),
        QN_GLUE("qn_ShowParticle", LuaGlue_ShowParticle),
        QN_GLUE("qn_HideParticle", LuaGlue_HideParticle),
        QN_GLUE("qn_SetParticleGravity", LuaGlue_SetParticleGravity),
        QN_GLUE("qn_SetParticleSpeed", LuaGlue_SetParticleSpeed),
        QN_GLUE("qn_SetParticleTangentialAccel", LuaGlue_SetParticleTangentialAccel),
        QN_GLUE("qn_SetParticleRadialAccel", LuaGlue_SetParticleRadialAccel),
        QN_GLUE("qn_SetParticleRotationIsDir", LuaGlue_SetParticleRotationIsDir),
        QN_GLUE("qn_SetParticleStartRadius", LuaGlue_SetParticleStartRadius),
        QN_GLUE("qn_SetParticleEndRadius", LuaGlue_SetParticleEndRadius),
        QN_GLUE("qn_SetParticleRotatePerSecond", LuaGlue_SetParticleRotatePerSecond),
        QN_GLUE("qn_SetParticleBlendAdditive", LuaGlue_SetParticleBlendAdditive),
        QN_GLUE("qn_SetParticleBlendNormal", LuaGlue_SetParticleBlendNormal),
        QN_GLUE("qn_SetParticleModeGravity", LuaGlue_SetParticleModeGravity),
        QN_GLUE("qn_SetParticleModeRadius", LuaGlue_SetParticleModeRadius),
        QN_GLUE("qn_SetParticleDuration", LuaGlue_SetParticleDuration),
        QN_GLUE("qn_SetParticleEmissionRate", LuaGlue_SetParticleEmissionRate),
        QN_GLUE("qn_SetParticleMaxParticles", LuaGlue_SetParticleMaxParticles),
        QN_GLUE("qn_SetParticleSourcePosition", LuaGlue_SetParticleSourcePosition),
        QN_GLUE("qn_SetParticleLife", LuaGlue_SetParticleLife),
        QN_GLUE("qn_SetParticleAngle", LuaGlue_SetParticleAngle),
        QN_GLUE("qn_SetParticleStartSize", LuaGlue_SetParticleStartSize),
        QN_GLUE("qn_SetParticleEndSize", LuaGlue_SetParticleEndSize),
        QN_GLUE("qn_SetParticleStartColor", LuaGlue_SetParticleStartColor),
        QN_GLUE("qn_SetParticleEndColor", LuaGlue_SetParticleEndColor),
        QN_GLUE("qn_SetParticleStartAlpha", LuaGlue_SetParticleStartAlpha),
        QN_GLUE("qn_SetParticleEndAlpha", LuaGlue_SetParticleEndAlpha),
        QN_GLUE("qn_SetParticleStartSpin", LuaGlue_SetParticleStartSpin),
        QN_GLUE("qn_SetParticleEndSpin", LuaGlue_SetParticleEndSpin),
        QN_GLUE("qn_SetParticleTexture", LuaGlue_SetParticleTexture),
    };
    return entries;
}

// QNPARTICLESYSTEM: particle effects played in the object layer or on GUI
// windows.
//
// Each effect is a platform particle emitter loaded from a particle
// description file. The scene graph owns the emitter nodes; the manager
// keeps bookkeeping only, but holds a counted reference to each node while
// its ID is in the map, so a node that has left the scene (removed by its
// own auto-remove, with its GUI window, by a restart or a scene change) is
// never freed under the map. Such a node has no parent any more: the
// setters leave it alone and a stop only erases its entry.
//
// An effect with a duration is auto-removed by the platform once its emitter
// stopped and its last particle died; the manager drops its entry in the
// Update pass in which the counted milliseconds reach the duration taken at
// play time (possibly before the last particles have faded; a zero duration
// in the first pass). Endless (negative duration) effects stay counted and
// in the scene until stopped.
//
// IDs come from g_lastParticleID, incremented before use (the first effect is
// 1); StopAllParticle sets it back to 0 and nothing else lowers it. A stale ID
// finds nothing and every operation on it does nothing. Create and Destroy
// do nothing: effects outlive an engine restart in the map (their nodes are
// taken down with the layers). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/IdTable.h"
#include "platform/particle/ParticleSystem.h"

namespace QNPARTICLESYSTEM {

struct SParticleInfo {
    platform::RefPtr<platform::ParticleSystem> particleSystem;
    int durationMs = 0;  // duration at play time x 1000, truncated; negative: endless
    int playTimeMs = 0;  // counted by Update since play
    std::string fileName;
};

extern uint32_t g_lastParticleID;
extern QNID::IdTable<SParticleInfo, QNID::ResetOnClear> g_particleInfoMap;

bool Create();
void Destroy();
// The bookkeeping pass, in ascending ID order.
void Update(int ms);

uint32_t GetEmptyParticleID();
// The new effect's ID, or 0 when the file cannot be loaded or there is no
// object layer.
uint32_t PlayParticle(float x, float y, const std::string& fileName, int zOrder);
// As a child of the window's node; 0, with nothing created and no ID used,
// when no window has that ID.
uint32_t PlayParticleOnGUI(float x, float y, const std::string& fileName, uint32_t guiID);
void StopParticle(uint32_t id);
void StopAllParticle();

// The emitter of a playing effect whose node is still in the scene graph;
// null otherwise.
platform::ParticleSystem* GetParticle(uint32_t id);
unsigned int GetAliveParticleCount();
// The particles alive in every effect the manager holds.
unsigned int GetLiveParticleTotal();

// The setters of one playing effect, in the order of the script functions;
// a stale ID or an effect whose node left the scene graph does nothing.
// Positions are taken as given (the script functions convert them).
void SetParticlePosition(uint32_t id, float x, float y);
void SetParticlePositionX(uint32_t id, float x);
void SetParticlePositionY(uint32_t id, float y);
void SetParticleScale(uint32_t id, float scale);
void SetParticleScaleX(uint32_t id, float scale);
void SetParticleScaleY(uint32_t id, float scale);
void SetParticleRotation(uint32_t id, float degrees);
void SetParticleZOrder(uint32_t id, int z);
void ShowParticle(uint32_t id);
void HideParticle(uint32_t id);
void SetParticleGravity(uint32_t id, float x, float y);
void SetParticleSpeed(uint32_t id, float speed, float variance);
void SetParticleTangentialAccel(uint32_t id, float value, float variance);
void SetParticleRadialAccel(uint32_t id, float value, float variance);
void SetParticleRotationIsDir(uint32_t id, bool on);
void SetParticleStartRadius(uint32_t id, float value, float variance);
void SetParticleEndRadius(uint32_t id, float value, float variance);
void SetParticleRotatePerSecond(uint32_t id, float value, float variance);
void SetParticleBlendAdditive(uint32_t id);
void SetParticleBlendNormal(uint32_t id);
void SetParticleModeGravity(uint32_t id);
void SetParticleModeRadius(uint32_t id);
void SetParticleDuration(uint32_t id, float seconds);
void SetParticleEmissionRate(uint32_t id, float perSecond);
void SetParticleMaxParticles(uint32_t id, int count);
void SetParticleSourcePosition(uint32_t id, float x, float y, float varX, float varY);
void SetParticleLife(uint32_t id, float seconds, float variance);
void SetParticleAngle(uint32_t id, float degrees, float variance);
void SetParticleStartSize(uint32_t id, float size, float variance);
void SetParticleEndSize(uint32_t id, float size, float variance);
void SetParticleStartSpin(uint32_t id, float degrees, float variance);
void SetParticleEndSpin(uint32_t id, float degrees, float variance);

// The colour setters keep alpha, the alpha setters keep red, green and blue;
// each sets the colour and then its variance. Components are value / 255,
// not clamped.
void SetParticleStartColor(uint32_t id, unsigned r, unsigned g, unsigned b, unsigned varR, unsigned varG,
                           unsigned varB);
void SetParticleEndColor(uint32_t id, unsigned r, unsigned g, unsigned b, unsigned varR, unsigned varG,
                         unsigned varB);
void SetParticleStartAlpha(uint32_t id, unsigned alpha, unsigned alphaVar);
void SetParticleEndAlpha(uint32_t id, unsigned alpha, unsigned alphaVar);
// Through QNTEXTUREMANAGER::GetTexture; a name that cannot be loaded keeps
// the current texture.
void SetParticleTexture(uint32_t id, const char* textureName);

}  // namespace QNPARTICLESYSTEM

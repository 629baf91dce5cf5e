/*
 * Plays particle effects loaded from files and lets callers change them afterwards by a numeric
 * ID. The play functions load an emitter, place it and pass it to start, which hangs it under a
 * scene node and files it in g_particleInfoMap. From then on the scene graph and the table both
 * hold the emitter, and either may let go first: Update drops entries by play time, while a node
 * can leave the scene when it finishes. The setters therefore go through GetParticle, which
 * answers only for emitters that are in the table and still have a parent.
 */
#include "gameplay/particle/ParticleManager.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/base/Saturate.h"
#include "core/scene/Scene.h"
#include "core/system/OS.h"
#include "gui/manager/GUIManager.h"
#include "world/texture/TextureManager.h"

namespace QNPARTICLESYSTEM {

// Declared before the table because the table's constructor takes it.
uint32_t g_lastParticleID = 0;
// Holds the effects that can still be reached by ID. Clearing it also restarts the numbering, so
// an ID kept from before may then name a new effect.
QNID::IdTable<SParticleInfo, QNID::ResetOnClear> g_particleInfoMap(g_lastParticleID);

namespace {

using platform::Color4F;
using platform::ParticleSystem;
using platform::RefPtr;

// A null result means the effect could not be loaded; both play functions turn that into ID 0.
RefPtr<ParticleSystem> load(const std::string& fileName) {
    return ParticleSystem::createWithFile(OS_GetResourceFilePath(fileName.c_str()));
}

// Seconds to whole milliseconds, truncated toward zero; durations beyond
// the int range are held at its ends.
int toMs(float seconds) {
    const float ms = seconds * 1000.0f;
    // NaN counts as endless: Update skips negative durations, and the >= 0 test in start fails for
    // NaN as well. For comparison, 2.5 seconds gives 2500 and -1 gives -1000, which is also
    // skipped.
    if (std::isnan(ms)) return -1;
    return QNNUM::SaturateToInt(ms);
}

// Takes over the emitter and returns its new ID. Position and drawing order have to be set
// beforehand.
uint32_t start(platform::Node* parent, RefPtr<ParticleSystem> system, const std::string& fileName) {
    // Leaves before an ID is taken; the loaded emitter is let go with the parameter.
    if (!parent) return 0;
    // Passing the emitter's own order keeps the z set by PlayParticle, or the loaded one for a GUI
    // effect.
    parent->addChild(system.get(), system->getLocalZOrder());
    // Every emitter that ends removes itself when done: the bookkeeping drops
    // a zero-duration one at its first pass, after which nothing could.
    if (system->getDuration() >= 0) system->setAutoRemoveOnFinish(true);
    const uint32_t id = GetEmptyParticleID();
    auto info = std::make_unique<SParticleInfo>();
    // Has to be read before the move below empties system.
    info->durationMs = toMs(system->getDuration());
    info->particleSystem = std::move(system);
    info->fileName = fileName;
    g_particleInfoMap.Insert(id, std::move(info));
    return id;
}

// Stops emitting and takes the node out of the scene graph unless it left
// already.
void takeDown(SParticleInfo& info) {
    ParticleSystem* system = info.particleSystem.get();
    if (!system) return;
    system->stopSystem();
    if (system->getParent()) system->removeFromParent(true);
}

// Runs the change only if the ID still names an emitter in the scene, which makes the setters
// below do nothing for stale IDs. The change runs before this returns, so the lambdas may capture
// arguments by reference.
template <typename F>
void withParticle(uint32_t id, F&& change) {
    if (ParticleSystem* s = GetParticle(id)) change(*s);
}

// 255 gives 1 and 51 gives 0.2. Nothing is clamped: 510 gives 2.
float unit(unsigned v) {
    return static_cast<float>(v) / 255.0f;
}

}  // namespace

bool Create() {
    return true;
}

void Destroy() {}

// Advances the clocks of timed effects and forgets those whose time is up. With a duration of 1000
// and frames of 16, the entry goes in frame 63, at 1008. That drops just the table's hold; the
// node stays in the scene until its last particle has died and it removes itself.
void Update(int ms) {
    g_particleInfoMap.ForEach([ms](uint32_t id, SParticleInfo& info) {
        if (info.durationMs < 0) return;
        if (!info.particleSystem) {
            g_particleInfoMap.Erase(id);
            // Erase was called on the entry being visited, so info must not be used after it.
            return;
        }
        // A huge frame (an enormous time scale) ends the effect instead of
        // overflowing.
        info.playTimeMs = QNNUM::SaturateToInt(static_cast<double>(info.playTimeMs) + ms);
        if (info.durationMs <= info.playTimeMs) g_particleInfoMap.Erase(id);
    });
}

uint32_t GetEmptyParticleID() {
    return g_particleInfoMap.NextId();
}

uint32_t PlayParticle(float x, float y, const std::string& fileName, int zOrder) {
    RefPtr<ParticleSystem> system = load(fileName);
    if (!system) return 0;
    system->setPositionX(x);
    system->setPositionY(y);
    system->setLocalZOrder(zOrder);
    return start(QNSCENEMANAGER::GetObjectLayerNode(), std::move(system), fileName);
}

uint32_t PlayParticleOnGUI(float x, float y, const std::string& fileName, uint32_t guiID) {
    qn_CGUIWindow* window = QNGUIMANAGER::GetGUI(guiID);
    // Checked before loading, so a missing window costs no file access.
    if (!window) return 0;
    RefPtr<ParticleSystem> system = load(fileName);
    if (!system) return 0;
    system->setPositionX(x);
    system->setPositionY(y);
    return start(window->GetNode(), std::move(system), fileName);
}

void StopParticle(uint32_t id) {
    // Uses Find and not GetParticle, so an entry whose node has already left the scene is erased
    // too.
    SParticleInfo* info = g_particleInfoMap.Find(id);
    if (!info) return;
    // Comes before Erase, which ends the life of info.
    takeDown(*info);
    g_particleInfoMap.Erase(id);
}

void StopAllParticle() {
    // Clear alone would drop the entries and leave the nodes in the scene.
    g_particleInfoMap.ForEach([](uint32_t, SParticleInfo& info) { takeDown(info); });
    g_particleInfoMap.Clear();
}

// The table's reference keeps an emitter alive after it has left the scene, so finding the entry
// is not enough and the parent is checked too. The pointer is borrowed: do not keep it across an
// Update or a stop.
ParticleSystem* GetParticle(uint32_t id) {
    SParticleInfo* info = g_particleInfoMap.Find(id);
    if (!info || !info->particleSystem || !info->particleSystem->getParent()) return nullptr;
    return info->particleSystem.get();
}

// Counts effects in the table, not particles, including those whose node has left the scene but
// whose entry is not dropped yet.
unsigned int GetAliveParticleCount() {
    return static_cast<unsigned int>(g_particleInfoMap.Size());
}

void SetParticlePosition(uint32_t id, float x, float y) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setPositionX(x);
        s.setPositionY(y);
    });
}

void SetParticlePositionX(uint32_t id, float x) {
    withParticle(id, [&](ParticleSystem& s) { s.setPositionX(x); });
}

void SetParticlePositionY(uint32_t id, float y) {
    withParticle(id, [&](ParticleSystem& s) { s.setPositionY(y); });
}

void SetParticleScale(uint32_t id, float scale) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setScaleX(scale);
        s.setScaleY(scale);
    });
}

void SetParticleScaleX(uint32_t id, float scale) {
    withParticle(id, [&](ParticleSystem& s) { s.setScaleX(scale); });
}

void SetParticleScaleY(uint32_t id, float scale) {
    withParticle(id, [&](ParticleSystem& s) { s.setScaleY(scale); });
}

void SetParticleRotation(uint32_t id, float degrees) {
    withParticle(id, [&](ParticleSystem& s) { s.setRotation(degrees); });
}

void SetParticleZOrder(uint32_t id, int z) {
    withParticle(id, [&](ParticleSystem& s) { s.setLocalZOrder(z); });
}

void ShowParticle(uint32_t id) {
    withParticle(id, [&](ParticleSystem& s) { s.setVisible(true); });
}

void HideParticle(uint32_t id) {
    withParticle(id, [&](ParticleSystem& s) { s.setVisible(false); });
}

void SetParticleGravity(uint32_t id, float x, float y) {
    withParticle(id, [&](ParticleSystem& s) { s.setGravity(platform::Vec2(x, y)); });
}

void SetParticleSpeed(uint32_t id, float speed, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setSpeed(speed);
        s.setSpeedVar(variance);
    });
}

void SetParticleTangentialAccel(uint32_t id, float value, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setTangentialAccel(value);
        s.setTangentialAccelVar(variance);
    });
}

void SetParticleRadialAccel(uint32_t id, float value, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setRadialAccel(value);
        s.setRadialAccelVar(variance);
    });
}

void SetParticleRotationIsDir(uint32_t id, bool on) {
    withParticle(id, [&](ParticleSystem& s) { s.setRotationIsDir(on); });
}

void SetParticleStartRadius(uint32_t id, float value, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setStartRadius(value);
        s.setStartRadiusVar(variance);
    });
}

void SetParticleEndRadius(uint32_t id, float value, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setEndRadius(value);
        s.setEndRadiusVar(variance);
    });
}

void SetParticleRotatePerSecond(uint32_t id, float value, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setRotatePerSecond(value);
        s.setRotatePerSecondVar(variance);
    });
}

void SetParticleBlendAdditive(uint32_t id) {
    withParticle(id, [&](ParticleSystem& s) { s.setBlendAdditive(true); });
}

void SetParticleBlendNormal(uint32_t id) {
    withParticle(id, [&](ParticleSystem& s) { s.setBlendAdditive(false); });
}

void SetParticleModeGravity(uint32_t id) {
    withParticle(id, [&](ParticleSystem& s) { s.setEmitterMode(ParticleSystem::Mode::Gravity); });
}

void SetParticleModeRadius(uint32_t id) {
    withParticle(id, [&](ParticleSystem& s) { s.setEmitterMode(ParticleSystem::Mode::Radius); });
}

void SetParticleDuration(uint32_t id, float seconds) {
    // The entry's durationMs keeps the value from start, so Update still expires the ID at the
    // original time.
    withParticle(id, [&](ParticleSystem& s) { s.setDuration(seconds); });
}

void SetParticleEmissionRate(uint32_t id, float perSecond) {
    withParticle(id, [&](ParticleSystem& s) { s.setEmissionRate(perSecond); });
}

void SetParticleMaxParticles(uint32_t id, int count) {
    withParticle(id, [&](ParticleSystem& s) { s.setTotalParticles(count); });
}

void SetParticleSourcePosition(uint32_t id, float x, float y, float varX, float varY) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setSourcePosition(platform::Vec2(x, y));
        s.setPosVar(platform::Vec2(varX, varY));
    });
}

void SetParticleLife(uint32_t id, float seconds, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setLife(seconds);
        s.setLifeVar(variance);
    });
}

void SetParticleAngle(uint32_t id, float degrees, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setAngle(degrees);
        s.setAngleVar(variance);
    });
}

void SetParticleStartSize(uint32_t id, float size, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setStartSize(size);
        s.setStartSizeVar(variance);
    });
}

void SetParticleEndSize(uint32_t id, float size, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setEndSize(size);
        s.setEndSizeVar(variance);
    });
}

void SetParticleStartSpin(uint32_t id, float degrees, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setStartSpin(degrees);
        s.setStartSpinVar(variance);
    });
}

void SetParticleEndSpin(uint32_t id, float degrees, float variance) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setEndSpin(degrees);
        s.setEndSpinVar(variance);
    });
}

void SetParticleStartColor(uint32_t id, unsigned r, unsigned g, unsigned b, unsigned varR, unsigned varG,
                           unsigned varB) {
    withParticle(id, [&](ParticleSystem& s) {
        // Alpha is read back from the emitter because the setter replaces all four components.
        s.setStartColor(Color4F(unit(r), unit(g), unit(b), s.getStartColor().a));
        s.setStartColorVar(Color4F(unit(varR), unit(varG), unit(varB), s.getStartColorVar().a));
    });
}

void SetParticleEndColor(uint32_t id, unsigned r, unsigned g, unsigned b, unsigned varR, unsigned varG,
                         unsigned varB) {
    withParticle(id, [&](ParticleSystem& s) {
        s.setEndColor(Color4F(unit(r), unit(g), unit(b), s.getEndColor().a));
        s.setEndColorVar(Color4F(unit(varR), unit(varG), unit(varB), s.getEndColorVar().a));
    });
}

void SetParticleStartAlpha(uint32_t id, unsigned alpha, unsigned alphaVar) {
    withParticle(id, [&](ParticleSystem& s) {
        // Works on copies, so red, green and blue go back unchanged with the new alpha.
        Color4F c = s.getStartColor(), v = s.getStartColorVar();
        c.a = unit(alpha);
        v.a = unit(alphaVar);
        s.setStartColor(c);
        s.setStartColorVar(v);
    });
}

void SetParticleEndAlpha(uint32_t id, unsigned alpha, unsigned alphaVar) {
    withParticle(id, [&](ParticleSystem& s) {
        Color4F c = s.getEndColor(), v = s.getEndColorVar();
        c.a = unit(alpha);
        v.a = unit(alphaVar);
        s.setEndColor(c);
        s.setEndColorVar(v);
    });
}

void SetParticleTexture(uint32_t id, const char* textureName) {
    ParticleSystem* s = GetParticle(id);
    // Leaves before the texture lookup, so a stale ID requests no texture.
    if (!s) return;
    if (platform::Texture* t = QNTEXTUREMANAGER::GetTexture(textureName ? textureName : ""))
        s->setTexture(RefPtr<platform::Texture>(t));
}

// Sums the particles of effects still in the table. An effect past its noted duration is no longer
// there, so particles it has left are not included.
unsigned int GetLiveParticleTotal() {
    size_t total = 0;
    g_particleInfoMap.ForEach([&](uint32_t, SParticleInfo& info) {
        if (info.particleSystem) total += info.particleSystem->getParticleCount();
    });
    return static_cast<unsigned int>(total);
}

}  // namespace QNPARTICLESYSTEM

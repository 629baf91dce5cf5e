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

uint32_t g_lastParticleID = 0;
QNID::IdTable<SParticleInfo, QNID::ResetOnClear> g_particleInfoMap(g_lastParticleID);

namespace {

using platform::Color4F;
using platform::ParticleSystem;
using platform::RefPtr;

RefPtr<ParticleSystem> load(const std::string& fileName) {
    return ParticleSystem::createWithFile(OS_GetResourceFilePath(fileName.c_str()));
}

// Seconds to whole milliseconds, truncated toward zero; durations beyond
// the int range are held at its ends.
int toMs(float seconds) {
    const float ms = seconds * 1000.0f;
    if (std::isnan(ms)) return -1;
    return QNNUM::SaturateToInt(ms);
}

uint32_t start(platform::Node* parent, RefPtr<ParticleSystem> system, const std::string& fileName) {
    if (!parent) return 0;
    parent->addChild(system.get(), system->getLocalZOrder());
    // Every emitter that ends removes itself when done: the bookkeeping drops
    // a zero-duration one at its first pass, after which nothing could.
    if (system->getDuration() >= 0) system->setAutoRemoveOnFinish(true);
    const uint32_t id = GetEmptyParticleID();
    auto info = std::make_unique<SParticleInfo>();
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

template <typename F>
void changeColor(uint32_t id, F&& change) {
    if (ParticleSystem* s = GetParticle(id)) change(*s);
}

float unit(unsigned v) {
    return static_cast<float>(v) / 255.0f;
}

}  // namespace

bool Create() {
    return true;
}

void Destroy() {}

void Update(int ms) {
    g_particleInfoMap.ForEach([ms](uint32_t id, SParticleInfo& info) {
        if (info.durationMs < 0) return;
        if (!info.particleSystem) {
            g_particleInfoMap.Erase(id);
            return;
        }
        info.playTimeMs += ms;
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
    if (!window) return 0;
    RefPtr<ParticleSystem> system = load(fileName);
    if (!system) return 0;
    system->setPositionX(x);
    system->setPositionY(y);
    return start(window->GetNode(), std::move(system), fileName);
}

void StopParticle(uint32_t id) {
    SParticleInfo* info = g_particleInfoMap.Find(id);
    if (!info) return;
    takeDown(*info);
    g_particleInfoMap.Erase(id);
}

void StopAllParticle() {
    g_particleInfoMap.ForEach([](uint32_t, SParticleInfo& info) { takeDown(info); });
    g_particleInfoMap.Clear();
}

ParticleSystem* GetParticle(uint32_t id) {
    SParticleInfo* info = g_particleInfoMap.Find(id);
    if (!info || !info->particleSystem || !info->particleSystem->getParent()) return nullptr;
    return info->particleSystem.get();
}

unsigned int GetAliveParticleCount() {
    return static_cast<unsigned int>(g_particleInfoMap.Size());
}

void SetParticleStartColor(uint32_t id, unsigned r, unsigned g, unsigned b, unsigned varR, unsigned varG,
                           unsigned varB) {
    changeColor(id, [&](ParticleSystem& s) {
        s.setStartColor(Color4F(unit(r), unit(g), unit(b), s.getStartColor().a));
        s.setStartColorVar(Color4F(unit(varR), unit(varG), unit(varB), s.getStartColorVar().a));
    });
}

void SetParticleEndColor(uint32_t id, unsigned r, unsigned g, unsigned b, unsigned varR, unsigned varG,
                         unsigned varB) {
    changeColor(id, [&](ParticleSystem& s) {
        s.setEndColor(Color4F(unit(r), unit(g), unit(b), s.getEndColor().a));
        s.setEndColorVar(Color4F(unit(varR), unit(varG), unit(varB), s.getEndColorVar().a));
    });
}

void SetParticleStartAlpha(uint32_t id, unsigned alpha, unsigned alphaVar) {
    changeColor(id, [&](ParticleSystem& s) {
        Color4F c = s.getStartColor(), v = s.getStartColorVar();
        c.a = unit(alpha);
        v.a = unit(alphaVar);
        s.setStartColor(c);
        s.setStartColorVar(v);
    });
}

void SetParticleEndAlpha(uint32_t id, unsigned alpha, unsigned alphaVar) {
    changeColor(id, [&](ParticleSystem& s) {
        Color4F c = s.getEndColor(), v = s.getEndColorVar();
        c.a = unit(alpha);
        v.a = unit(alphaVar);
        s.setEndColor(c);
        s.setEndColorVar(v);
    });
}

void SetParticleTexture(uint32_t id, const char* textureName) {
    ParticleSystem* s = GetParticle(id);
    if (!s) return;
    if (platform::Texture* t = QNTEXTUREMANAGER::GetTexture(textureName ? textureName : ""))
        s->setTexture(RefPtr<platform::Texture>(t));
}

}  // namespace QNPARTICLESYSTEM

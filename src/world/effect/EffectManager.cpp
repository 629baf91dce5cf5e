#include "world/effect/EffectManager.h"

#include "core/base/DevHooks.h"
#include "core/scene/Scene.h"
#include "platform/director/Director.h"

namespace QNEFFECTMANAGER {

uint32_t g_lastEffectID = 0;
QNID::IdTable<SEffectInfo, QNID::NeverReset> g_effectMap(g_lastEffectID);

namespace {
platform::Node* layerFor(int layer) {
    if (layer != 0 && layer != 1)
        QNDEV::UnknownCode(layer, "no layer (0 objects, 1 GUI), the object layer is used");
    return layer == 1 ? QNSCENEMANAGER::GetGUILayerNode() : QNSCENEMANAGER::GetObjectLayerNode();
}

void destroyEffect(SEffectInfo& info) {
    if (info.animation) info.animation->Destroy();
    info.animation.reset();
    if (info.clipping) info.clipping->Destroy();
    info.clipping.reset();
}

// The clipping node of a clipping effect, or null for a plain one.
platform::Node* clipNode(const SEffectInfo& info) {
    return info.clipping ? info.clipping->GetNode() : nullptr;
}

// Whether the effect's node has left every scene for good: it is not running
// and no scene on the director's stack holds it (its scene was replaced or
// popped and released, or its layer was emptied). A covered scene keeps its
// effects, and the scene a transition leaves is still running.
bool isStranded(const SEffectInfo& info) {
    platform::Node* n = info.clipping ? clipNode(info) : info.animation ? info.animation->GetNode() : nullptr;
    if (!n || n->isRunning()) return false;
    while (n->getParent()) n = n->getParent();
    return !platform::Director::instance().onStack(n);
}

// Runs onClip on a clipping effect's node, onPlain on a plain effect's
// animation; a stale ID does nothing.
template <typename C, typename P>
void withEffect(uint32_t id, C&& onClip, P&& onPlain) {
    SEffectInfo* info = g_effectMap.Find(id);
    if (!info) return;
    if (info->clipping) {
        if (platform::Node* n = clipNode(*info)) onClip(*n);
    } else if (info->animation) {
        onPlain(*info->animation);
    }
}
}  // namespace

bool Create() {
    return true;
}

void Destroy() {
    StopAllEffect();
}

void Update(int ms) {
    g_effectMap.ForEach([ms](uint32_t id, SEffectInfo& info) {
        if (!info.animation) return;
        info.animation->Update(ms);
        if (!isStranded(info)) return;
        // Nothing shows it any more and no scheduled update moves it: an
        // action that ends by itself plays on here in the engine's time, to
        // its "OnFinishEffect"; any other (a loop, nothing to play) would
        // stay for good, so it goes now, silently, as by StopEffect.
        if (info.animation->WillFinish())
            info.animation->Advance(static_cast<float>(ms) / 1000.0f);
        else
            StopEffect(id);
    });
}

uint32_t GetEmptyEffectID() {
    return g_effectMap.NextId();
}

uint32_t PlayEffect(float x, float y, const std::string& armatureName, const std::string& action, int layer) {
    const uint32_t id = GetEmptyEffectID();
    auto info = std::make_unique<SEffectInfo>();
    info->parentNode = layerFor(layer);
    info->animation = std::make_unique<qn_CAnimation>();
    qn_CAnimation& a = *info->animation;
    a.Create(info->parentNode, armatureName);
    a.SetPositionX(x);
    a.SetPositionY(y);
    a.PlayAnimation(action);
    a.SetParentTypeText("effect");
    a.SetID(id);
    a.SetZOrder(EFFECT_Z_ORDER);  // reaches the armature at the next update
    g_effectMap.Insert(id, std::move(info));
    return id;
}

uint32_t PlayClippingEffect(float x, float y, float width, float height, const std::string& armatureName,
                            const std::string& action, int layer) {
    const uint32_t id = GetEmptyEffectID();
    auto info = std::make_unique<SEffectInfo>();
    info->parentNode = layerFor(layer);
    info->clipping = std::make_unique<qn_CClippingNode>();
    qn_CClippingNode& clip = *info->clipping;
    clip.Create(info->parentNode);
    clip.SetStencilRect(width, height, 0.5f, 0.5f);
    platform::Node* node = clip.GetNode();
    node->setPositionX(x);
    node->setPositionY(y);
    node->setLocalZOrder(EFFECT_Z_ORDER);
    info->animation = std::make_unique<qn_CAnimation>();
    qn_CAnimation& a = *info->animation;
    a.Create(node, armatureName);
    a.PlayAnimation(action);
    a.SetPositionX(0);
    a.SetPositionY(0);
    a.SetParentTypeText("effect");
    a.SetID(id);
    g_effectMap.Insert(id, std::move(info));
    return id;
}

void StopEffect(uint32_t id) {
    SEffectInfo* info = g_effectMap.Find(id);
    if (!info) return;
    destroyEffect(*info);
    g_effectMap.Erase(id);
}

void StopAllEffect() {
    g_effectMap.ForEach([](uint32_t, SEffectInfo& info) { destroyEffect(info); });
    g_effectMap.Clear();
}

void SetEffectPositionX(uint32_t id, float x) {
    withEffect(
        id, [x](platform::Node& n) { n.setPositionX(x); }, [x](qn_CAnimation& a) { a.SetPositionX(x); });
}
void SetEffectPositionY(uint32_t id, float y) {
    withEffect(
        id, [y](platform::Node& n) { n.setPositionY(y); }, [y](qn_CAnimation& a) { a.SetPositionY(y); });
}
void SetEffectScaleX(uint32_t id, float s) {
    withEffect(
        id, [s](platform::Node& n) { n.setScaleX(s); }, [s](qn_CAnimation& a) { a.SetScaleX(s); });
}
void SetEffectScaleY(uint32_t id, float s) {
    withEffect(
        id, [s](platform::Node& n) { n.setScaleY(s); }, [s](qn_CAnimation& a) { a.SetScaleY(s); });
}
void SetEffectRotation(uint32_t id, float degrees) {
    withEffect(
        id, [degrees](platform::Node& n) { n.setRotation(degrees); },
        [degrees](qn_CAnimation& a) { a.SetRotation(degrees); });
}
void SetEffectOpacity(uint32_t id, uint8_t opacity) {
    withEffect(
        id, [opacity](platform::Node& n) { n.setOpacity(opacity); },
        [opacity](qn_CAnimation& a) { a.SetOpacity(opacity); });
}
void SetEffectZOrder(uint32_t id, int z) {
    withEffect(
        id, [z](platform::Node& n) { n.setLocalZOrder(z); }, [z](qn_CAnimation& a) { a.SetZOrder(z); });
}

float GetEffectPositionX(uint32_t id) {
    float x = 0;
    withEffect(
        id, [&](platform::Node& n) { x = n.getPosition().x; },
        [&](qn_CAnimation& a) { x = a.GetPositionX(); });
    return x;
}
float GetEffectPositionY(uint32_t id) {
    float y = 0;
    withEffect(
        id, [&](platform::Node& n) { y = n.getPosition().y; },
        [&](qn_CAnimation& a) { y = a.GetPositionY(); });
    return y;
}

void ChangeEffectSprite(uint32_t id, const std::string& boneName, const char* imageFile) {
    SEffectInfo* info = g_effectMap.Find(id);
    if (info && info->animation) info->animation->ChangeAnimationImage(boneName, imageFile);
}

int GetEffectDuration(uint32_t id) {
    SEffectInfo* info = g_effectMap.Find(id);
    return info && info->animation ? info->animation->GetPlayActionDurationMS() : 0;
}

void ShowEffect(uint32_t id) {
    SEffectInfo* info = g_effectMap.Find(id);
    if (info && info->animation) info->animation->Show();
}
void HideEffect(uint32_t id) {
    SEffectInfo* info = g_effectMap.Find(id);
    if (info && info->animation) info->animation->Hide();
}

SEffectInfo* GetEffect(uint32_t id) {
    return g_effectMap.Find(id);
}

unsigned int GetAliveEffectCount() {
    return static_cast<unsigned int>(g_effectMap.Size());
}

}  // namespace QNEFFECTMANAGER

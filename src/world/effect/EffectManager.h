// QNEFFECTMANAGER: effects, fire-and-forget armature animations played in the
// object layer or over the GUI.
//
// An effect removes itself when its action completes: the animation's end
// event stops the effect (destroying its animation) and then tells the
// script "OnFinishEffect", so the callback no longer finds or counts it. A
// looping action never completes; such an effect stays until it is stopped.
//
// An effect whose node left every scene for good (its scene was replaced or
// popped, its layer emptied) is no longer updated by the director. If its
// action ends by itself, the manager's update plays it on with the engine's
// milliseconds, so it still ends with its frame events and "OnFinishEffect"
// in time; any other such effect (looping, or with nothing to play) is
// removed at the next update without a callback. Effects of a scene covered
// by a push wait with their scene.
// A clipping effect shows its animation only inside a rectangle centred on
// the effect's position; its position, scale, rotation, opacity and z-order
// are the clipping node's, a plain effect's are its animation's.
//
// IDs come from g_lastEffectID, incremented before use (the first effect is
// 1); nothing lowers it, so IDs keep growing across StopAllEffect and engine
// restarts. A stale ID finds nothing: setters do nothing, getters give 0.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/IdTable.h"
#include "world/animation/Animation.h"
#include "world/effect/EffectClipping.h"

namespace QNEFFECTMANAGER {

struct SEffectInfo {
    platform::Node* parentNode = nullptr;  // the layer it was played in
    std::unique_ptr<qn_CAnimation> animation;
    std::unique_ptr<qn_CClippingNode> clipping;  // clipping effects only
};

constexpr int EFFECT_Z_ORDER = 9999;

extern uint32_t g_lastEffectID;
extern QNID::IdTable<SEffectInfo, QNID::NeverReset> g_effectMap;

bool Create();
// Stops every effect; the engine core calls it on restart.
void Destroy();
// Every effect's animation in ascending ID order (applies its transform);
// plays on or removes the effects that left every scene.
void Update(int ms);

uint32_t GetEmptyEffectID();
// layer 1: the GUI layer; any other value: the object layer.
uint32_t PlayEffect(float x, float y, const std::string& armatureName, const std::string& action, int layer);
uint32_t PlayClippingEffect(float x, float y, float width, float height, const std::string& armatureName,
                            const std::string& action, int layer);
// Removes the effect without a script callback.
void StopEffect(uint32_t id);
void StopAllEffect();

void SetEffectPositionX(uint32_t id, float x);
void SetEffectPositionY(uint32_t id, float y);
void SetEffectScaleX(uint32_t id, float s);
void SetEffectScaleY(uint32_t id, float s);
void SetEffectRotation(uint32_t id, float degrees);
void SetEffectOpacity(uint32_t id, uint8_t opacity);
void SetEffectZOrder(uint32_t id, int z);
float GetEffectPositionX(uint32_t id);
float GetEffectPositionY(uint32_t id);
void ChangeEffectSprite(uint32_t id, const std::string& boneName, const char* imageFile);
int GetEffectDuration(uint32_t id);
void ShowEffect(uint32_t id);
void HideEffect(uint32_t id);

SEffectInfo* GetEffect(uint32_t id);
unsigned int GetAliveEffectCount();

}  // namespace QNEFFECTMANAGER

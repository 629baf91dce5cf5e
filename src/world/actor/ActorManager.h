// QNACTORMANAGER: owns every actor by ID and updates their animations.
//
// IDs come from g_lastActorID, incremented before use (the first actor is
// 1). RemoveAllActor sets the counter back to 0, so IDs start again at 1
// after a full clear; removing single actors never lowers it. Actors live
// until they are removed, across scene changes and engine restarts. A stale
// ID (never handed out, removed, or 0) finds nothing: setters do nothing,
// getters give 0, "" or false (1.0 for the scales). Main thread only.
#pragma once

#include <cstdint>

#include "core/base/IdTable.h"
#include "world/actor/Actor.h"

namespace QNACTORMANAGER {

extern uint32_t g_lastActorID;
extern QNID::IdTable<qn_CActor, QNID::ResetOnClear> g_actorMap;

uint32_t GetEmptyActorID();
uint32_t AddActor();
void RemoveActor(uint32_t id);
void RemoveAllActor();
// Every actor in ascending ID order; first in the engine core's update.
void Update(int ms);
qn_CActor* GetActor(uint32_t id);
unsigned int GetAliveActorCount();

}  // namespace QNACTORMANAGER

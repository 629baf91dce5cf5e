/*
 * Keeps the actors in one table keyed by ID, so callers hold a number and look the actor up for
 * each operation.
 */
#include "world/actor/ActorManager.h"

#include <memory>

namespace QNACTORMANAGER {

uint32_t g_lastActorID = 0;
QNID::IdTable<qn_CActor, QNID::ResetOnClear> g_actorMap(g_lastActorID);

uint32_t GetEmptyActorID() {
    return g_actorMap.NextId();
}

uint32_t AddActor() {
    const uint32_t id = GetEmptyActorID();
    auto actor = std::make_unique<qn_CActor>();
    // Created before it is inserted, so no lookup can find a half-made actor.
    actor->Create(id);
    g_actorMap.Insert(id, std::move(actor));
    return id;
}

void RemoveActor(uint32_t id) {
    qn_CActor* actor = g_actorMap.Find(id);
    if (!actor) return;
    // Destroy needs the object alive; Erase then frees it, and the pointer must not be used after
    // that.
    actor->Destroy();
    g_actorMap.Erase(id);
}

void RemoveAllActor() {
    g_actorMap.ForEach([](uint32_t, qn_CActor& actor) { actor.Destroy(); });
    g_actorMap.Clear();  // and the counter back to 0
}

void Update(int ms) {
    g_actorMap.ForEach([ms](uint32_t, qn_CActor& actor) { actor.Update(ms); });
}

qn_CActor* GetActor(uint32_t id) {
    return g_actorMap.Find(id);
}

unsigned int GetAliveActorCount() {
    return static_cast<unsigned int>(g_actorMap.Size());
}

}  // namespace QNACTORMANAGER

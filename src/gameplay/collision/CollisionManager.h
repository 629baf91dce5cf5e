// QNCOLLISIONMANAGER: circles and axis-aligned rectangles attached to actors,
// tested against each other once per frame; the script hears once when two
// of them start to touch ("OnCollisionBegin") and once when they stop
// ("OnCollisionEnd").
//
// IDs come from g_lastColliderID, incremented before use (the first collider
// is 1); a failed add takes no ID, and IDs are never reused, not even after
// an engine restart. A collider lives until RemoveCollider; removing its
// owner actor leaves it in place with its last position. A stale ID makes
// every operation do nothing (GetColliderOwner gives 0).
//
// The pass (Update) walks the colliders in ascending ID order. A collider
// whose owner exists takes its turn: its position becomes owner position plus
// offset, then it is tested against every other collider with which it has
// not been examined in this pass, in ascending ID order. A new contact is
// appended to the turn's collider's contact list and then announced with
// "OnCollisionBegin"(turn's ID, other ID); a recorded contact that no longer
// touches is dropped and announced with "OnCollisionEnd". So each pair is
// tested at most once a pass, from the lower ID whenever both owners exist,
// and both callbacks name that collider first. Only the turn's collider is
// refreshed: the other one is tested at its position from its last turn.
//
// The pass asks the broad phase (a grid over the stored positions, kept
// current as each turn refreshes its collider) for the colliders whose boxes
// meet the turn's collider, adds those in its contact list, and tests them in
// ascending ID order: the same tests and callbacks, in the same order, as
// testing against every collider (UpdateAllPairs, kept for comparison).
//
// Callbacks run inside the pass and may call back into the manager:
//  - RemoveCollider takes effect at once: the collider is neither tested nor
//    named by any later callback of the pass. When it is the collider whose
//    turn it is, that turn ends there. Its record stays allocated until the
//    pass is over, so the pass never touches freed memory. No callback fires
//    for the removal, and contacts with it are forgotten silently.
//  - A collider added during the pass is tested by the current turn (its ID
//    is above every other) and takes its own turn later in the same pass.
//  - SetCollisionBegin / SetCollisionEnd on the turn's collider count for
//    the colliders that turn has not reached yet.
//  - Update itself does nothing while a pass is running.
//
// Every collider draws its outline (a circle or a rectangle about the
// diagram's origin) on a diagram under the object layer of the current scene;
// a new or recoloured outline stands at the layer's origin until the next
// pass moves it to the collider. Without an object layer the outline has no
// node and the collider works as usual.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/IdTable.h"
#include "world/diagram/Diagram.h"

namespace QNCOLLISIONMANAGER {

constexpr int COLLIDER_TYPE_CIRCLE = 0;
constexpr int COLLIDER_TYPE_RECT = 1;

struct SBaseCollider {
    virtual ~SBaseCollider() = default;

    uint32_t colliderID = 0;
    uint32_t ownerActorID = 0;
    float offsetX = 0, offsetY = 0;
    float positionX = 0, positionY = 0;
    // The debug outline in the object layer: shown, opaque white, at z-order
    // 0 when made. It holds its draw node, so an emptied layer leaves it
    // harmless (it then shows nowhere until it is rebuilt by a recolouring).
    std::unique_ptr<qn_CDiagram> outline;
    std::vector<uint32_t> contactList;  // colliders recorded as touching, in insertion order
    int colliderType = COLLIDER_TYPE_CIRCLE;

    // Book-keeping of the pass.
    uint64_t turnPass = 0;      // the last pass in which this collider took its turn
    uint32_t examinedUpTo = 0;  // every collider up to this ID was examined in that turn
};

struct SColliderCircle : SBaseCollider {
    float radius = 0;
};

struct SColliderRect : SBaseCollider {
    float width = 0, height = 0;  // full extents
};

extern uint32_t g_lastColliderID;
extern QNID::IdTable<SBaseCollider, QNID::NeverReset> g_colliderMap;

// 0 when the owner actor does not exist.
uint32_t AddColliderCircle(uint32_t ownerActorID, float offsetX, float offsetY, float radius);
uint32_t AddColliderRect(uint32_t ownerActorID, float offsetX, float offsetY, float width, float height);
void RemoveCollider(uint32_t id);
SBaseCollider* GetCollider(uint32_t id);

void ShowCollider(uint32_t id);
void HideCollider(uint32_t id);
void SetColliderZOrder(uint32_t id, int zOrder);
void SetColliderColor(uint32_t id, unsigned char red, unsigned char green, unsigned char blue);
uint32_t GetColliderOwner(uint32_t id);
// How many colliders there are.
unsigned int GetAliveColliderCount();

// Edit the contact list of `id` by hand; neither calls the script. `other`
// may be an ID not handed out yet: the entry then holds for the collider
// that gets it.
void SetCollisionBegin(uint32_t id, uint32_t other);  // appends unless already there
void SetCollisionEnd(uint32_t id, uint32_t other);    // removes the first equal entry

// Circles that just touch collide.
bool IsCollisionCircleToCirCle(float x1, float y1, float radius1, float x2, float y2, float radius2);
// QNMATH::IsCrossSegmentToCircle: the segment and the disc share a point.
bool IsCollisionSegmentToCircle(float cx, float cy, float radius, float x1, float y1, float x2, float y2);
// The shape test of two colliders at their stored positions. A circle and a
// rectangle collide when the circle meets one of the rectangle's edges.
bool IsCollision(const SBaseCollider& a, const SBaseCollider& b);

void OnCollisionBegin(uint32_t a, uint32_t b);
void OnCollisionEnd(uint32_t a, uint32_t b);

// The per-frame pass, called by the engine core; the argument is not used.
void Update(int elapsedMs);
// The same pass testing every pair, without the broad phase.
void UpdateAllPairs(int elapsedMs);

}  // namespace QNCOLLISIONMANAGER

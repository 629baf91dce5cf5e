#include "gameplay/collision/CollisionManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "core/callback/ScriptCallback.h"
#include "core/scene/Scene.h"
#include "gameplay/collision/CollisionGrid.h"
#include "gameplay/math/Math.h"
#include "world/actor/ActorManager.h"

namespace QNCOLLISIONMANAGER {

uint32_t g_lastColliderID = 0;
QNID::IdTable<SBaseCollider, QNID::NeverReset> g_colliderMap(g_lastColliderID);

namespace {

qn_CCollisionGrid g_grid;
uint64_t g_passCount = 0;
bool g_inPass = false;

// The turn of the broad-phase pass: whose turn it is and the colliders it
// still has to test (ascending, from `next` on).
struct STurn {
    uint32_t id = 0;
    std::vector<uint32_t> candidates;
    size_t next = 0;
} g_turn;

// The shape's extent around its stored position, widened by a margin that
// covers the single-precision rounding of the exact tests (which grows with
// the distance from the origin).
SCollisionBox BoxOf(const SBaseCollider& c) {
    float hx, hy;
    if (c.colliderType == COLLIDER_TYPE_CIRCLE) {
        hx = hy = std::fabs(static_cast<const SColliderCircle&>(c).radius);
    } else {
        const auto& r = static_cast<const SColliderRect&>(c);
        hx = std::fabs(r.width) * 0.5f;
        hy = std::fabs(r.height) * 0.5f;
    }
    const float margin = 2e-3f * (std::fabs(c.positionX) + std::fabs(c.positionY) + hx + hy + 1.0f);
    hx += margin;
    hy += margin;
    return {c.positionX - hx, c.positionY - hy, c.positionX + hx, c.positionY + hy};
}

// A new outline under the object layer, drawn at the stored size about its
// own origin (where it stays until the next pass moves it).
void MakeOutline(SBaseCollider& c) {
    c.outline = std::make_unique<qn_CDiagram>();
    c.outline->Create(QNSCENEMANAGER::GetObjectLayerNode());
}

void DrawOutline(SBaseCollider& c) {
    if (c.colliderType == COLLIDER_TYPE_CIRCLE) {
        c.outline->RenderCircle(static_cast<const SColliderCircle&>(c).radius);
    } else {
        const auto& r = static_cast<const SColliderRect&>(c);
        c.outline->RenderRectangle(r.width, r.height);
    }
}

template <typename T>
uint32_t Add(uint32_t ownerActorID, float offsetX, float offsetY, std::unique_ptr<T> c) {
    qn_CActor* owner = QNACTORMANAGER::GetActor(ownerActorID);
    if (!owner) return 0;
    const uint32_t id = g_colliderMap.NextId();
    c->colliderID = id;
    c->ownerActorID = ownerActorID;
    c->offsetX = offsetX;
    c->offsetY = offsetY;
    c->positionX = owner->GetPositionX() + offsetX;
    c->positionY = owner->GetPositionY() + offsetY;
    MakeOutline(*c);
    DrawOutline(*c);
    g_grid.Insert(id, BoxOf(*c));
    g_colliderMap.Insert(id, std::move(c));
    // Added during a turn: the turn reaches it last, as a walk over every
    // collider would.
    if (g_turn.id != 0) g_turn.candidates.push_back(id);
    return id;
}

void Refresh(SBaseCollider& c, const qn_CActor& owner) {
    c.positionX = owner.GetPositionX() + c.offsetX;
    c.positionY = owner.GetPositionY() + c.offsetY;
    g_grid.Move(c.colliderID, BoxOf(c));
    c.outline->SetPosition(c.positionX, c.positionY);
}

// Tests one pair and raises its callback, if any.
void TestPair(SBaseCollider& a, SBaseCollider& b) {
    const uint32_t aid = a.colliderID, bid = b.colliderID;
    auto held = std::find(a.contactList.begin(), a.contactList.end(), bid);
    if (held != a.contactList.end()) {
        if (!IsCollision(a, b)) {
            a.contactList.erase(held);
            OnCollisionEnd(aid, bid);
        }
    } else if (IsCollision(a, b)) {
        a.contactList.push_back(bid);
        OnCollisionBegin(aid, bid);
    }
}

// A cell about twice the mean extent of the colliders.
void AdaptGrid() {
    double sum = 0;
    size_t count = 0;
    g_colliderMap.ForEach([&](uint32_t, SBaseCollider& c) {
        const SCollisionBox b = BoxOf(c);
        if (!b.IsFinite()) return;
        sum += (b.maxX - b.minX) + (b.maxY - b.minY);
        ++count;
    });
    if (count == 0) return;
    g_grid.AdaptCellSize(static_cast<float>(std::max(sum / count, 1e-3)));
}

struct SPassGuard {
    SPassGuard() { g_inPass = true; }
    ~SPassGuard() {
        g_inPass = false;
        g_turn.id = 0;
        g_turn.candidates.clear();
    }
};

}  // namespace

uint32_t AddColliderCircle(uint32_t ownerActorID, float offsetX, float offsetY, float radius) {
    auto c = std::make_unique<SColliderCircle>();
    c->colliderType = COLLIDER_TYPE_CIRCLE;
    c->radius = radius;
    return Add(ownerActorID, offsetX, offsetY, std::move(c));
}

uint32_t AddColliderRect(uint32_t ownerActorID, float offsetX, float offsetY, float width, float height) {
    auto c = std::make_unique<SColliderRect>();
    c->colliderType = COLLIDER_TYPE_RECT;
    c->width = width;
    c->height = height;
    return Add(ownerActorID, offsetX, offsetY, std::move(c));
}

void RemoveCollider(uint32_t id) {
    SBaseCollider* c = g_colliderMap.Find(id);
    if (!c) return;
    c->outline->Destroy();
    c->outline.reset();
    g_grid.Remove(id);
    g_colliderMap.Erase(id);  // kept alive until a running walk is over
}

SBaseCollider* GetCollider(uint32_t id) {
    return g_colliderMap.Find(id);
}

void ShowCollider(uint32_t id) {
    if (SBaseCollider* c = GetCollider(id)) c->outline->Show();
}

void HideCollider(uint32_t id) {
    if (SBaseCollider* c = GetCollider(id)) c->outline->Hide();
}

void SetColliderZOrder(uint32_t id, int zOrder) {
    if (SBaseCollider* c = GetCollider(id)) c->outline->SetZOrder(zOrder);
}

// The outline is made anew in the current scene's object layer, keeping
// whether it was shown and its z-order.
void SetColliderColor(uint32_t id, unsigned char red, unsigned char green, unsigned char blue) {
    SBaseCollider* c = GetCollider(id);
    if (!c) return;
    const bool shown = c->outline->IsShow();
    const int zOrder = c->outline->GetZOrder();
    c->outline->Destroy();
    MakeOutline(*c);
    c->outline->SetZOrder(zOrder);
    if (shown)
        c->outline->Show();
    else
        c->outline->Hide();
    c->outline->SetColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
    DrawOutline(*c);
}

uint32_t GetColliderOwner(uint32_t id) {
    const SBaseCollider* c = GetCollider(id);
    return c ? c->ownerActorID : 0;
}

void SetCollisionBegin(uint32_t id, uint32_t other) {
    SBaseCollider* c = GetCollider(id);
    if (!c) return;
    auto& list = c->contactList;
    if (std::find(list.begin(), list.end(), other) != list.end()) return;
    list.push_back(other);
    // A contact made during this collider's turn is tested when the turn
    // reaches that ID, if it has not reached it yet.
    if (g_turn.id == id && g_turn.next > 0 && other > g_turn.candidates[g_turn.next - 1]) {
        auto begin = g_turn.candidates.begin() + static_cast<long>(g_turn.next);
        auto at = std::lower_bound(begin, g_turn.candidates.end(), other);
        if (at == g_turn.candidates.end() || *at != other) g_turn.candidates.insert(at, other);
    }
}

void SetCollisionEnd(uint32_t id, uint32_t other) {
    SBaseCollider* c = GetCollider(id);
    if (!c) return;
    auto& list = c->contactList;
    auto it = std::find(list.begin(), list.end(), other);
    if (it != list.end()) list.erase(it);
}

bool IsCollisionCircleToCirCle(float x1, float y1, float radius1, float x2, float y2, float radius2) {
    qn_CVector2D between;
    between.SetVector(x2 - x1, y2 - y1);
    return between.GetLength() <= radius1 + radius2;
}

bool IsCollisionSegmentToCircle(float cx, float cy, float radius, float x1, float y1, float x2, float y2) {
    return QNMATH::IsCrossSegmentToCircle(cx, cy, radius, x1, y1, x2, y2);
}

namespace {
bool CircleToRect(const SColliderCircle& c, const SColliderRect& r) {
    const float left = r.positionX - r.width / 2, right = r.positionX + r.width / 2;
    const float bottom = r.positionY - r.height / 2, top = r.positionY + r.height / 2;
    const float x = c.positionX, y = c.positionY, rad = c.radius;
    return QNMATH::IsCrossSegmentToCircle(x, y, rad, left, top, right, top) ||
           QNMATH::IsCrossSegmentToCircle(x, y, rad, left, bottom, right, bottom) ||
           QNMATH::IsCrossSegmentToCircle(x, y, rad, left, top, left, bottom) ||
           QNMATH::IsCrossSegmentToCircle(x, y, rad, right, top, right, bottom);
}
}  // namespace

bool IsCollision(const SBaseCollider& a, const SBaseCollider& b) {
    const bool aCircle = a.colliderType == COLLIDER_TYPE_CIRCLE;
    const bool bCircle = b.colliderType == COLLIDER_TYPE_CIRCLE;
    if (aCircle && bCircle) {
        const auto& ca = static_cast<const SColliderCircle&>(a);
        const auto& cb = static_cast<const SColliderCircle&>(b);
        return IsCollisionCircleToCirCle(ca.positionX, ca.positionY, ca.radius, cb.positionX, cb.positionY,
                                         cb.radius);
    }
    if (!aCircle && !bCircle) {
        const auto& ra = static_cast<const SColliderRect&>(a);
        const auto& rb = static_cast<const SColliderRect&>(b);
        const float aLeft = ra.positionX - ra.width / 2, aRight = ra.positionX + ra.width / 2;
        const float aBottom = ra.positionY - ra.height / 2, aTop = ra.positionY + ra.height / 2;
        const float bLeft = rb.positionX - rb.width / 2, bRight = rb.positionX + rb.width / 2;
        const float bBottom = rb.positionY - rb.height / 2, bTop = rb.positionY + rb.height / 2;
        if (bRight < aLeft) return false;
        if (bLeft > aRight) return false;
        if (bBottom > aTop) return false;
        if (bTop < aBottom) return false;
        return true;
    }
    if (aCircle)
        return CircleToRect(static_cast<const SColliderCircle&>(a), static_cast<const SColliderRect&>(b));
    return CircleToRect(static_cast<const SColliderCircle&>(b), static_cast<const SColliderRect&>(a));
}

void OnCollisionBegin(uint32_t a, uint32_t b) {
    QNCALLBACK::Raise(QNCALLBACK::OnCollisionBegin, a, b);
}

void OnCollisionEnd(uint32_t a, uint32_t b) {
    QNCALLBACK::Raise(QNCALLBACK::OnCollisionEnd, a, b);
}

void Update(int) {
    if (g_inPass) return;
    SPassGuard guard;
    const uint64_t pass = ++g_passCount;
    AdaptGrid();
    g_colliderMap.ForEach([pass](uint32_t id, SBaseCollider& a) {
        const qn_CActor* owner = QNACTORMANAGER::GetActor(a.ownerActorID);
        if (!owner) return;  // tested only as the other collider, at its last position
        Refresh(a, *owner);
        a.turnPass = pass;

        std::vector<uint32_t>& list = g_turn.candidates;
        list.clear();
        g_grid.Query(BoxOf(a), list);
        // Contacts with removed colliders can never come back (IDs are not
        // reused), so they are dropped here. An entry made by hand for an ID
        // not handed out yet stays: it names the collider that ID will be.
        std::erase_if(a.contactList, [](uint32_t other) {
            return other != 0 && other <= g_lastColliderID && !g_colliderMap.Find(other);
        });
        list.insert(list.end(), a.contactList.begin(), a.contactList.end());
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        g_turn.id = id;
        g_turn.next = 0;

        while (g_turn.next < g_turn.candidates.size()) {
            const uint32_t bid = g_turn.candidates[g_turn.next++];
            if (bid == id) continue;
            SBaseCollider* b = g_colliderMap.Find(bid);
            if (!b) continue;
            // A lower collider that took its turn has examined this one,
            // unless this one was added after that turn.
            if (bid < id && b->turnPass == pass && id <= b->examinedUpTo) continue;
            TestPair(a, *b);
            if (!g_colliderMap.Find(id)) break;  // removed by the callback: the turn ends
        }
        g_turn.id = 0;
        a.examinedUpTo = g_lastColliderID;
    });
}

void UpdateAllPairs(int) {
    if (g_inPass) return;
    SPassGuard guard;
    ++g_passCount;
    std::unordered_set<uint64_t> examined;
    auto pair = [](uint32_t x, uint32_t y) { return (static_cast<uint64_t>(x) << 32) | y; };
    g_colliderMap.ForEach([&](uint32_t id, SBaseCollider& a) {
        const qn_CActor* owner = QNACTORMANAGER::GetActor(a.ownerActorID);
        if (!owner) return;
        Refresh(a, *owner);
        bool ended = false;
        g_colliderMap.ForEach([&](uint32_t bid, SBaseCollider& b) {
            if (ended || bid == id) return;
            if (examined.count(pair(id, bid)) || examined.count(pair(bid, id))) return;
            TestPair(a, b);
            examined.insert(pair(id, bid));
            if (!g_colliderMap.Find(id)) ended = true;
        });
    });
}

unsigned int GetAliveColliderCount() {
    return static_cast<unsigned int>(g_colliderMap.Size());
}

}  // namespace QNCOLLISIONMANAGER

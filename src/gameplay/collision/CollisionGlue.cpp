// Script functions of the collider family. Offsets, sizes and positions are
// taken as given: no design / screen conversion.
#include "gameplay/collision/CollisionManager.h"
#include "script/Registry.h"

// The collider gets its position at once, not at the next pass: an actor at (100, 50) with offset
// (10, 0) puts the centre at (110, 50). The owner is looked up before an ID is drawn, so a failed
// call uses up no ID.
unsigned int LuaGlue_AddColliderCircle(unsigned int owner, float offsetX, float offsetY, float radius) {
    return QNCOLLISIONMANAGER::AddColliderCircle(owner, offsetX, offsetY, radius);
}
// The sizes are halved around the centre: 40 x 20 centred at (100, 50) covers x 80 to 120 and y 40
// to 60.
unsigned int LuaGlue_AddColliderRect(unsigned int owner, float offsetX, float offsetY, float width,
                                     float height) {
    return QNCOLLISIONMANAGER::AddColliderRect(owner, offsetX, offsetY, width, height);
}
// May be called from a collision callback. The collider leaves the grid and the table at once, its
// memory is kept until the running walk is over, and the pass ends the turn of a collider that has
// gone.
void LuaGlue_RemoveCollider(unsigned int id) {
    QNCOLLISIONMANAGER::RemoveCollider(id);
}
// Touches the outline only; the order in which pairs are tested does not depend on it.
void LuaGlue_SetColliderZOrder(unsigned int id, int zOrder) {
    QNCOLLISIONMANAGER::SetColliderZOrder(id, zOrder);
}
// The outline is destroyed and made anew in the object layer of the current scene, so after a
// scene change this call also brings it into the new scene. Shown state and z-order are carried
// over, but the new outline stays at its own origin until the next pass moves it. Channels are
// divided by 255, so 51 becomes 0.2.
void LuaGlue_SetColliderColor(unsigned int id, unsigned char red, unsigned char green, unsigned char blue) {
    QNCOLLISIONMANAGER::SetColliderColor(id, red, green, blue);
}
void LuaGlue_ShowCollider(unsigned int id) {
    QNCOLLISIONMANAGER::ShowCollider(id);
}
// The pass goes on moving a hidden outline while the owner exists, so showing it later needs no
// repositioning.
void LuaGlue_HideCollider(unsigned int id) {
    QNCOLLISIONMANAGER::HideCollider(id);
}
// Gives the ID stored when the collider was added, without checking that the actor still exists.
unsigned int LuaGlue_GetColliderOwner(unsigned int id) {
    return QNCOLLISIONMANAGER::GetColliderOwner(id);
}
// Writes only to the contact list of id, not to that of other. The pass looks a contact up in the
// list of the collider whose turn it is. If the two are apart when the pair is next tested there,
// OnCollisionEnd follows.
void LuaGlue_SetCollisionBegin(unsigned int id, unsigned int other) {
    QNCOLLISIONMANAGER::SetCollisionBegin(id, other);
}
// Clears the entry in the list of id only; an entry that other holds for id stays.
void LuaGlue_SetCollisionEnd(unsigned int id, unsigned int other) {
    QNCOLLISIONMANAGER::SetCollisionEnd(id, other);
}
// Compares the distance of the centres with the sum of the radii: centres (0, 0) and (3, 4) are 5
// apart, so radii 2 and 3 just touch and give true.
bool LuaGlue_IsCollisionCircleToCircle(float x1, float y1, float radius1, float x2, float y2, float radius2) {
    return QNCOLLISIONMANAGER::IsCollisionCircleToCirCle(x1, y1, radius1, x2, y2, radius2);
}
// The circle comes first and the segment second, the reverse of the order in the function's name.
bool LuaGlue_IsCollisionSegmentToCircle(float cx, float cy, float radius, float x1, float y1, float x2,
                                        float y2) {
    return QNCOLLISIONMANAGER::IsCollisionSegmentToCircle(cx, cy, radius, x1, y1, x2, y2);
}

LuaGlueRun LuaGlue_RunColliders() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_AddColliderCircle", LuaGlue_AddColliderCircle, "actorId, offsetX, offsetY, radius",
            "Attaches a circle to an actor, its centre offset from the actor's position (design points; the "
            "actor's rotation and scale are not applied), and returns the collider's ID (never reused); 0 "
            "when the actor does not exist. Its debug outline shows in opaque white until hidden."),
        QN_GLUE("qn_AddColliderRect", LuaGlue_AddColliderRect, "actorId, offsetX, offsetY, width, height",
                "Attaches an axis-aligned rectangle of the full width and height to an actor, centred at the "
                "offset from the actor's position, and returns its ID; 0 when the actor does not exist. Its "
                "debug outline shows in opaque white until hidden."),
        QN_GLUE("qn_RemoveCollider", LuaGlue_RemoveCollider, "id",
                "Removes the collider at once, with no OnCollisionEnd for its contacts. Removing the actor "
                "does not remove its colliders. A stale ID does nothing."),
        QN_GLUE("qn_SetColliderZOrder", LuaGlue_SetColliderZOrder, "id, zOrder",
                "Sets the z-order of the collider's outline in the object layer. A stale ID does nothing."),
        QN_GLUE("qn_SetColliderColor", LuaGlue_SetColliderColor, "id, r, g, b",
                "Redraws the collider's outline in the colour, channels 0-255. A stale ID does nothing."),
        QN_GLUE("qn_ShowCollider", LuaGlue_ShowCollider, "id",
                "Shows the collider's debug outline. A stale ID does nothing."),
        QN_GLUE("qn_HideCollider", LuaGlue_HideCollider, "id",
                "Hides the collider's debug outline; the collider keeps colliding. A stale ID does nothing."),
        QN_GLUE("qn_GetColliderOwner", LuaGlue_GetColliderOwner, "id",
                "The ID of the actor the collider is attached to; 0 for a stale ID."),
        QN_GLUE("qn_SetCollisionBegin", LuaGlue_SetCollisionBegin, "id, otherId",
                "Records otherId as touching the collider without calling the script, so no OnCollisionBegin "
                "comes for that pair until it has ended. A stale ID does nothing."),
        QN_GLUE("qn_SetCollisionEnd", LuaGlue_SetCollisionEnd, "id, otherId",
                "Forgets that otherId touches the collider without calling the script, so a pair still "
                "touching gets OnCollisionBegin again. A stale ID does nothing."),
        QN_GLUE("qn_IsCollisionCircleToCircle", LuaGlue_IsCollisionCircleToCircle,
                "x1, y1, radius1, x2, y2, radius2",
                "Whether two circles touch or overlap (just touching counts). Uses no collider."),
        QN_GLUE("qn_IsCollisionSegmentToCircle", LuaGlue_IsCollisionSegmentToCircle,
                "cx, cy, radius, x1, y1, x2, y2",
                "Whether the segment from (x1, y1) to (x2, y2) meets the disc of the radius around (cx, cy) "
                "(a segment wholly inside counts). Uses no collider."),
    };
    return entries;
}

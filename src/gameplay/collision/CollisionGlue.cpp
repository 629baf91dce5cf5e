// Script functions of the collider family. Offsets, sizes and positions are
// taken as given: no design / screen conversion.
#include "gameplay/collision/CollisionManager.h"
#include "script/Registry.h"

unsigned int LuaGlue_AddColliderCircle(unsigned int owner, float offsetX, float offsetY, float radius) {
    return QNCOLLISIONMANAGER::AddColliderCircle(owner, offsetX, offsetY, radius);
}
unsigned int LuaGlue_AddColliderRect(unsigned int owner, float offsetX, float offsetY, float width,
                                     float height) {
    return QNCOLLISIONMANAGER::AddColliderRect(owner, offsetX, offsetY, width, height);
}
void LuaGlue_RemoveCollider(unsigned int id) {
    QNCOLLISIONMANAGER::RemoveCollider(id);
}
void LuaGlue_SetColliderZOrder(unsigned int id, int zOrder) {
    QNCOLLISIONMANAGER::SetColliderZOrder(id, zOrder);
}
void LuaGlue_SetColliderColor(unsigned int id, unsigned char red, unsigned char green, unsigned char blue) {
    QNCOLLISIONMANAGER::SetColliderColor(id, red, green, blue);
}
void LuaGlue_ShowCollider(unsigned int id) {
    QNCOLLISIONMANAGER::ShowCollider(id);
}
void LuaGlue_HideCollider(unsigned int id) {
    QNCOLLISIONMANAGER::HideCollider(id);
}
unsigned int LuaGlue_GetColliderOwner(unsigned int id) {
    return QNCOLLISIONMANAGER::GetColliderOwner(id);
}
void LuaGlue_SetCollisionBegin(unsigned int id, unsigned int other) {
    QNCOLLISIONMANAGER::SetCollisionBegin(id, other);
}
void LuaGlue_SetCollisionEnd(unsigned int id, unsigned int other) {
    QNCOLLISIONMANAGER::SetCollisionEnd(id, other);
}
bool LuaGlue_IsCollisionCircleToCircle(float x1, float y1, float radius1, float x2, float y2, float radius2) {
    return QNCOLLISIONMANAGER::IsCollisionCircleToCirCle(x1, y1, radius1, x2, y2, radius2);
}
bool LuaGlue_IsCollisionSegmentToCircle(float cx, float cy, float radius, float x1, float y1, float x2,
                                        float y2) {
    return QNCOLLISIONMANAGER::IsCollisionSegmentToCircle(cx, cy, radius, x1, y1, x2, y2);
}

LuaGlueRun LuaGlue_RunColliders() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddColliderCircle", LuaGlue_AddColliderCircle),
        QN_GLUE("qn_AddColliderRect", LuaGlue_AddColliderRect),
        QN_GLUE("qn_RemoveCollider", LuaGlue_RemoveCollider),
        QN_GLUE("qn_SetColliderZOrder", LuaGlue_SetColliderZOrder),
        QN_GLUE("qn_SetColliderColor", LuaGlue_SetColliderColor),
        QN_GLUE("qn_ShowCollider", LuaGlue_ShowCollider),
        QN_GLUE("qn_HideCollider", LuaGlue_HideCollider),
        QN_GLUE("qn_GetColliderOwner", LuaGlue_GetColliderOwner),
        QN_GLUE("qn_SetCollisionBegin", LuaGlue_SetCollisionBegin),
        QN_GLUE("qn_SetCollisionEnd", LuaGlue_SetCollisionEnd),
        QN_GLUE("qn_IsCollisionCircleToCircle", LuaGlue_IsCollisionCircleToCircle),
        QN_GLUE("qn_IsCollisionSegmentToCircle", LuaGlue_IsCollisionSegmentToCircle),
    };
    return entries;
}

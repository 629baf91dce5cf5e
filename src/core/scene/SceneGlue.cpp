// Script functions of the scene family.
#include "core/scene/Scene.h"
#include "script/Registry.h"

void LuaGlue_PopScene() {
    QNSCENEMANAGER::PopScene();
}
void LuaGlue_PushScene() {
    QNSCENEMANAGER::PushScene();
}
void LuaGlue_ReplaceScene(float duration, int type) {
    QNSCENEMANAGER::ReplaceScene(duration, type);
}

LuaGlueRun LuaGlue_RunScenes() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PopScene", LuaGlue_PopScene),
        QN_GLUE("qn_PushScene", LuaGlue_PushScene),
        QN_GLUE("qn_ReplaceScene", LuaGlue_ReplaceScene),
    };
    return entries;
}

// Script functions of the scene family.
#include "core/scene/Scene.h"
#include "script/Registry.h"

// Does not look at how many scenes are left; what popping the last one means is decided behind
// this call.
void LuaGlue_PopScene() {
    QNSCENEMANAGER::PopScene();
}
void LuaGlue_PushScene() {
    QNSCENEMANAGER::PushScene();
}
// Hands both values on unchecked. The help text's rule that a type outside 0 to 22 does nothing is
// left to QNSCENEMANAGER::ReplaceScene.
void LuaGlue_ReplaceScene(float duration, int type) {
    QNSCENEMANAGER::ReplaceScene(duration, type);
}

// The table is a function static, built on the first call and kept from then on, so its entries
// outlive the return.
LuaGlueRun LuaGlue_RunScenes() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PopScene", LuaGlue_PopScene, "",
                "Ends the current scene and shows the one qn_PushScene covered, with its objects, from the "
                "next frame; new objects go into it at once. Popping the only scene ends the game."),
        QN_GLUE(
            "qn_PushScene", LuaGlue_PushScene, "",
            "Covers the current scene with a new, empty one (shown from the next frame, without a "
            "transition); objects made from now on go into it, until qn_PopScene brings the old one back."),
        QN_GLUE("qn_ReplaceScene", LuaGlue_ReplaceScene, "seconds, type",
                "Makes a new, empty scene at once (objects made from now on go into it) and shows it from "
                "the next frame, directly for type 0 or through transition 1 to 22 lasting the given "
                "seconds; any other type does nothing. The old scene is released when it has gone."),
    };
    return entries;
}

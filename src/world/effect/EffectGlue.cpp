// Script functions of the effect family. Positions pass through the design /
// screen conversion while the effect flag is set; sizes do not.
#include "core/system/Coordinates.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/effect/EffectManager.h"

namespace {
// The flag is read at each call, so switching it affects later calls and does not move effects
// already placed. The getters below apply the reverse conversion under the same flag.
float toScreenX(float x) {
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::DesignXToScreenX(x) : x;
}
float toScreenY(float y) {
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::DesignYToScreenY(y) : y;
}
}  // namespace

// Layer 1 picks the GUI layer. A value other than 0 or 1 is reported through QNDEV::UnknownCode
// and then treated as the object layer.
unsigned int LuaGlue_PlayEffect(float x, float y, const char* armatureName, const char* action, int layer) {
    return QNEFFECTMANAGER::PlayEffect(toScreenX(x), toScreenY(y), LuaGlue_Text(armatureName),
                                       LuaGlue_Text(action), layer);
}
unsigned int LuaGlue_PlayClippingEffect(float x, float y, float width, float height, const char* armatureName,
                                        const char* action, int layer) {
    // Only the centre is converted. A width of 200 reaches the stencil as 200, that is 100 to each
    // side of the converted x.
    return QNEFFECTMANAGER::PlayClippingEffect(toScreenX(x), toScreenY(y), width, height,
                                               LuaGlue_Text(armatureName), LuaGlue_Text(action), layer);
}
// Destroys the animation and any clipping node, then erases the ID, so a later call with the same
// ID finds nothing.
void LuaGlue_StopEffect(unsigned int id) {
    QNEFFECTMANAGER::StopEffect(id);
}
// Empties the table but leaves the ID counter alone: after effects 1 to 3, the next one is 4.
void LuaGlue_StopAllEffect() {
    QNEFFECTMANAGER::StopAllEffect();
}
// Two independent calls, each with its own ID lookup. This works because each axis converts
// without needing the other.
void LuaGlue_SetEffectPosition(unsigned int id, float x, float y) {
    QNEFFECTMANAGER::SetEffectPositionX(id, toScreenX(x));
    QNEFFECTMANAGER::SetEffectPositionY(id, toScreenY(y));
}
void LuaGlue_SetEffectPositionX(unsigned int id, float x) {
    QNEFFECTMANAGER::SetEffectPositionX(id, toScreenX(x));
}
void LuaGlue_SetEffectPositionY(unsigned int id, float y) {
    QNEFFECTMANAGER::SetEffectPositionY(id, toScreenY(y));
}
// The same factor goes to both axes, so 2 doubles width and height. It replaces the current scale
// and does not multiply it.
void LuaGlue_SetEffectScale(unsigned int id, float s) {
    QNEFFECTMANAGER::SetEffectScaleX(id, s);
    QNEFFECTMANAGER::SetEffectScaleY(id, s);
}
// A scale is a plain factor, so it skips the position conversion. On a clipping effect it is set
// on the clipping node, and the animation inside follows as its child.
void LuaGlue_SetEffectScaleX(unsigned int id, float s) {
    QNEFFECTMANAGER::SetEffectScaleX(id, s);
}
void LuaGlue_SetEffectScaleY(unsigned int id, float s) {
    QNEFFECTMANAGER::SetEffectScaleY(id, s);
}
// Goes to the clipping node of a clipping effect, else to the animation itself, as the other
// transform setters do.
void LuaGlue_SetEffectRotation(unsigned int id, float degrees) {
    QNEFFECTMANAGER::SetEffectRotation(id, degrees);
}
// A byte from 0 to 255, so 128 is about half opaque; the 0..1 scale of diagram colours does not
// apply here.
void LuaGlue_SetEffectOpacity(unsigned int id, unsigned char opacity) {
    QNEFFECTMANAGER::SetEffectOpacity(id, opacity);
}
// Effects start at 9999, so a z of 100 puts this one behind effects left at the default in the
// same layer. On a clipping effect the node takes the value directly; a plain effect's armature
// gets it at its next update.
void LuaGlue_SetEffectZOrder(unsigned int id, int z) {
    QNEFFECTMANAGER::SetEffectZOrder(id, z);
}
// Acts on the animation even for a clipping effect, because the bones belong to the armature and
// not to the clipping node.
void LuaGlue_ChangeEffectSprite(unsigned int id, const char* boneName, const char* imageFile) {
    QNEFFECTMANAGER::ChangeEffectSprite(id, LuaGlue_Text(boneName), imageFile);
}
// A stale ID's 0 is converted too.
float LuaGlue_GetEffectPositionX(unsigned int id) {
    // The manager holds the position as it was after conversion on the way in, so it must be
    // turned back here. A script that sets x to 100 then reads about 100, provided the flag has
    // not changed in between.
    const float x = QNEFFECTMANAGER::GetEffectPositionX(id);
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::ScreenXToDesignX(x) : x;
}
// Uses the y conversion, which is a separate function from the x one; the two must not be swapped.
float LuaGlue_GetEffectPositionY(unsigned int id) {
    const float y = QNEFFECTMANAGER::GetEffectPositionY(id);
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::ScreenYToDesignY(y) : y;
}
// A time, so nothing is converted: an action of 90 frames at 60 per second gives 1500.
int LuaGlue_GetEffectDuration(unsigned int id) {
    return QNEFFECTMANAGER::GetEffectDuration(id);
}
// Show and hide reach the animation, not the clipping node, so a clipping effect keeps its node
// and stencil while its content is hidden.
void LuaGlue_ShowEffect(unsigned int id) {
    QNEFFECTMANAGER::ShowEffect(id);
}
// The effect stays in the table and is still updated, so a hidden effect can finish and its ID
// then goes stale.
void LuaGlue_HideEffect(unsigned int id) {
    QNEFFECTMANAGER::HideEffect(id);
}

LuaGlueRun LuaGlue_RunEffects() {
    // Static, so the entries remain after the return. Each row pairs the script name with its
    // function; the argument list and help are text to keep in step with the signature by hand.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PlayEffect", LuaGlue_PlayEffect, "x, y, armatureName, action, layer",
                "Plays the action of armatureName.csb at (x, y), design points, and returns the effect ID "
                "(from 1, never reused); layer 1 is the GUI layer, else the object layer. At the action's "
                "end the effect removes itself and OnFinishEffect(id) runs; a looping or missing action "
                "stays until stopped or its scene is replaced."),
        QN_GLUE("qn_PlayClippingEffect", LuaGlue_PlayClippingEffect,
                "x, y, width, height, armatureName, action, layer",
                "Like qn_PlayEffect, but the animation shows only inside a width x height rectangle (design "
                "points) centred on (x, y). Returns the effect ID."),
        QN_GLUE("qn_StopEffect", LuaGlue_StopEffect, "id",
                "Removes the effect at once, without OnFinishEffect. A stale ID does nothing."),
        QN_GLUE("qn_StopAllEffect", LuaGlue_StopAllEffect, "",
                "Removes every effect, without OnFinishEffect; IDs go on growing."),
        QN_GLUE("qn_SetEffectPosition", LuaGlue_SetEffectPosition, "id, x, y",
                "Moves the effect to (x, y) in design points (a clipping effect moves with its rectangle). A "
                "stale ID does nothing."),
        QN_GLUE("qn_SetEffectPositionX", LuaGlue_SetEffectPositionX, "id, x",
                "Sets the effect's x in design points."),
        QN_GLUE("qn_SetEffectPositionY", LuaGlue_SetEffectPositionY, "id, y",
                "Sets the effect's y in design points."),
        QN_GLUE("qn_SetEffectScale", LuaGlue_SetEffectScale, "id, scale",
                "Scales the effect on both axes (1 is the file's size; a clipping effect scales its "
                "rectangle too)."),
        QN_GLUE("qn_SetEffectScaleX", LuaGlue_SetEffectScaleX, "id, scale",
                "Scales the effect horizontally (a negative scale mirrors it)."),
        QN_GLUE("qn_SetEffectScaleY", LuaGlue_SetEffectScaleY, "id, scale",
                "Scales the effect vertically (a negative scale mirrors it)."),
        QN_GLUE("qn_SetEffectRotation", LuaGlue_SetEffectRotation, "id, degrees",
                "Turns the effect clockwise by the degrees (a clipping effect turns its rectangle too)."),
        QN_GLUE("qn_SetEffectOpacity", LuaGlue_SetEffectOpacity, "id, opacity",
                "Sets the effect's opacity, 0 (invisible) to 255 (opaque)."),
        QN_GLUE("qn_SetEffectZOrder", LuaGlue_SetEffectZOrder, "id, z",
                "Sets the effect's drawing order within its layer (higher in front; effects start at 9999)."),
        QN_GLUE(
            "qn_ChangeEffectSprite", LuaGlue_ChangeEffectSprite, "id, boneName, fileName",
            "Shows the image file on the named bone of the effect instead of its own picture. Needs "
            "empty.png in the game folder; an unknown bone or an image that cannot be loaded does nothing."),
        QN_GLUE("qn_GetEffectPositionX", LuaGlue_GetEffectPositionX, "id",
                "Returns the effect's x in design points; 0 for a stale ID."),
        QN_GLUE("qn_GetEffectPositionY", LuaGlue_GetEffectPositionY, "id",
                "Returns the effect's y in design points; 0 for a stale ID."),
        QN_GLUE("qn_GetEffectDuration", LuaGlue_GetEffectDuration, "id",
                "Returns the length of the effect's action in milliseconds (frames at 60 per second); 0 for "
                "a stale ID or an armature that could not be loaded."),
        QN_GLUE("qn_ShowEffect", LuaGlue_ShowEffect, "id",
                "Shows an effect hidden by qn_HideEffect (it plays on while hidden)."),
        QN_GLUE("qn_HideEffect", LuaGlue_HideEffect, "id",
                "Hides the effect; its action goes on and still ends it."),
    };
    return entries;
}

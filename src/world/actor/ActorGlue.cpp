// Script functions of the actor family. Positions pass through the design /
// screen conversion while its actor flag is set; the three animation
// controls without "Actor" in their names act on actors too.
#include "core/system/Coordinates.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/actor/ActorManager.h"
#include "world/texture/TextureManager.h"

namespace {
using Actors = LuaGlueById<QNACTORMANAGER::GetActor>;
// The flag is read on each call, not remembered per actor. An actor placed while it is off and
// read while it is on comes back through ScreenXToDesignX, so the script gets a different number
// from the one it set.
float toScreenX(float x) {
    return g_isAutoConvertActorPositionResolution ? QNUTIL::DesignXToScreenX(x) : x;
}
// The y axis has a conversion of its own, so the two helpers must not be swapped or merged into
// one factor.
float toScreenY(float y) {
    return g_isAutoConvertActorPositionResolution ? QNUTIL::DesignYToScreenY(y) : y;
}
// The result of GetActorAnimationName stays valid until the next call.
std::string g_actionName;
}  // namespace

// The ID is all the script gets. The object stays owned by the manager's table, so a script that
// loses the ID can only get rid of the actor through LuaGlue_RemoveAllActor.
unsigned int LuaGlue_AddActor() {
    return QNACTORMANAGER::AddActor();
}
// Goes straight to the manager, which does its own lookup and returns early for an unknown ID.
void LuaGlue_RemoveActor(unsigned int id) {
    QNACTORMANAGER::RemoveActor(id);
}
// IDs kept by a script from before this call can name new actors later. With actors 1, 2 and 3
// cleared, the next LuaGlue_AddActor returns 1, and an old variable holding 1 now drives that new
// actor.
void LuaGlue_RemoveAllActor() {
    QNACTORMANAGER::RemoveAllActor();
}
// The setters below share this pattern: the ID is looked up again on each call, so no actor
// pointer outlives a script call. The lambdas capture the arguments by reference and must
// therefore not be kept beyond the call.
void LuaGlue_SetActorZOrder(unsigned int id, int z) {
    Actors::With(id, [&](qn_CActor& a) { a.SetZOrder(z); });
}
// The second argument of Read is the answer for an ID without an actor. Here 0 is also an ordinary
// z-order, so a script cannot tell the two cases apart by the result.
int LuaGlue_GetActorZOrder(unsigned int id) {
    return Actors::Read(id, 0, [](const qn_CActor& a) { return a.GetZOrder(); });
}
// Both coordinates are converted before the actor sees them, so while the flag is set the actor
// works in screen units and only the script side uses design units.
void LuaGlue_SetActorPosition(unsigned int id, float x, float y) {
    Actors::With(id, [&](qn_CActor& a) { a.SetPosition(toScreenX(x), toScreenY(y)); });
}
// Converts and sets x alone. It has to use the same conversion as LuaGlue_SetActorPosition, or the
// same x would land in two different places.
void LuaGlue_SetActorPositionX(unsigned int id, float x) {
    Actors::With(id, [&](qn_CActor& a) { a.SetPositionX(toScreenX(x)); });
}
void LuaGlue_SetActorPositionY(unsigned int id, float y) {
    Actors::With(id, [&](qn_CActor& a) { a.SetPositionY(toScreenY(y)); });
}
// Reverses toScreenX, under the same flag. The value has passed through two float conversions by
// then, so a script should compare it with a small tolerance instead of testing for equality.
float LuaGlue_GetActorPositionX(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) {
        return g_isAutoConvertActorPositionResolution ? QNUTIL::ScreenXToDesignX(a.GetPositionX())
                                                      : a.GetPositionX();
    });
}
// Mirrors the x getter with the y conversion. Only the actor's value is converted; the fallback 0
// is returned as it is.
float LuaGlue_GetActorPositionY(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) {
        return g_isAutoConvertActorPositionResolution ? QNUTIL::ScreenYToDesignY(a.GetPositionY())
                                                      : a.GetPositionY();
    });
}
// A scale is a plain factor and is passed on without the design to screen conversion, whatever the
// flag says.
void LuaGlue_SetActorScale(unsigned int id, float s) {
    Actors::With(id, [&](qn_CActor& a) { a.SetScale(s); });
}
void LuaGlue_SetActorScaleX(unsigned int id, float s) {
    Actors::With(id, [&](qn_CActor& a) { a.SetScaleX(s); });
}
void LuaGlue_SetActorScaleY(unsigned int id, float s) {
    Actors::With(id, [&](qn_CActor& a) { a.SetScaleY(s); });
}
// The fallback is 1.0 and not 0, so a script that multiplies by the result of a stale ID keeps its
// number instead of getting zero. There is no getter for a common scale, since x and y can differ.
float LuaGlue_GetActorScaleX(unsigned int id) {
    return Actors::Read(id, 1.0f, [](const qn_CActor& a) { return a.GetScaleX(); });
}
float LuaGlue_GetActorScaleY(unsigned int id) {
    return Actors::Read(id, 1.0f, [](const qn_CActor& a) { return a.GetScaleY(); });
}
// The angle is not wrapped here: 450 is handed to the actor as 450, not as 90.
void LuaGlue_SetActorRotation(unsigned int id, float degrees) {
    Actors::With(id, [&](qn_CActor& a) { a.SetRotation(degrees); });
}
float LuaGlue_GetActorRotation(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) { return a.GetRotation(); });
}
// The parameter type holds each channel to 0-255, so no range check is needed in the body.
void LuaGlue_SetActorColor(unsigned int id, unsigned char r, unsigned char g, unsigned char b) {
    Actors::With(id, [&](qn_CActor& a) { a.SetColor(r, g, b); });
}
// Works on a 0.0 to 1.0 scale, while qn_CAnimation::SetOpacity takes 0 to 255. The value is passed
// on unscaled here, so the conversion belongs below this layer.
void LuaGlue_SetActorOpacity(unsigned int id, float opacity) {
    Actors::With(id, [&](qn_CActor& a) { a.SetOpacity(opacity); });
}
// A result of 0 can mean a fully transparent actor or an ID without one.
float LuaGlue_GetActorOpacity(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) { return a.GetOpacity(); });
}
// Looks the actor up by hand because adding a sprite changes it, while the readers in this file
// take a const actor. Valid indices start at 1, so -1 cannot be mistaken for one.
int LuaGlue_AddActorSprite(unsigned int id, const char* file) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(id);
    return actor ? actor->AddSprite(file) : -1;
}
// Both lookups are made before anything is changed, so a missing texture leaves the actor without
// a new sprite and uses up no index.
int LuaGlue_AddActorSpriteHSL(unsigned int id, unsigned int hslID) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(id);
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureHSL(hslID);
    // The condition groups as (actor && texture), so AddSprite is reached only when both were
    // found.
    return actor && texture ? actor->AddSprite(texture) : -1;
}
// Differs from the HSL version only in the lookup. Texture IDs carry no mark of their kind here,
// so the script has to pass each one to the function that matches how it was created.
int LuaGlue_AddActorSpriteTint(unsigned int id, unsigned int tintID) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(id);
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureTint(tintID);
    return actor && texture ? actor->AddSprite(texture) : -1;
}
// Indices held by the script go out of date after this. With sprites 1, 2 and 3, removing 1 turns
// the old 2 into 1 and the old 3 into 2, so several sprites are best removed from the highest
// index down.
void LuaGlue_RemoveActorSprite(unsigned int id, int index) {
    Actors::With(id, [&](qn_CActor& a) { a.RemoveSprite(index); });
}
// At most one sprite is visible at a time, so switching pictures takes a single call and no hide
// before it.
void LuaGlue_ShowActorSprite(unsigned int id, int index) {
    Actors::With(id, [&](qn_CActor& a) { a.ShowSprite(index); });
}
void LuaGlue_HideAllActorSprite(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.HideAllSprite(); });
}
// The name is given without its extension, because qn_CAnimation::Create appends it: "hero" loads
// "hero.csb", while "hero.csb" would look for "hero.csb.csb". This has to come before the play
// calls, which do nothing without an armature.
void LuaGlue_SetActorAnimation(unsigned int id, const char* armature) {
    Actors::With(id, [&](qn_CActor& a) { a.SetAnimation(LuaGlue_Text(armature)); });
}
// Starting an action also makes the armature visible and records the action name. That recorded
// name is what LuaGlue_GetActorAnimationName returns and what the finish callback receives.
void LuaGlue_PlayActorAnimation(unsigned int id, const char* action) {
    Actors::With(id, [&](qn_CActor& a) { a.PlayAnimation(LuaGlue_Text(action)); });
}
// The position is a fraction of the action and not a time: 0.5 in an action of 60 frames starts at
// frame 30.
void LuaGlue_PlayActorAnimationWithStartPosition(unsigned int id, const char* action, float position) {
    Actors::With(id, [&](qn_CActor& a) { a.PlayAnimationWithStartPosition(LuaGlue_Text(action), position); });
}
// Unlike a pause this also hides the armature, so LuaGlue_ResumeAnimation is not its counterpart;
// a play call shows the animation again.
void LuaGlue_StopActorAnimation(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.StopAnimation(); });
}
// The ID is looked up among the actors only. An effect's ID passed here would pause whichever
// actor has the same number. The armature stays visible while it is paused.
void LuaGlue_PauseAnimation(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.PauseAnimation(); });
}
void LuaGlue_ResumeAnimation(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.ResumeAnimation(); });
}
// The factor goes to the armature and qn_CAnimation keeps no copy of it. The duration getter does
// not take it into account either.
void LuaGlue_SetAnimationSpeed(unsigned int id, float scale) {
    Actors::With(id, [&](qn_CActor& a) { a.SetAnimationSpeed(scale); });
}
// The name is copied into g_actionName because a pointer into a temporary string would dangle on
// return. The buffer is shared by all actors, so asking for actor 2 overwrites the text returned
// for actor 1.
const char* LuaGlue_GetActorAnimationName(unsigned int id) {
    g_actionName = Actors::Read(id, std::string(), [](const qn_CActor& a) { return a.GetPlayActionName(); });
    return g_actionName.c_str();
}
// The length assumes normal speed: an action of 120 frames gives 2000, also when its speed is set
// to 2.0 and it takes about half that time.
int LuaGlue_GetActorAnimationDuration(unsigned int id) {
    return Actors::Read(id, 0, [](const qn_CActor& a) { return a.GetPlayActionDurationMS(); });
}
// Gives a fraction of the action. Multiplied by the duration above it yields the elapsed part:
// 0.25 of 2000 ms is 500 ms.
float LuaGlue_GetActorAnimationPlayRate(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) { return a.GetAnimationPlayRate(); });
}
// Passing the file name as a C string selects the overload that gets the texture from the texture
// manager; the two variants below pass a texture they have already looked up.
void LuaGlue_ChangeActorAnimationImage(unsigned int id, const char* bone, const char* file) {
    Actors::With(id, [&](qn_CActor& a) { a.ChangeAnimationImage(LuaGlue_Text(bone), file); });
}
// The texture is checked before the actor is touched, so a stale texture ID leaves the bone with
// the image it shows now.
void LuaGlue_ChangeActorAnimationImageHSL(unsigned int id, const char* bone, unsigned int hslID) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureHSL(hslID);
    if (texture) Actors::With(id, [&](qn_CActor& a) { a.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}
// Same order as the HSL version: texture first, then actor, with the tint lookup in place of the
// HSL one.
void LuaGlue_ChangeActorAnimationImageTint(unsigned int id, const char* bone, unsigned int tintID) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureTint(tintID);
    if (texture) Actors::With(id, [&](qn_CActor& a) { a.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}
// Acts on the actor as a whole. The sprites and the animation have their own visibility, so a
// shown actor can still have nothing to see.
void LuaGlue_ShowActor(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.Show(); });
}
void LuaGlue_HideActor(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.Hide(); });
}
// Reports the actor's own state, not whether a picture is visible: a new actor without sprites
// already gives true.
bool LuaGlue_IsShowActor(unsigned int id) {
    return Actors::Read(id, false, [](const qn_CActor& a) { return a.IsShow(); });
}

// Ties each script name to its function, its argument list and its help text. A function above can
// be called from scripts only through an entry here, and the script name is the C++ name with
// "qn_" in place of "LuaGlue_". The argument text must follow the order of the C++ parameters.
LuaGlueRun LuaGlue_RunActors() {
    // Static, so the entries are built once, on the first call, and still exist after the function
    // has returned.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddActor", LuaGlue_AddActor, "",
                "Makes an actor, an empty shown object in the current scene's object layer at (0, 0), and "
                "returns its ID. IDs count from 1 and start again at 1 after qn_RemoveAllActor. An actor "
                "stays (in its scene) until removed, also across restarts."),
        QN_GLUE("qn_RemoveActor", LuaGlue_RemoveActor, "id",
                "Removes the actor with its sprites and animation. A stale ID does nothing."),
        QN_GLUE("qn_RemoveAllActor", LuaGlue_RemoveAllActor, "",
                "Removes every actor; the next qn_AddActor returns 1 again."),
        QN_GLUE("qn_SetActorZOrder", LuaGlue_SetActorZOrder, "id, zOrder",
                "Sets the z-order in the object layer: higher is drawn above. A stale ID does nothing."),
        QN_GLUE("qn_GetActorZOrder", LuaGlue_GetActorZOrder, "id", "The z-order; 0 for a stale ID."),
        QN_GLUE("qn_SetActorPosition", LuaGlue_SetActorPosition, "id, x, y",
                "Places the actor at (x, y) in design points. A stale ID does nothing."),
        QN_GLUE("qn_SetActorPositionX", LuaGlue_SetActorPositionX, "id, x",
                "Sets x in design points. A stale ID does nothing."),
        QN_GLUE("qn_SetActorPositionY", LuaGlue_SetActorPositionY, "id, y",
                "Sets y in design points. A stale ID does nothing."),
        QN_GLUE("qn_GetActorPositionX", LuaGlue_GetActorPositionX, "id",
                "x in design points; 0 for a stale ID."),
        QN_GLUE("qn_GetActorPositionY", LuaGlue_GetActorPositionY, "id",
                "y in design points; 0 for a stale ID."),
        QN_GLUE("qn_SetActorScale", LuaGlue_SetActorScale, "id, scale",
                "Sets both scales (1.0 natural size; negative mirrors). A stale ID does nothing."),
        QN_GLUE("qn_SetActorScaleX", LuaGlue_SetActorScaleX, "id, scale",
                "Sets the horizontal scale. A stale ID does nothing."),
        QN_GLUE("qn_SetActorScaleY", LuaGlue_SetActorScaleY, "id, scale",
                "Sets the vertical scale. A stale ID does nothing."),
        QN_GLUE("qn_GetActorScaleX", LuaGlue_GetActorScaleX, "id",
                "The horizontal scale; 1.0 for a stale ID."),
        QN_GLUE("qn_GetActorScaleY", LuaGlue_GetActorScaleY, "id", "The vertical scale; 1.0 for a stale ID."),
        QN_GLUE("qn_SetActorRotation", LuaGlue_SetActorRotation, "id, degrees",
                "Turns the actor to the angle in degrees, clockwise. A stale ID does nothing."),
        QN_GLUE("qn_GetActorRotation", LuaGlue_GetActorRotation, "id",
                "The rotation in degrees, clockwise; 0 for a stale ID."),
        QN_GLUE("qn_SetActorColor", LuaGlue_SetActorColor, "id, r, g, b",
                "Tints the actor's sprites added so far and its animation, channels 0-255 (255, 255, 255 "
                "shows them as they are). A stale ID does nothing."),
        QN_GLUE("qn_SetActorOpacity", LuaGlue_SetActorOpacity, "id, opacity",
                "Sets the opacity from 0.0 (transparent) to 1.0 (opaque; values outside are taken as the "
                "nearer end) of the sprite shown now and of the animation. Unlike render images this is not "
                "0-255. A stale ID does nothing."),
        QN_GLUE("qn_GetActorOpacity", LuaGlue_GetActorOpacity, "id",
                "The opacity, 0.0 to 1.0 (kept in 256 steps); 0 for a stale ID."),
        QN_GLUE("qn_AddActorSprite", LuaGlue_AddActorSprite, "id, fileName",
                "Adds an image file as a hidden sprite of the actor, centred on it, and returns its index "
                "(from 1) for qn_ShowActorSprite; -1 for a stale ID or an image that cannot be loaded (which "
                "logs \"initWithImageFile Failed.. [name]\")."),
        QN_GLUE("qn_AddActorSpriteHSL", LuaGlue_AddActorSpriteHSL, "id, textureId",
                "Adds an HSL texture (qn_CreateTextureHSL) as a hidden sprite and returns its index (from "
                "1); -1 for a stale actor or texture ID."),
        QN_GLUE("qn_AddActorSpriteTint", LuaGlue_AddActorSpriteTint, "id, textureId",
                "Adds a tint texture (qn_CreateTextureTint) as a hidden sprite and returns its index (from "
                "1); -1 for a stale actor or texture ID."),
        QN_GLUE("qn_RemoveActorSprite", LuaGlue_RemoveActorSprite, "id, index",
                "Removes sprite number index (from 1); the sprites after it move down one index. An index "
                "out of range or a stale ID does nothing."),
        QN_GLUE("qn_ShowActorSprite", LuaGlue_ShowActorSprite, "id, index",
                "Shows sprite number index (from 1) and hides the others; an index out of range hides them "
                "all. A stale ID does nothing."),
        QN_GLUE("qn_HideAllActorSprite", LuaGlue_HideAllActorSprite, "id",
                "Hides every sprite of the actor (its animation stays). A stale ID does nothing."),
        QN_GLUE("qn_SetActorAnimation", LuaGlue_SetActorAnimation, "id, armature",
                "Gives the actor the skeletal animation of \"<armature>.csb\" in the game folder (replacing "
                "any earlier one), drawn above its sprites; it stays invisible until an action is played. A "
                "stale ID does nothing."),
        QN_GLUE(
            "qn_PlayActorAnimation", LuaGlue_PlayActorAnimation, "id, action",
            "Plays the named action of the actor's animation from its start and shows it; a one-shot action "
            "ends with OnFinishActorAnimation(id, action) and hides again. A stale ID does nothing."),
        QN_GLUE("qn_PlayActorAnimationWithStartPosition", LuaGlue_PlayActorAnimationWithStartPosition,
                "id, action, position",
                "Plays the named action from a point of its length, 0.0 (start) to 1.0 (end), clamped. A "
                "stale ID does nothing."),
        QN_GLUE("qn_StopActorAnimation", LuaGlue_StopActorAnimation, "id",
                "Stops the actor's animation and hides it (no finish callback). A stale ID does nothing."),
        QN_GLUE("qn_PauseAnimation", LuaGlue_PauseAnimation, "id",
                "Pauses the actor's animation where it is. A stale ID does nothing."),
        QN_GLUE("qn_ResumeAnimation", LuaGlue_ResumeAnimation, "id",
                "Resumes the actor's paused animation. A stale ID does nothing."),
        QN_GLUE("qn_SetAnimationSpeed", LuaGlue_SetAnimationSpeed, "id, speed",
                "Sets the speed of the actor's animation: 1.0 normal, 2.0 twice as fast. A stale ID does "
                "nothing."),
        QN_GLUE("qn_GetActorAnimationName", LuaGlue_GetActorAnimationName, "id",
                "The name of the action last played on the actor; \"\" for a stale ID or none played."),
        QN_GLUE("qn_GetActorAnimationDuration", LuaGlue_GetActorAnimationDuration, "id",
                "The length of the current action in whole milliseconds (at 60 frames a second); 0 for a "
                "stale ID or no animation."),
        QN_GLUE("qn_GetActorAnimationPlayRate", LuaGlue_GetActorAnimationPlayRate, "id",
                "How far the current action has played, 0.0 to 1.0; 0 for a stale ID or no animation."),
        QN_GLUE("qn_ChangeActorAnimationImage", LuaGlue_ChangeActorAnimationImage, "id, bone, fileName",
                "Shows an image file on the named bone of the actor's animation in place of its own image, "
                "following the bone. Nothing when the image, the bone or \"empty.png\" in the game folder is "
                "missing, or for a stale ID."),
        QN_GLUE("qn_ChangeActorAnimationImageHSL", LuaGlue_ChangeActorAnimationImageHSL,
                "id, bone, textureId",
                "Like qn_ChangeActorAnimationImage with an HSL texture (qn_CreateTextureHSL); a stale "
                "texture or actor ID does nothing."),
        QN_GLUE("qn_ChangeActorAnimationImageTint", LuaGlue_ChangeActorAnimationImageTint,
                "id, bone, textureId",
                "Like qn_ChangeActorAnimationImage with a tint texture (qn_CreateTextureTint); a stale "
                "texture or actor ID does nothing."),
        QN_GLUE("qn_ShowActor", LuaGlue_ShowActor, "id", "Shows the actor. A stale ID does nothing."),
        QN_GLUE("qn_HideActor", LuaGlue_HideActor, "id",
                "Hides the actor with its sprites and animation. A stale ID does nothing."),
        QN_GLUE("qn_IsShowActor", LuaGlue_IsShowActor, "id",
                "Whether the actor is shown (true after qn_AddActor); false for a stale ID."),
    };
    return entries;
}

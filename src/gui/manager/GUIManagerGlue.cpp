// Script functions of the GUI in general: windows, their animations and
// their actions. A GUI ID that names no window makes a setter do nothing and
// a getter return 0, false or "" ("ERROR! NOT FOUND GUI" for the name). No
// GUI function converts between design and screen coordinates.
#include <cmath>
#include <string>

#include "core/base/Saturate.h"
#include "core/system/OS.h"
#include "gui/manager/GUIManager.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/texture/TextureManager.h"

namespace {
using Windows = LuaGlueById<QNGUIMANAGER::GetGUI>;
// Texts handed back stay valid until the next call of the same function.
std::string g_guiName;
// The two name getters each have a buffer of their own, so asking for an animation name leaves the
// last window name readable, and the other way round.
std::string g_animationName;
}  // namespace

// The type goes on unchecked because a code outside EGUIType is legal and makes a plain window. A
// failed call returns 0, which is also the root's ID: a script that uses the result unchecked then
// works on the root. With no window 99, AddGUI(1, 99, "ok") gives 0, and a position set on that 0
// moves the whole GUI.
unsigned int LuaGlue_AddGUI(int type, unsigned int parentID, const char* name) {
    return QNGUIMANAGER::AddGUI(type, parentID, LuaGlue_Text(name));
}
// Removal goes through the manager, which owns the windows and the table that Windows::With looks
// them up in.
void LuaGlue_RemoveGUI(unsigned int id) {
    QNGUIMANAGER::RemoveGUI(id);
}
// Widget IDs the script still holds go stale here, while 0 at once names the new root. If the last
// widget made was 12, the next one is 13, so an old ID cannot hit a new widget by chance.
void LuaGlue_RemoveAllGUI() {
    QNGUIMANAGER::Destroy();
    // Create does nothing while a root exists, so it has to follow Destroy. Without it there would
    // be no window 0, and AddGUI with parent 0 would fail until a root was made again.
    QNGUIMANAGER::Create();
}
// The name is copied into g_guiName and the pointer leads into that copy, so the text outlives the
// window if it is removed afterwards. A native caller comparing two names must copy the first
// before asking for the second, since the second call overwrites it.
const char* LuaGlue_GetGUIName(unsigned int id) {
    g_guiName = Windows::Read(id, std::string("ERROR! NOT FOUND GUI"),
                              [](const qn_CGUIWindow& w) { return w.GetGUIName(); });
    return g_guiName.c_str();
}
// Names need not be unique. If siblings 3 and 7 are added in that order under the root and both
// are called "ok", the search meets the last child first and returns 7. A result of 0 means no
// match, but it is also the root's ID, so test it before passing it to a setter.
unsigned int LuaGlue_GetGUIIDByName(const char* name) {
    return QNGUIMANAGER::GetGUIID(LuaGlue_Text(name));
}
// Both coordinates are set inside one lookup, so the window gets both or, with a stale ID,
// neither.
void LuaGlue_SetGUIPosition(unsigned int id, float x, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetPositionX(x);
        w.SetPositionY(y);
    });
}
void LuaGlue_SetGUIPositionX(unsigned int id, float x) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetPositionX(x); });
}
void LuaGlue_SetGUIPositionY(unsigned int id, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetPositionY(y); });
}
// The check does not end the call: a kind outside 0 to 2 still reaches the window, which then
// falls back to x = 0. It comes before the lookup, so a bad kind is checked even when the ID is
// stale.
void LuaGlue_SetGUIHorizonAlign(unsigned int id, int kind, float offset) {
    LuaGlue_CheckCode(kind, 0, 2, "no alignment (0 left, 1 centre, 2 right), x becomes 0");
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetHorizonAlign(kind, offset); });
}
// The offset changes direction with the kind, although y itself runs upwards. With kind 0 an
// offset of 10 leaves a gap of 10 below the parent's top edge, and with kind 2 a gap of 10 above
// its bottom edge, so raising the offset lowers the window in the first case and lifts it in the
// second.
void LuaGlue_SetGUIVerticalAlign(unsigned int id, int kind, float offset) {
    LuaGlue_CheckCode(kind, 0, 2, "no alignment (0 top, 1 centre, 2 bottom), y becomes 0");
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetVerticalAlign(kind, offset); });
}
// This reads the stored position, so during a move action it does not follow the picture. A result
// of 0 is also an ordinary position and does not show that the ID is stale.
float LuaGlue_GetGUIPositionX(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetPositionX(); });
}
float LuaGlue_GetGUIPositionY(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetPositionY(); });
}
// The result is a plain sum up the tree. A window at x = 10 in a parent at x = 100 under the root
// at 0 gives 110, even if the parent is scaled to 2 and the window is drawn somewhere else. It
// matches the screen only while no ancestor is scaled or rotated.
float LuaGlue_GetGUIGlobalPositionX(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetGUIGlobalPositionX(); });
}
float LuaGlue_GetGUIGlobalPositionY(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetGUIGlobalPositionY(); });
}
// As with the position, one lookup covers both sides, so a window is never left with a new width
// and its old height.
void LuaGlue_SetGUISize(unsigned int id, float width, float height) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetWidth(width);
        w.SetHeight(height);
    });
}
void LuaGlue_SetGUIWidth(unsigned int id, float width) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetWidth(width); });
}
void LuaGlue_SetGUIHeight(unsigned int id, float height) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetHeight(height); });
}
float LuaGlue_GetGUIWidth(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetWidth(); });
}
float LuaGlue_GetGUIHeight(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetHeight(); });
}
void LuaGlue_SetGUIScale(unsigned int id, float s) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetScaleX(s);
        w.SetScaleY(s);
    });
}
void LuaGlue_SetGUIScaleX(unsigned int id, float s) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetScaleX(s); });
}
void LuaGlue_SetGUIScaleY(unsigned int id, float s) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetScaleY(s); });
}
float LuaGlue_GetGUIScaleX(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetScaleX(); });
}
float LuaGlue_GetGUIScaleY(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetScaleY(); });
}
// The angle is handed on as given, with no wrapping at this level: 450 arrives as 450, not 90.
// Touches are still tested against the unrotated rectangle, so a long, thin button turned by 90
// degrees takes touches where it lay before the turn.
void LuaGlue_SetGUIRotation(unsigned int id, float degrees) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetRotation(degrees); });
}
float LuaGlue_GetGUIRotation(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetRotation(); });
}
// This has to come first when a label is set up. It makes the label that the other text setters
// work on, and it drops any text, colour, shadow, outline and spacing given before. Changing the
// font later therefore means setting all of those again.
void LuaGlue_SetGUIFont(unsigned int id, const char* fontFile, int size) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetFont(LuaGlue_Text(fontFile), size); });
}
// Text set before SetGUIFont is lost, not kept for later, because there is no label yet to hold
// it.
void LuaGlue_SetGUIText(unsigned int id, const char* s) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetText(LuaGlue_Text(s)); });
}
// The channels arrive as unsigned char, so they are within 0 to 255 by type and need no range
// check here.
void LuaGlue_SetGUITextColor(unsigned int id, unsigned char r, unsigned char g, unsigned char b) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextColor(r, g, b); });
}
// An unknown code behaves differently here than in SetGUIHorizonAlign: it keeps the label's
// present alignment, whereas there it resets x to 0. In both cases the window is still called
// after the check.
void LuaGlue_SetGUITextHorizonAlign(unsigned int id, int align) {
    LuaGlue_CheckCode(align, 0, 2, "no text alignment (0 left, 1 centre, 2 right)");
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextHorizonAlign(align); });
}
void LuaGlue_SetGUITextVerticalAlign(unsigned int id, int align) {
    LuaGlue_CheckCode(align, 0, 2, "no text alignment (0 top, 1 centre, 2 bottom)");
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextVerticalAlign(align); });
}
// Scripts give the offsets first and the colour after them, while SetTextShadow takes the colour
// first, so the arguments change places below. Keep this in mind when editing either order: bytes
// and ints convert into each other silently, and a mix-up would still compile.
void LuaGlue_SetGUITextShadow(unsigned int id, float dx, float dy, unsigned char r, unsigned char g,
                              unsigned char b) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        // The window takes whole points, but script numbers arrive as floats. A plain cast of a
        // float outside the range of int is undefined in C++, so the offsets go through
        // SaturateToInt.
        w.SetTextShadow(r, g, b, QNNUM::SaturateToInt(dx), QNNUM::SaturateToInt(dy));
    });
}
// Here the script's order, colour and then width, is already that of SetTextOutline. The width
// needs the same guarded conversion to int as the shadow's offsets.
void LuaGlue_SetGUITextOutline(unsigned int id, unsigned char r, unsigned char g, unsigned char b,
                               float width) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextOutline(r, g, b, QNNUM::SaturateToInt(width)); });
}
// Spacing stays a float all the way, so fractions of a point are possible here, unlike in the
// shadow and the outline.
void LuaGlue_SetGUITextSpace(unsigned int id, float space) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextSpace(space); });
}
// This measures the text, not the window, so a script can compare it with GetGUIWidth to see
// whether the text fits. With a window 200 wide and a text 230 wide, the label sticks out by 30.
float LuaGlue_GetGUITextWidth(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetTextWidth(); });
}
float LuaGlue_GetGUITextHeight(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetTextHeight(); });
}
void LuaGlue_ShowDefaultOutline(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.ShowDefaultOutline(); });
}
void LuaGlue_HideDefaultOutline(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.HideDefaultOutline(); });
}
// Opacity is a byte like the channels: 128 is about half, while a fraction such as 0.5 is not what
// this scale expects. Since descendants are coloured too, a child that needs a colour of its own
// must be given it after its parent.
void LuaGlue_SetGUIColor(unsigned int id, unsigned char r, unsigned char g, unsigned char b,
                         unsigned char opacity) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetColor(r, g, b, opacity); });
}
void LuaGlue_SetGUITexture(unsigned int id, const char* name) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTexture(name); });
}
// The texture ID is handed on as it is and the window resolves it, unlike in
// ChangeGUIAnimationImageHSL, where the lookup is done in the glue.
void LuaGlue_SetGUITextureHSL(unsigned int id, unsigned int hslID) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextureHSL(hslID); });
}
// The scaling is worked out once, from the size at the time of the call. Set the image and the
// size first: an image fitted to a width of 200 stays fitted to 200 when the window later grows to
// 300, until this is called again.
void LuaGlue_OnGUITextureAutoResize(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.OnTextureAutoResize(); });
}
void LuaGlue_OffGUITextureAutoResize(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.OffTextureAutoResize(); });
}
// On and off are one setter with a flag. As the filter belongs to the shared image, two windows
// showing the same file cannot differ, and the last call on either of them decides for both.
void LuaGlue_OnGUIAntiAlias(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.SetAntiAliasTexture(true); });
}
void LuaGlue_OffGUIAntiAlias(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.SetAntiAliasTexture(false); });
}
void LuaGlue_ShowGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.Show(); });
}
void LuaGlue_HideGUI(unsigned int id) {
    // The root is an ancestor of every widget, so hiding it would blank the whole GUI. ID 0 is
    // therefore caught before the lookup and merely logged. ShowGUI needs no such case.
    if (id == 0) {
        OS_Log("Hide Root Window", LOG_COLOR_NORMAL);
        return;
    }
    Windows::With(id, [](qn_CGUIWindow& w) { w.Hide(); });
}
// False covers two cases, a hidden window and a stale ID, so it does not prove that the window
// still exists.
bool LuaGlue_IsShowGUI(unsigned int id) {
    return Windows::Read(id, false, [](const qn_CGUIWindow& w) { return w.IsShow(); });
}
// Unlike HideGUI, this does not treat ID 0 specially: locking the root stops touches for the whole
// GUI while it stays visible, and UnlockGUI(0) lifts that again.
void LuaGlue_LockGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.Lock(); });
}
void LuaGlue_UnlockGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.Unlock(); });
}
bool LuaGlue_IsLockGUI(unsigned int id) {
    return Windows::Read(id, false, [](const qn_CGUIWindow& w) { return w.IsLock(); });
}
// The order changes among siblings only. To bring a widget in front of a window in another branch,
// raise the ancestor that is a sibling of that branch.
void LuaGlue_SetTopGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.SetTop(); });
}
// The flag is the wanted state and not a toggle: passing true twice leaves the window mirrored,
// and false puts it back.
void LuaGlue_FlipHorizonGUI(unsigned int id, bool flip) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.FlipHorizon(flip); });
}
void LuaGlue_FlipVerticalGUI(unsigned int id, bool flip) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.FlipVertical(flip); });
}
// The ID goes to the manager's list without a window lookup, so a stale ID is passed on as well.
// That does no harm to later widgets, because widget IDs are not reused.
void LuaGlue_AddIgnoreTouchGUI(unsigned int id) {
    QNGUIMANAGER::AddIgnoreTouchGUI(id);
}
void LuaGlue_RemoveIgnoreTouchGUI(unsigned int id) {
    QNGUIMANAGER::RemoveIgnoreTouchGUI(id);
}
void LuaGlue_SetGUIValue(unsigned int id, int v) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetValue(v); });
}
// A stored 0 and a stale ID read the same, so a script that must tell them apart should store
// numbers other than 0.
int LuaGlue_GetGUIValue(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetValue(); });
}

// ---- animations

void LuaGlue_SetGUIAnimation(unsigned int id, const char* file) {
    // The animation has to be set before the calls below have anything to act on. Setting another
    // one replaces it, and the new one is invisible until an action is played.
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetAnimation(LuaGlue_Text(file)); });
}
void LuaGlue_PlayGUIAnimation(unsigned int id, const char* name) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayAnimation(LuaGlue_Text(name)); });
}
// The start is a fraction of the action's length, not a time. In an action of 2000 ms, 0.25 starts
// at 500 ms, and 1.5 is clamped to 1.0, the end. To start at a time, divide it by
// GetGUIAnimationDuration, after making sure that this is not 0.
void LuaGlue_PlayGUIAnimationWithStartPosition(unsigned int id, const char* name, float start) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayAnimationWithStartPosition(LuaGlue_Text(name), start); });
}
// Stopping raises no OnFinishGUIAnimation, so a script that waits for that callback must do its
// follow-up work itself after this call.
void LuaGlue_StopGUIAnimation(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.StopAnimation(); });
}
// Pausing keeps the place, so ResumeGUIAnimation goes on from there. After StopGUIAnimation an
// action has to be played anew.
void LuaGlue_PauseGUIAnimation(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.PauseAnimation(); });
}
void LuaGlue_ResumeGUIAnimation(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.ResumeAnimation(); });
}
void LuaGlue_SetGUIAnimationSpeed(unsigned int id, float speed) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetAnimationSpeed(speed); });
}
// An empty text stands for a stale ID as well as for a window on which nothing has been played. As
// with the window name, the pointer leads into a static copy that the next call overwrites.
const char* LuaGlue_GetGUIAnimationName(unsigned int id) {
    g_animationName =
        Windows::Read(id, std::string(), [](const qn_CGUIWindow& w) { return w.GetPlayActionName(); });
    return g_animationName.c_str();
}
// Frames become milliseconds at 60 a second: an action of 90 frames lasts 90 * 1000 / 60 = 1500
// ms.
int LuaGlue_GetGUIAnimationDuration(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetPlayActionDurationMS(); });
}
// Despite its name this is progress and not speed, so it does not return what SetGUIAnimationSpeed
// was given. Multiplied by the duration it gives the place reached: 0.25 of 2000 ms is 500 ms.
float LuaGlue_GetGUIAnimationPlayRate(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetAnimationPlayRate(); });
}
// This passes a file name to ChangeAnimationImage, while the two functions below use its overload
// for a texture that has already been looked up.
void LuaGlue_ChangeGUIAnimationImage(unsigned int id, const char* bone, const char* textureName) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.ChangeAnimationImage(LuaGlue_Text(bone), textureName); });
}
void LuaGlue_ChangeGUIAnimationImageHSL(unsigned int id, const char* bone, unsigned int hslID) {
    // The texture is looked up before the window, so a stale texture ID ends the call without
    // touching the window.
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureHSL(hslID);
    // A stale ID gives a null texture. The test keeps it from reaching the window, so the bone
    // goes on showing what it showed before.
    if (texture)
        Windows::With(id, [&](qn_CGUIWindow& w) { w.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}
// This works like the HSL version but asks the lookup for tint textures, so the ID must come from
// qn_CreateTextureTint and not from qn_CreateTextureHSL.
void LuaGlue_ChangeGUIAnimationImageTint(unsigned int id, const char* bone, unsigned int tintID) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureTint(tintID);
    if (texture)
        Windows::With(id, [&](qn_CGUIWindow& w) { w.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}

// ---- actions

void LuaGlue_PlayGUIActionMove(unsigned int id, int kind, float seconds, float x, float y) {
    // For a window at (100, 50) and the arguments (30, 0), kind 0 ends at (30, 0) and kind 1 at
    // (130, 50). An unknown kind still reaches the window, which ignores it. Because the stored
    // position stays at (100, 50), a script that wants the window to remain at its goal, touches
    // included, must also set that position once the move is over.
    LuaGlue_CheckCode(kind, 0, 1, "no action kind (0 to, 1 by), nothing is done");
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayGUIActionMove(kind, seconds, x, y); });
}
// For a window at scale 2 and the argument 3, kind 0 ends at 3 and kind 1 at 2 * 3 = 6. So with
// kind 1 a scale of 1 changes nothing, while with kind 0 it returns the picture to its natural
// size.
void LuaGlue_PlayGUIActionScale(unsigned int id, int kind, float seconds, float scale) {
    LuaGlue_CheckCode(kind, 0, 1, "no action kind (0 to, 1 by), nothing is done");
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayGUIActionScale(kind, seconds, scale); });
}
// With 0, 0.2, 1.2, 0.1, 1 the picture starts at nothing, grows to 1.2 in 0.2 seconds and settles
// at 1 after 0.3 seconds in total. Let s2 equal the stored scale, or the picture will jump when
// the next change of position, size, scale or rotation puts the stored scale back.
void LuaGlue_PlayGUIActionSequenceScale(unsigned int id, float s0, float d1, float s1, float d2, float s2) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayGUIActionSequenceScale(s0, d1, s1, d2, s2); });
}

// Each entry ties a script name to its function, the names of its arguments and a help text. The
// argument names follow the order of the function's parameters, so change both together. The type
// codes in the help of qn_AddGUI repeat EGUIType, and a new widget type has to be added there too.
LuaGlueRun LuaGlue_RunGUIWindows() {
    // Being static, the table is built on the first call and outlives it, so the returned run can
    // refer to its entries after the function has ended.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddGUI", LuaGlue_AddGUI, "type, parentId, name",
                "Makes a widget as the last child of parentId (0: the root window, which spans the screen) "
                "and returns its ID (from 1, never reused); 0 when the parent does not exist. Type 1 button, "
                "2 check button, 3 scroll window, 4 progress bar, 5 text box, 6 edit box, 7 clipping window, "
                "8 page view, 1004 radial countdown, any other a plain window."),
        QN_GLUE("qn_RemoveGUI", LuaGlue_RemoveGUI, "id",
                "Removes the window and destroys its descendants (their IDs still answer getters until "
                "qn_RemoveAllGUI, but they neither draw nor take touches). A stale ID does nothing."),
        QN_GLUE("qn_RemoveAllGUI", LuaGlue_RemoveAllGUI, "",
                "Removes every window, the root included, and makes a new root window in the scene current "
                "now; call it after qn_ReplaceScene to show widgets in the new scene. IDs go on counting."),
        QN_GLUE("qn_GetGUIName", LuaGlue_GetGUIName, "id",
                "The name given to qn_AddGUI; \"ERROR! NOT FOUND GUI\" for a stale ID."),
        QN_GLUE("qn_GetGUIIDByName", LuaGlue_GetGUIIDByName, "name",
                "The ID of a window with that name, searched depth first from the root, last child first; 0 "
                "when none has it."),
        QN_GLUE("qn_SetGUIPosition", LuaGlue_SetGUIPosition, "id, x, y",
                "Places the window's lower-left corner at (x, y) in its parent's coordinates (design "
                "points). Applied at the next update. A stale ID does nothing."),
        QN_GLUE("qn_SetGUIPositionX", LuaGlue_SetGUIPositionX, "id, x",
                "Sets x of the lower-left corner in the parent's coordinates. Applied at the next update. A "
                "stale ID does nothing."),
        QN_GLUE("qn_SetGUIPositionY", LuaGlue_SetGUIPositionY, "id, y",
                "Sets y of the lower-left corner in the parent's coordinates. Applied at the next update. A "
                "stale ID does nothing."),
        QN_GLUE("qn_SetGUIHorizonAlign", LuaGlue_SetGUIHorizonAlign, "id, kind, offset",
                "Places the window across its parent: kind 0 offset from the left edge, 1 centred plus "
                "offset, 2 offset from the right edge, any other x = 0. Applied at the next update. A stale "
                "ID does nothing."),
        QN_GLUE("qn_SetGUIVerticalAlign", LuaGlue_SetGUIVerticalAlign, "id, kind, offset",
                "Places the window up its parent: kind 0 offset down from the top, 1 centred plus offset, 2 "
                "offset up from the bottom, any other y = 0. Applied at the next update. A stale ID does "
                "nothing."),
        QN_GLUE("qn_GetGUIPositionX", LuaGlue_GetGUIPositionX, "id",
                "x of the lower-left corner in the parent's coordinates; 0 for a stale ID."),
        QN_GLUE("qn_GetGUIPositionY", LuaGlue_GetGUIPositionY, "id",
                "y of the lower-left corner in the parent's coordinates; 0 for a stale ID."),
        QN_GLUE("qn_GetGUIGlobalPositionX", LuaGlue_GetGUIGlobalPositionX, "id",
                "x of the window plus its ancestors' positions (their scales and rotations not applied); 0 "
                "for a stale ID."),
        QN_GLUE("qn_GetGUIGlobalPositionY", LuaGlue_GetGUIGlobalPositionY, "id",
                "y of the window plus its ancestors' positions (their scales and rotations not applied); 0 "
                "for a stale ID."),
        QN_GLUE(
            "qn_SetGUISize", LuaGlue_SetGUISize, "id, width, height",
            "Sets the window's size in design points. Applied at the next update. A stale ID does nothing."),
        QN_GLUE(
            "qn_SetGUIWidth", LuaGlue_SetGUIWidth, "id, width",
            "Sets the window's width in design points. Applied at the next update. A stale ID does nothing."),
        QN_GLUE("qn_SetGUIHeight", LuaGlue_SetGUIHeight, "id, height",
                "Sets the window's height in design points. Applied at the next update. A stale ID does "
                "nothing."),
        QN_GLUE("qn_GetGUIWidth", LuaGlue_GetGUIWidth, "id", "The window's width; 0 for a stale ID."),
        QN_GLUE("qn_GetGUIHeight", LuaGlue_GetGUIHeight, "id", "The window's height; 0 for a stale ID."),
        QN_GLUE("qn_SetGUIScale", LuaGlue_SetGUIScale, "id, scale",
                "Sets both scales, about the window's centre. Applied at the next update. A stale ID does "
                "nothing."),
        QN_GLUE("qn_SetGUIScaleX", LuaGlue_SetGUIScaleX, "id, scale",
                "Sets the horizontal scale, about the window's centre. Applied at the next update. A stale "
                "ID does nothing."),
        QN_GLUE("qn_SetGUIScaleY", LuaGlue_SetGUIScaleY, "id, scale",
                "Sets the vertical scale, about the window's centre. Applied at the next update. A stale ID "
                "does nothing."),
        QN_GLUE("qn_GetGUIScaleX", LuaGlue_GetGUIScaleX, "id", "The horizontal scale; 0 for a stale ID."),
        QN_GLUE("qn_GetGUIScaleY", LuaGlue_GetGUIScaleY, "id", "The vertical scale; 0 for a stale ID."),
        QN_GLUE("qn_SetGUIRotation", LuaGlue_SetGUIRotation, "id, degrees",
                "Turns the window about its centre, degrees clockwise (hit tests ignore rotation). Applied "
                "at the next update. A stale ID does nothing."),
        QN_GLUE("qn_GetGUIRotation", LuaGlue_GetGUIRotation, "id",
                "The rotation in degrees; 0 for a stale ID."),
        QN_GLUE(
            "qn_SetGUIFont", LuaGlue_SetGUIFont, "id, fontFile, size",
            "Gives the window a one-line text label in a TTF font of the game folder (\"\" the default font) "
            "at the size in points, reading \"Default Text\"; earlier text, colour, shadow, outline and "
            "spacing are dropped. A font that cannot be loaded leaves no label. A stale ID does nothing."),
        QN_GLUE("qn_SetGUIText", LuaGlue_SetGUIText, "id, text",
                "Sets the label's text; does nothing while the window has no label (qn_SetGUIFont makes "
                "one). A stale ID does nothing."),
        QN_GLUE("qn_SetGUITextColor", LuaGlue_SetGUITextColor, "id, r, g, b",
                "Sets the label's colour, channels 0-255. A stale ID does nothing."),
        QN_GLUE("qn_SetGUITextHorizonAlign", LuaGlue_SetGUITextHorizonAlign, "id, align",
                "Aligns the label in the window: 0 left, 1 centre, 2 right; other codes change nothing. A "
                "stale ID does nothing."),
        QN_GLUE("qn_SetGUITextVerticalAlign", LuaGlue_SetGUITextVerticalAlign, "id, align",
                "Aligns the label in the window: 0 top, 1 centre, 2 bottom; other codes change nothing. A "
                "stale ID does nothing."),
        QN_GLUE("qn_SetGUITextShadow", LuaGlue_SetGUITextShadow, "id, dx, dy, r, g, b",
                "Gives the label a shadow offset by dx, dy (whole points) in the colour, channels 0-255. A "
                "stale ID does nothing."),
        QN_GLUE("qn_SetGUITextOutline", LuaGlue_SetGUITextOutline, "id, r, g, b, width",
                "Gives the label an outline of the width in whole points in the colour, channels 0-255. A "
                "stale ID does nothing."),
        QN_GLUE("qn_SetGUITextSpace", LuaGlue_SetGUITextSpace, "id, space",
                "Sets the extra space between the label's letters, in points. A stale ID does nothing."),
        QN_GLUE("qn_GetGUITextWidth", LuaGlue_GetGUITextWidth, "id",
                "The width of the label's text in points; 0 without a label or for a stale ID."),
        QN_GLUE("qn_GetGUITextHeight", LuaGlue_GetGUITextHeight, "id",
                "The height of the label's text in points; 0 without a label or for a stale ID."),
        QN_GLUE("qn_ShowDefaultOutline", LuaGlue_ShowDefaultOutline, "id",
                "Shows the window's default outline, a white frame one point wide around a black inside. A "
                "stale ID does nothing."),
        QN_GLUE("qn_HideDefaultOutline", LuaGlue_HideDefaultOutline, "id",
                "Hides the window's default outline. A stale ID does nothing."),
        QN_GLUE("qn_SetGUIColor", LuaGlue_SetGUIColor, "id, r, g, b, opacity",
                "Colours the window and its descendants, channels and opacity 0-255 (unlike the 0.0-1.0 of "
                "diagrams): the texture and animation take both, the text only the opacity, the outline "
                "becomes a plain rectangle of the colour. A stale ID does nothing."),
        QN_GLUE("qn_SetGUITexture", LuaGlue_SetGUITexture, "id, fileName",
                "Shows an image file in the window (hiding the default outline); an image that cannot be "
                "loaded leaves the window as it was. A stale ID does nothing."),
        QN_GLUE("qn_SetGUITextureHSL", LuaGlue_SetGUITextureHSL, "id, textureId",
                "Shows an HSL texture (qn_CreateTextureHSL) in the window; a stale texture ID leaves it as "
                "it was. A stale ID does nothing."),
        QN_GLUE("qn_OnGUITextureAutoResize", LuaGlue_OnGUITextureAutoResize, "id",
                "Scales the window's image once so that it fills the window's current size. A stale ID does "
                "nothing."),
        QN_GLUE("qn_OffGUITextureAutoResize", LuaGlue_OffGUITextureAutoResize, "id",
                "Shows the window's image at its own size again. A stale ID does nothing."),
        QN_GLUE("qn_OnGUIAntiAlias", LuaGlue_OnGUIAntiAlias, "id",
                "Draws the window's image smoothed (linear filtering); the setting belongs to the image, so "
                "everything showing it follows. A stale ID does nothing."),
        QN_GLUE("qn_OffGUIAntiAlias", LuaGlue_OffGUIAntiAlias, "id",
                "Draws the window's image unsmoothed (nearest pixel); the setting belongs to the image, so "
                "everything showing it follows. A stale ID does nothing."),
        QN_GLUE("qn_ShowGUI", LuaGlue_ShowGUI, "id",
                "Shows the window and its subtree. A stale ID does nothing."),
        QN_GLUE("qn_HideGUI", LuaGlue_HideGUI, "id",
                "Hides the window and its subtree, which then take no touches. The root (0) cannot be "
                "hidden: it logs \"Hide Root Window\". A stale ID does nothing."),
        QN_GLUE("qn_IsShowGUI", LuaGlue_IsShowGUI, "id",
                "Whether the window is shown; false for a stale ID."),
        QN_GLUE(
            "qn_LockGUI", LuaGlue_LockGUI, "id",
            "Makes the window and its subtree take no touches (they still show). A stale ID does nothing."),
        QN_GLUE("qn_UnlockGUI", LuaGlue_UnlockGUI, "id",
                "Lets the window take touches again. A stale ID does nothing."),
        QN_GLUE("qn_IsLockGUI", LuaGlue_IsLockGUI, "id",
                "Whether the window is locked; false for a stale ID."),
        QN_GLUE("qn_SetTopGUI", LuaGlue_SetTopGUI, "id",
                "Raises the window above its siblings, for drawing and touches. A stale ID does nothing."),
        QN_GLUE("qn_FlipHorizonGUI", LuaGlue_FlipHorizonGUI, "id, flip",
                "Mirrors the window left to right (true) or back (false). Applied at the next update. A "
                "stale ID does nothing."),
        QN_GLUE("qn_FlipVerticalGUI", LuaGlue_FlipVerticalGUI, "id, flip",
                "Mirrors the window upside down (true) or back (false). Applied at the next update. A stale "
                "ID does nothing."),
        QN_GLUE(
            "qn_AddIgnoreTouchGUI", LuaGlue_AddIgnoreTouchGUI, "id",
            "Lets touches pass through the window itself to what lies below (its children still take them)."),
        QN_GLUE("qn_RemoveIgnoreTouchGUI", LuaGlue_RemoveIgnoreTouchGUI, "id",
                "Makes the window take touches itself again."),
        QN_GLUE("qn_SetGUIValue", LuaGlue_SetGUIValue, "id, value",
                "Stores a whole number of the script's own with the window. A stale ID does nothing."),
        QN_GLUE("qn_GetGUIValue", LuaGlue_GetGUIValue, "id",
                "The number stored with qn_SetGUIValue; 0 for a stale ID."),
    };
    return entries;
}

// The animation functions form a table of their own, in the same form as the window table. A new
// animation function needs an entry here, since its definition alone gives it no script name.
LuaGlueRun LuaGlue_RunGUIAnimations() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetGUIAnimation", LuaGlue_SetGUIAnimation, "id, armature",
                "Gives the window the skeletal animation of \"<armature>.csb\" in the game folder (replacing "
                "any earlier one), placed at the window's centre; it stays invisible until an action is "
                "played. A stale ID does nothing."),
        QN_GLUE(
            "qn_PlayGUIAnimation", LuaGlue_PlayGUIAnimation, "id, action",
            "Plays the named action of the window's animation from its start and shows it; a one-shot action "
            "ends with OnFinishGUIAnimation(id, action) and hides again. A stale ID does nothing."),
        QN_GLUE("qn_PlayGUIAnimationWithStartPosition", LuaGlue_PlayGUIAnimationWithStartPosition,
                "id, action, position",
                "Plays the named action from a point of its length, 0.0 (start) to 1.0 (end), clamped. A "
                "stale ID does nothing."),
        QN_GLUE("qn_StopGUIAnimation", LuaGlue_StopGUIAnimation, "id",
                "Stops the window's animation and hides it (no finish callback). A stale ID does nothing."),
        QN_GLUE("qn_PauseGUIAnimation", LuaGlue_PauseGUIAnimation, "id",
                "Pauses the window's animation where it is. A stale ID does nothing."),
        QN_GLUE("qn_ResumeGUIAnimation", LuaGlue_ResumeGUIAnimation, "id",
                "Resumes the window's paused animation. A stale ID does nothing."),
        QN_GLUE("qn_SetGUIAnimationSpeed", LuaGlue_SetGUIAnimationSpeed, "id, speed",
                "Sets the speed of the window's animation: 1.0 normal, 2.0 twice as fast. A stale ID does "
                "nothing."),
        QN_GLUE("qn_GetGUIAnimationName", LuaGlue_GetGUIAnimationName, "id",
                "The name of the action last played on the window; \"\" for a stale ID or none played."),
        QN_GLUE("qn_GetGUIAnimationDuration", LuaGlue_GetGUIAnimationDuration, "id",
                "The length of the current action in whole milliseconds (at 60 frames a second); 0 for a "
                "stale ID or no animation."),
        QN_GLUE("qn_GetGUIAnimationPlayRate", LuaGlue_GetGUIAnimationPlayRate, "id",
                "How far the current action has played, 0.0 to 1.0; 0 for a stale ID or no animation."),
        QN_GLUE("qn_ChangeGUIAnimationImage", LuaGlue_ChangeGUIAnimationImage, "id, bone, fileName",
                "Shows an image file on the named bone of the window's animation in place of its own image, "
                "following the bone. Nothing when the image, the bone or \"empty.png\" in the game folder is "
                "missing, or for a stale ID."),
        QN_GLUE("qn_ChangeGUIAnimationImageHSL", LuaGlue_ChangeGUIAnimationImageHSL, "id, bone, textureId",
                "Like qn_ChangeGUIAnimationImage with an HSL texture (qn_CreateTextureHSL); a stale texture "
                "or window ID does nothing."),
        QN_GLUE("qn_ChangeGUIAnimationImageTint", LuaGlue_ChangeGUIAnimationImageTint, "id, bone, textureId",
                "Like qn_ChangeGUIAnimationImage with a tint texture (qn_CreateTextureTint); a stale texture "
                "or window ID does nothing."),
    };
    return entries;
}

// Actions animate the picture alone and leave the stored values as they are, in contrast to the
// setters in the window table. The help texts state this for each action, because scripts would
// otherwise expect the getters and touches to follow.
LuaGlueRun LuaGlue_RunGUIActions() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_PlayGUIActionMove", LuaGlue_PlayGUIActionMove, "id, kind, seconds, x, y",
            "Moves the window over the seconds: kind 0 to (x, y), kind 1 by (x, y), design points in its "
            "parent; other kinds do nothing. Only the picture moves: getters and hit-testing keep the stored "
            "position, and the next change of the window's position, size, scale or rotation puts it back."),
        QN_GLUE(
            "qn_PlayGUIActionScale", LuaGlue_PlayGUIActionScale, "id, kind, seconds, scale",
            "Scales the window on both axes over the seconds: kind 0 to scale, kind 1 by the factor scale; "
            "other kinds do nothing. Only the picture changes: getters and hit-testing keep the stored "
            "scale, and the next change of the window's position, size, scale or rotation puts it back."),
        QN_GLUE("qn_PlayGUIActionSequenceScale", LuaGlue_PlayGUIActionSequenceScale,
                "id, scale0, seconds1, scale1, seconds2, scale2",
                "One sequence on the window's picture: jump to scale0, then scale to scale1 over seconds1, "
                "then to scale2 over seconds2 (a pop). As with the other GUI actions, the stored scale does "
                "not change."),
    };
    return entries;
}

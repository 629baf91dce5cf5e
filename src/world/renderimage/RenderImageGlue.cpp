// Script functions of the render-image family. No coordinate conversion:
// the script works in the object layer's coordinates.
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/renderimage/RenderImageManager.h"

namespace {
using Images = LuaGlueById<QNRENDERIMAGEMANAGER::GetRenderImage>;
}  // namespace

// Returns 0 on failure, which is also an ID that finds nothing, so a script that passes it on to
// the setters without checking changes nothing.
unsigned int LuaGlue_AddRenderImage(const char* file) {
    return QNRENDERIMAGEMANAGER::AddRenderImage(file);
}
// The manager detaches the sprite before it drops the record, so the image leaves the layer along
// with its ID.
void LuaGlue_RemoveRenderImage(unsigned int id) {
    QNRENDERIMAGEMANAGER::RemoveRenderImage(id);
}
// IDs that scripts still hold become stale here; images added later get new numbers, so an old ID
// cannot come to mean one of them.
void LuaGlue_RemoveAllRenderImage() {
    QNRENDERIMAGEMANAGER::RemoveAllRenderImage();
}
// Images::With looks up the ID and runs the lambda on the image found; a stale ID leaves it unrun.
// The lambda captures the arguments by reference, so it must run before this function returns and
// must not be stored. The other setters follow the same pattern.
void LuaGlue_SetRenderImagePosition(unsigned int id, float x, float y) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetPosition(x, y); });
}
// The angle is absolute, not added to the current one: two calls with 90 leave the image at 90,
// not 180. To turn it step by step, a script reads the angle and adds to it.
void LuaGlue_SetRenderImageRotation(unsigned int id, float degrees) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetRotation(degrees); });
}
// Overwrites both axes: after a horizontal scale of 2, a call with 0.5 leaves 0.5 on each axis,
// not 1 and 0.5. Set the common scale first and the single axes after it.
void LuaGlue_SetRenderImageScale(unsigned int id, float scale) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetScale(scale); });
}
// Leaves the vertical scale as it was, so the image is stretched unless both axes get the same
// value.
void LuaGlue_SetRenderImageScaleX(unsigned int id, float scale) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetScaleX(scale); });
}
void LuaGlue_SetRenderImageScaleY(unsigned int id, float scale) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetScaleY(scale); });
}
// The channels are already bytes and go to the sprite unscaled. There is no alpha here; opacity
// has its own function.
void LuaGlue_SetRenderImageColor(unsigned int id, unsigned char red, unsigned char green,
                                 unsigned char blue) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetColor(red, green, blue); });
}
// Separate from Show and Hide: an image at opacity 0 is still set visible, and showing a hidden
// one does not change its opacity.
void LuaGlue_SetRenderImageOpacity(unsigned int id, unsigned char opacity) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetOpacity(opacity); });
}
// Images::Read returns its second argument when the ID finds nothing. That fallback equals what
// the image itself gives without a sprite, so a script cannot tell the two cases apart, nor either
// from a real 0.
float LuaGlue_GetRenderImagePositionX(unsigned int id) {
    return Images::Read(id, 0.0f, [](const qn_CRenderImage& i) { return i.GetPositionX(); });
}
// Position is set by one call but read by two, each with its own lookup.
float LuaGlue_GetRenderImagePositionY(unsigned int id) {
    return Images::Read(id, 0.0f, [](const qn_CRenderImage& i) { return i.GetPositionY(); });
}
// The 0.0f also fixes the fallback as a float, matching the getter's type.
float LuaGlue_GetRenderImageRotation(unsigned int id) {
    return Images::Read(id, 0.0f, [](const qn_CRenderImage& i) { return i.GetRotation(); });
}
// The fallback is 1, not 0, so that a script which multiplies by the scale of a removed image
// leaves its number unchanged. Keep it equal to the default in qn_CRenderImage::GetScaleX.
float LuaGlue_GetRenderImageScaleX(unsigned int id) {
    return Images::Read(id, 1.0f, [](const qn_CRenderImage& i) { return i.GetScaleX(); });
}
// After a call that set both axes this equals the horizontal scale; there is no getter for a
// common scale, as the axes can differ.
float LuaGlue_GetRenderImageScaleY(unsigned int id) {
    return Images::Read(id, 1.0f, [](const qn_CRenderImage& i) { return i.GetScaleY(); });
}
// The order is signed, so a negative value puts an image below those left at the starting 0.
void LuaGlue_SetRenderImageZOrder(unsigned int id, int order) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetZOrder(order); });
}
// A result of 0 is also the order of a newly added image, so it does not show that the ID is
// stale.
int LuaGlue_GetRenderImageZOrder(unsigned int id) {
    return Images::Read(id, 0, [](const qn_CRenderImage& i) { return i.GetZOrder(); });
}
// Only the visible flag changes, so calling it on an image already shown has no effect. It cannot
// bring back a removed image.
void LuaGlue_ShowRenderImage(unsigned int id) {
    Images::With(id, [](qn_CRenderImage& i) { i.Show(); });
}
// The image stays registered and in its layer while hidden, so setters and getters go on working;
// a script can move it unseen and then show it. Hiding does not free it, removal does.
void LuaGlue_HideRenderImage(unsigned int id) {
    Images::With(id, [](qn_CRenderImage& i) { i.Hide(); });
}

// Lists the family's script names with their functions, argument names and help texts. The
// argument names are plain text, so a changed signature needs its string changed by hand. The
// table is static and therefore outlives the call that returns it.
LuaGlueRun LuaGlue_RunRenderImages() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddRenderImage", LuaGlue_AddRenderImage, "fileName",
                "Shows a whole image file in the current scene's object layer, centred at (0, 0), z-order 0, "
                "and returns its ID (IDs never reused). 0, with \"initWithImageFile Failed.. [name]\" "
                "logged, when the image cannot be loaded; the failed add uses an ID up. It stays (in its "
                "scene) until removed, also across restarts."),
        QN_GLUE("qn_RemoveRenderImage", LuaGlue_RemoveRenderImage, "id",
                "Removes the render image. A stale ID does nothing."),
        QN_GLUE("qn_RemoveAllRenderImage", LuaGlue_RemoveAllRenderImage, "",
                "Removes every render image; IDs go on counting from where they were."),
        QN_GLUE("qn_SetRenderImagePosition", LuaGlue_SetRenderImagePosition, "id, x, y",
                "Places the image's centre at (x, y), in design points of the object layer (no conversion). "
                "A stale ID does nothing."),
        QN_GLUE("qn_SetRenderImageRotation", LuaGlue_SetRenderImageRotation, "id, degrees",
                "Turns the image to the given angle in degrees, clockwise. A stale ID does nothing."),
        QN_GLUE("qn_SetRenderImageScale", LuaGlue_SetRenderImageScale, "id, scale",
                "Sets both scales (1.0 the image's size; negative mirrors). A stale ID does nothing."),
        QN_GLUE(
            "qn_SetRenderImageScaleX", LuaGlue_SetRenderImageScaleX, "id, scale",
            "Sets the horizontal scale (1.0 the image's size; negative mirrors). A stale ID does nothing."),
        QN_GLUE("qn_SetRenderImageScaleY", LuaGlue_SetRenderImageScaleY, "id, scale",
                "Sets the vertical scale (1.0 the image's size; negative mirrors). A stale ID does nothing."),
        QN_GLUE("qn_SetRenderImageColor", LuaGlue_SetRenderImageColor, "id, r, g, b",
                "Tints the image: each channel 0-255 multiplies the pixels' (255, 255, 255 shows them as "
                "they are). A stale ID does nothing."),
        QN_GLUE("qn_SetRenderImageOpacity", LuaGlue_SetRenderImageOpacity, "id, opacity",
                "Sets the opacity, 0 (transparent) to 255 (opaque). A stale ID does nothing."),
        QN_GLUE("qn_GetRenderImagePositionX", LuaGlue_GetRenderImagePositionX, "id",
                "x of the image's centre; 0 for a stale ID."),
        QN_GLUE("qn_GetRenderImagePositionY", LuaGlue_GetRenderImagePositionY, "id",
                "y of the image's centre; 0 for a stale ID."),
        QN_GLUE("qn_GetRenderImageRotation", LuaGlue_GetRenderImageRotation, "id",
                "The rotation in degrees, clockwise; 0 for a stale ID."),
        QN_GLUE("qn_GetRenderImageScaleX", LuaGlue_GetRenderImageScaleX, "id",
                "The horizontal scale; 1.0 for a stale ID."),
        QN_GLUE("qn_GetRenderImageScaleY", LuaGlue_GetRenderImageScaleY, "id",
                "The vertical scale; 1.0 for a stale ID."),
        QN_GLUE("qn_SetRenderImageZOrder", LuaGlue_SetRenderImageZOrder, "id, zOrder",
                "Sets the z-order in the object layer: higher is drawn above, equal ones in the order they "
                "were added. A stale ID does nothing."),
        QN_GLUE("qn_GetRenderImageZOrder", LuaGlue_GetRenderImageZOrder, "id",
                "The z-order; 0 for a stale ID."),
        QN_GLUE("qn_ShowRenderImage", LuaGlue_ShowRenderImage, "id",
                "Shows the image again. A stale ID does nothing."),
        QN_GLUE("qn_HideRenderImage", LuaGlue_HideRenderImage, "id",
                "Hides the image; it keeps its place and settings. A stale ID does nothing."),
    };
    return entries;
}

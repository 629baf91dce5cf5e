// Script functions of image numbers. The GUI ID names the window that shows
// the number; an ID that names no window does nothing and gives 0, and so
// does a window without an image number, except qn_RegisterImageNumber,
// which makes one.
#include "gui/manager/GUIManager.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"

namespace {
using Windows = LuaGlueById<QNGUIMANAGER::GetGUI>;
}  // namespace

// Registration stores a name, and the texture is looked up when a number is set. Replacing the
// image for 7 while 77 is shown leaves both sprites alone until the next qn_SetImageNumber. The
// digit is not checked here; qn_CImageNumber::SetNumberSprite ignores values above 9.
void LuaGlue_RegisterImageNumber(unsigned int id, unsigned int digit, const char* textureName) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.RegisterImageNumber(digit, textureName); });
}
// Rebuilds the digit sprites and measures the number again, so digit images and spacing should be
// set before this call for them to count in it.
void LuaGlue_SetImageNumber(unsigned int id, unsigned int number) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumber(number); });
}
// Both coordinates are set within one lookup, so a stale ID changes neither.
void LuaGlue_SetImageNumberPosition(unsigned int id, float x, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetImageNumberPositionX(x);
        w.SetImageNumberPositionY(y);
    });
}
// Leaves y as it is. What x means depends on the alignment: the start, centre or end of the
// measured number.
void LuaGlue_SetImageNumberPositionX(unsigned int id, float x) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberPositionX(x); });
}
// For digits 20 high at scale 1, y = 50 makes them span 40 to 60.
void LuaGlue_SetImageNumberPositionY(unsigned int id, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberPositionY(y); });
}
// The number grows away from the point its alignment fixes. One that is 20 wide and centred at 100
// spans 90 to 110 at scale 1 and 80 to 120 at scale 2.
void LuaGlue_SetImageNumberScale(unsigned int id, float scale) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetImageNumberScaleX(scale);
        w.SetImageNumberScaleY(scale);
    });
}
// The spacing is multiplied by this scale as well, so the digits keep their proportions to the
// gaps.
void LuaGlue_SetImageNumberScaleX(unsigned int id, float scale) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberScaleX(scale); });
}
// Widths and spacing use the horizontal scale alone, so this changes neither the length of the row
// nor where it starts.
void LuaGlue_SetImageNumberScaleY(unsigned int id, float scale) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberScaleY(scale); });
}
// Shown digits move apart at the next update, but the measured width keeps the old spacing until a
// number is set again, and centred and end-aligned numbers are placed by that width. Two digits 10
// wide, measured at 20 without spacing, still count as 20 after the spacing becomes 4, though they
// now span 24.
void LuaGlue_SetImageNumberSpace(unsigned int id, float space) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberSpace(space); });
}
void LuaGlue_SetImageNumberHorizonAlign(unsigned int id, int align) {
    // Stands outside the lookup, so the code is checked even when the ID names no window. An
    // unlisted code is still handed on: 3 reaches the default case of RefreshImageNumber, which
    // leaves x at 0.
    LuaGlue_CheckCode(align, 0, 2,
                      "no alignment (0 start, 1 centre, 2 end), the first digit is centred at 0");
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberHorizonAlign(align); });
}
// The result is cut toward zero after scaling: a measured width of 21 at scale 1.5 is 31.5 and
// gives 31. A number whose digits were all left out gives 0 too, so 0 does not prove that the ID
// is stale.
int LuaGlue_GetImageNumberWidth(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetImageNumberWidth(); });
}
// The tallest digit decides: images 18, 20 and 19 high at a vertical scale of 0.5 give 10.
int LuaGlue_GetImageNumberHeight(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetImageNumberHeight(); });
}

LuaGlueRun LuaGlue_RunImageNumbers() {
    // Static, so the entries outlive this call and can still be read through the returned run.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_RegisterImageNumber", LuaGlue_RegisterImageNumber, "id, digit, fileName",
                "Gives the window an image number (on first use, hiding its default outline) and sets the "
                "image file drawn for the digit 0-9; other digits are ignored. Takes effect at the next "
                "qn_SetImageNumber. A stale ID does nothing."),
        QN_GLUE("qn_SetImageNumber", LuaGlue_SetImageNumber, "id, number",
                "Shows the number (0 or more) with one image per digit, most significant first. A digit "
                "whose image is not registered or cannot be loaded is left out, and each time logs "
                "\"initWithImageFile Failed.. [name]\" (empty brackets for an unregistered digit). A stale "
                "ID or a window without an image number does nothing."),
        QN_GLUE("qn_SetImageNumberPosition", LuaGlue_SetImageNumberPosition, "id, x, y",
                "Places the number relative to the window's lower-left corner: digits centred vertically on "
                "y, x as the alignment says. A stale ID or a window without an image number does nothing."),
        QN_GLUE("qn_SetImageNumberPositionX", LuaGlue_SetImageNumberPositionX, "id, x",
                "Sets x of the number relative to the window's lower-left corner. A stale ID or a window "
                "without an image number does nothing."),
        QN_GLUE("qn_SetImageNumberPositionY", LuaGlue_SetImageNumberPositionY, "id, y",
                "Sets y of the number (the digits' vertical centre) relative to the window's lower-left "
                "corner. A stale ID or a window without an image number does nothing."),
        QN_GLUE("qn_SetImageNumberScale", LuaGlue_SetImageNumberScale, "id, scale",
                "Scales the digits in both directions (1.0 their images' size). A stale ID or a window "
                "without an image number does nothing."),
        QN_GLUE(
            "qn_SetImageNumberScaleX", LuaGlue_SetImageNumberScaleX, "id, scale",
            "Scales the digits horizontally. A stale ID or a window without an image number does nothing."),
        QN_GLUE("qn_SetImageNumberScaleY", LuaGlue_SetImageNumberScaleY, "id, scale",
                "Scales the digits vertically. A stale ID or a window without an image number does nothing."),
        QN_GLUE("qn_SetImageNumberSpace", LuaGlue_SetImageNumberSpace, "id, space",
                "Sets the extra space between digits in points (scaled with them; negative overlaps). A "
                "stale ID or a window without an image number does nothing."),
        QN_GLUE("qn_SetImageNumberHorizonAlign", LuaGlue_SetImageNumberHorizonAlign, "id, align",
                "Places the number at its x: 0 starts it there, 1 centres it there (the default), 2 ends it "
                "there; any other code puts the first digit's centre at 0. A stale ID or a window without an "
                "image number does nothing."),
        QN_GLUE("qn_GetImageNumberWidth", LuaGlue_GetImageNumberWidth, "id",
                "The width in whole points of the number last set, times the horizontal scale; 0 for a stale "
                "ID or a window without an image number."),
        QN_GLUE("qn_GetImageNumberHeight", LuaGlue_GetImageNumberHeight, "id",
                "The height in whole points of the number last set, times the vertical scale; 0 for a stale "
                "ID or a window without an image number."),
    };
    return entries;
}

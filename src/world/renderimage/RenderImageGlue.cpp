// Script functions of the render-image family. No coordinate conversion:
// the script works in the object layer's coordinates.
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/renderimage/RenderImageManager.h"

namespace {
using Images = LuaGlueById<QNRENDERIMAGEMANAGER::GetRenderImage>;
}  // namespace

unsigned int LuaGlue_AddRenderImage(const char* file) {
    return QNRENDERIMAGEMANAGER::AddRenderImage(file);
}
void LuaGlue_RemoveRenderImage(unsigned int id) {
    QNRENDERIMAGEMANAGER::RemoveRenderImage(id);
}
void LuaGlue_RemoveAllRenderImage() {
    QNRENDERIMAGEMANAGER::RemoveAllRenderImage();
}
void LuaGlue_SetRenderImagePosition(unsigned int id, float x, float y) {
    Images::With(id, [&](qn_CRenderImage& i) {
        i.SetPositionX(x);
        i.SetPositionY(y);
    });
}
void LuaGlue_SetRenderImageRotation(unsigned int id, float degrees) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetRotation(degrees); });
}
void LuaGlue_SetRenderImageScale(unsigned int id, float scale) {
    Images::With(id, [&](qn_CRenderImage& i) {
        i.SetScaleX(scale);
        i.SetScaleY(scale);
    });
}
void LuaGlue_SetRenderImageScaleX(unsigned int id, float scale) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetScaleX(scale); });
}
void LuaGlue_SetRenderImageScaleY(unsigned int id, float scale) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetScaleY(scale); });
}
void LuaGlue_SetRenderImageColor(unsigned int id, unsigned char red, unsigned char green,
                                 unsigned char blue) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetColor(red, green, blue); });
}
void LuaGlue_SetRenderImageOpacity(unsigned int id, unsigned char opacity) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetOpacity(opacity); });
}
float LuaGlue_GetRenderImagePositionX(unsigned int id) {
    return Images::Read(id, 0.0f, [](const qn_CRenderImage& i) { return i.GetPositionX(); });
}
float LuaGlue_GetRenderImagePositionY(unsigned int id) {
    return Images::Read(id, 0.0f, [](const qn_CRenderImage& i) { return i.GetPositionY(); });
}
float LuaGlue_GetRenderImageRotation(unsigned int id) {
    return Images::Read(id, 0.0f, [](const qn_CRenderImage& i) { return i.GetRotation(); });
}
float LuaGlue_GetRenderImageScaleX(unsigned int id) {
    return Images::Read(id, 1.0f, [](const qn_CRenderImage& i) { return i.GetScaleX(); });
}
float LuaGlue_GetRenderImageScaleY(unsigned int id) {
    return Images::Read(id, 1.0f, [](const qn_CRenderImage& i) { return i.GetScaleY(); });
}
void LuaGlue_SetRenderImageZOrder(unsigned int id, int order) {
    Images::With(id, [&](qn_CRenderImage& i) { i.SetZOrder(order); });
}
int LuaGlue_GetRenderImageZOrder(unsigned int id) {
    return Images::Read(id, 0, [](const qn_CRenderImage& i) { return i.GetZOrder(); });
}
void LuaGlue_ShowRenderImage(unsigned int id) {
    Images::With(id, [](qn_CRenderImage& i) { i.Show(); });
}
void LuaGlue_HideRenderImage(unsigned int id) {
    Images::With(id, [](qn_CRenderImage& i) { i.Hide(); });
}

LuaGlueRun LuaGlue_RunRenderImages() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddRenderImage", LuaGlue_AddRenderImage),
        QN_GLUE("qn_RemoveRenderImage", LuaGlue_RemoveRenderImage),
        QN_GLUE("qn_RemoveAllRenderImage", LuaGlue_RemoveAllRenderImage),
        QN_GLUE("qn_SetRenderImagePosition", LuaGlue_SetRenderImagePosition),
        QN_GLUE("qn_SetRenderImageRotation", LuaGlue_SetRenderImageRotation),
        QN_GLUE("qn_SetRenderImageScale", LuaGlue_SetRenderImageScale),
        QN_GLUE("qn_SetRenderImageScaleX", LuaGlue_SetRenderImageScaleX),
        QN_GLUE("qn_SetRenderImageScaleY", LuaGlue_SetRenderImageScaleY),
        QN_GLUE("qn_SetRenderImageColor", LuaGlue_SetRenderImageColor),
        QN_GLUE("qn_SetRenderImageOpacity", LuaGlue_SetRenderImageOpacity),
        QN_GLUE("qn_GetRenderImagePositionX", LuaGlue_GetRenderImagePositionX),
        QN_GLUE("qn_GetRenderImagePositionY", LuaGlue_GetRenderImagePositionY),
        QN_GLUE("qn_GetRenderImageRotation", LuaGlue_GetRenderImageRotation),
        QN_GLUE("qn_GetRenderImageScaleX", LuaGlue_GetRenderImageScaleX),
        QN_GLUE("qn_GetRenderImageScaleY", LuaGlue_GetRenderImageScaleY),
        QN_GLUE("qn_SetRenderImageZOrder", LuaGlue_SetRenderImageZOrder),
        QN_GLUE("qn_GetRenderImageZOrder", LuaGlue_GetRenderImageZOrder),
        QN_GLUE("qn_ShowRenderImage", LuaGlue_ShowRenderImage),
        QN_GLUE("qn_HideRenderImage", LuaGlue_HideRenderImage),
    };
    return entries;
}

// QNRENDERIMAGEMANAGER: owns every render image by ID.
//
// IDs come from g_lastImageID, incremented before use (the first is 1) and
// never reset: an add takes its ID before it loads the image, so a failed
// add uses one up, and neither a removal nor RemoveAllRenderImage gives IDs
// back. Render images live until they are removed; an engine restart or a
// scene change leaves them registered. A stale ID (never handed out,
// removed, or 0) finds nothing: setters do nothing, getters give 0 (1.0 for
// the scales). Main thread only.
#pragma once

#include <cstdint>

#include "core/base/IdTable.h"
#include "world/renderimage/RenderImage.h"

namespace QNRENDERIMAGEMANAGER {

extern uint32_t g_lastImageID;
extern QNID::IdTable<qn_CRenderImage, QNID::NeverReset> g_imageMap;

uint32_t GetEmptyRenderImageID();
// How many render images there are.
unsigned int GetAliveRenderImageCount();
// 0 when the image cannot be loaded (its ID is used up all the same).
uint32_t AddRenderImage(const char* fileName);
void RemoveRenderImage(uint32_t id);
void RemoveAllRenderImage();
qn_CRenderImage* GetRenderImage(uint32_t id);

}  // namespace QNRENDERIMAGEMANAGER

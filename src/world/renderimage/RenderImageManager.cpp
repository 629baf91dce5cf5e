/*
 * Creates render images, keeps them in one table by ID and takes their sprites down on removal.
 * Only images whose Create succeeded enter the table, so a lookup yields either a finished image
 * or null.
 */
#include "world/renderimage/RenderImageManager.h"

#include <memory>

namespace QNRENDERIMAGEMANAGER {

uint32_t g_lastImageID = 0;
QNID::IdTable<qn_CRenderImage, QNID::NeverReset> g_imageMap(g_lastImageID);

uint32_t GetEmptyRenderImageID() {
    return g_imageMap.NextId();
}

uint32_t AddRenderImage(const char* fileName) {
    const uint32_t id = GetEmptyRenderImageID();
    auto image = std::make_unique<qn_CRenderImage>();
    // Leaving here frees the new object through the unique_ptr; nothing was inserted.
    if (!image->Create(fileName)) return 0;
    g_imageMap.Insert(id, std::move(image));
    return id;
}

void RemoveRenderImage(uint32_t id) {
    qn_CRenderImage* image = g_imageMap.Find(id);
    if (!image) return;
    // Destroy comes before Erase, because erasing alone would leave the sprite in the layer.
    image->Destroy();
    g_imageMap.Erase(id);
}

void RemoveAllRenderImage() {
    g_imageMap.ForEach([](uint32_t, qn_CRenderImage& image) { image.Destroy(); });
    g_imageMap.Clear();  // the counter keeps its value
}

qn_CRenderImage* GetRenderImage(uint32_t id) {
    return g_imageMap.Find(id);
}

unsigned int GetAliveRenderImageCount() {
    return static_cast<unsigned int>(g_imageMap.Size());
}

}  // namespace QNRENDERIMAGEMANAGER

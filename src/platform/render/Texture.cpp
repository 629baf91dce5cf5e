/*
 * Ties renderer copies to the life of a texture: creation refuses invalid images before
 * allocating, and destruction passes both kinds of copy to the renderer with their owner's serial.
 */
#include "platform/render/Texture.h"

#include "platform/render/Renderer.h"

namespace platform {

RefPtr<Texture> Texture::create(const Image& image) {
    if (!image.valid()) return nullptr;
    return RefPtr<Texture>(new Texture(image));
}

RefPtr<Texture> Texture::create(Image&& image) {
    if (!image.valid()) return nullptr;
    return RefPtr<Texture>(new Texture(std::move(image)));
}

Texture::~Texture() {
    Renderer::releaseGpuCopy(gpuOwner_, gpu_);
    Renderer::releaseGlCopy(gpuOwner_, glTexture_, glFramebuffer_);
}

}  // namespace platform

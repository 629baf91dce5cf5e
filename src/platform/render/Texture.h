// A texture: decoded pixels that drawables show. The pixels stay in memory;
// the renderer makes its GPU copy on the first draw that needs it, once per
// renderer, and the copy goes when the texture does (or its renderer). The
// headless renderer draws quads from a 32-bit copy of the pixels instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/render/Image.h"

struct SDL_Texture;

namespace platform {

class Renderer;

class Texture : public Ref {
  public:
    enum class Filter { Linear, Nearest };

    // Null for an empty image or one whose bytes do not match its size.
    static RefPtr<Texture> create(const Image& image);
    static RefPtr<Texture> create(Image&& image);
    ~Texture() override;

    int pixelsWide() const { return image_.width; }
    int pixelsHigh() const { return image_.height; }
    // In points, which are pixels here.
    Size contentSize() const {
        return Size(static_cast<float>(image_.width), static_cast<float>(image_.height));
    }
    PixelFormat pixelFormat() const { return image_.format; }
    bool hasAlpha() const { return image_.format == PixelFormat::RGBA8888; }
    const Image& image() const { return image_; }
    // Memory the pixels take.
    size_t byteSize() const { return image_.data.size(); }

    // How the texture is sampled when scaled; Linear unless set.
    void setFilter(Filter f) { filter_ = f; }
    Filter filter() const { return filter_; }

  private:
    explicit Texture(Image image) : image_(std::move(image)) {}
    friend class Renderer;

    Image image_;
    Filter filter_ = Filter::Linear;
    // The GPU copy, made by the renderer with serial `gpuOwner_` (0: none).
    SDL_Texture* gpu_ = nullptr;
    // Or, drawn by our own GL, its texture (and a render target's
    // framebuffer).
    unsigned glTexture_ = 0, glFramebuffer_ = 0;
    uint64_t gpuOwner_ = 0;
    Filter gpuFilter_ = Filter::Linear;
    // The pixels in the memory format, for the renderer's own drawing;
    // made on its first use.
    std::vector<uint32_t> memoryPixels_;
    // There was not memory enough for that copy: the texture draws nothing
    // in memory.
    bool memoryFailed_ = false;
    // A render target's picture (see RenderTarget): no pixels of its own in
    // image_, only its size. In memory its picture is memoryPixels_, changed
    // at every drawing (version_ counts them, gpuVersion_ is the one the SDL
    // copy holds); on the GPU it is the target texture itself.
    bool target_ = false;
    uint64_t version_ = 0;
    uint64_t gpuVersion_ = 0;
};

}  // namespace platform

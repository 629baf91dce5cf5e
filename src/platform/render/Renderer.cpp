#include "platform/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {
uint64_t g_nextSerial = 1;
std::vector<uint64_t> g_liveRenderers;
}  // namespace

void Renderer::adopt(SDL_Renderer* r) {
    renderer_ = r;
    if (!r) return;
    serial_ = g_nextSerial++;
    g_liveRenderers.push_back(serial_);
}

void Renderer::releaseGpuCopy(uint64_t owner, SDL_Texture* copy) {
    if (!copy) return;
    if (std::find(g_liveRenderers.begin(), g_liveRenderers.end(), owner) != g_liveRenderers.end())
        SDL_DestroyTexture(copy);
}

SDL_Texture* Renderer::gpuTexture(Texture* t) {
    if (!t) return nullptr;
    if (t->gpuOwner_ != serial_) {
        releaseGpuCopy(t->gpuOwner_, t->gpu_);
        t->gpu_ = nullptr;
        t->gpuOwner_ = serial_;
        const Image& img = t->image_;
        const bool alpha = img.format == PixelFormat::RGBA8888;
        SDL_Texture* g =
            SDL_CreateTexture(renderer_, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                              SDL_TEXTUREACCESS_STATIC, img.width, img.height);
        if (!g) {
            log("renderer: cannot make a %dx%d texture: %s", img.width, img.height, SDL_GetError());
            return nullptr;
        }
        std::vector<Uint32> px(static_cast<size_t>(img.width) * img.height);
        const uint8_t* s = img.data.data();
        const int step = img.bytesPerPixel();
        for (auto& p : px) {
            p = (alpha ? Uint32(s[3]) << 24 : 0xFF000000u) | Uint32(s[0]) << 16 | Uint32(s[1]) << 8 | s[2];
            s += step;
        }
        SDL_UpdateTexture(g, nullptr, px.data(), img.width * 4);
        t->gpu_ = g;
        t->gpuFilter_ = Texture::Filter::Linear;
        SDL_SetTextureScaleMode(g, SDL_ScaleModeLinear);
    }
    if (t->gpu_ && t->gpuFilter_ != t->filter_) {
        SDL_SetTextureScaleMode(
            t->gpu_, t->filter_ == Texture::Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        t->gpuFilter_ = t->filter_;
    }
    return t->gpu_;
}

Renderer::~Renderer() {
    g_liveRenderers.erase(std::remove(g_liveRenderers.begin(), g_liveRenderers.end(), serial_),
                          g_liveRenderers.end());
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Renderer::initHeadless(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        log("renderer: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
        return false;
    }
    adopt(SDL_CreateSoftwareRenderer(surface_));
    if (!renderer_) {
        log("renderer: no software renderer: %s", SDL_GetError());
        return false;
    }
    computeFit();
    return true;
}

bool Renderer::initWindow(const std::string& title, int width, int height) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("renderer: cannot open a window: %s", SDL_GetError());
        return false;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    adopt(r);
    if (!renderer_) {
        log("renderer: no renderer for the window: %s", SDL_GetError());
        return false;
    }
    computeFit();
    return true;
}

Size Renderer::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::computeFit() {
    Size out = outputSize();
    if (design_.width <= 0 || design_.height <= 0 || out.width <= 0 || out.height <= 0) {
        scale_ = 1;
        offset_ = {};
        return;
    }
    scale_ = std::min(out.width / design_.width, out.height / design_.height);
    offset_ = {(out.width - design_.width * scale_) / 2, (out.height - design_.height * scale_) / 2};
}

void Renderer::beginFrame() {
    computeFit();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Renderer::flushScreenshots() {
    for (auto& path : pendingShots_) savePNG(path);
    pendingShots_.clear();
}

void Renderer::endFrame() {
    flush();
    flushScreenshots();
    if (window_) SDL_RenderPresent(renderer_);
}

void Renderer::drawTriangles(Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    if (texture != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    const int base = static_cast<int>(batchVertices_.size());
    const float top = design_.height;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex sv;
        sv.position.x = offset_.x + v.pos.x * scale_;
        sv.position.y = offset_.y + (top - v.pos.y) * scale_;  // design y grows upward
        sv.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        sv.tex_coord.x = v.uv.x;
        sv.tex_coord.y = v.uv.y;
        batchVertices_.push_back(sv);
    }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void Renderer::drawColorQuad(const Affine& t, const Rect& r, const Color4B& color) {
    if (color.a == 0) return;
    float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    Vertex v[4] = {{t.apply({x0, y0}), color, {0, 0}},
                   {t.apply({x1, y0}), color, {1, 0}},
                   {t.apply({x1, y1}), color, {1, 1}},
                   {t.apply({x0, y1}), color, {0, 1}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(nullptr, BlendMode::Normal, v, 4, idx, 6);
}

void Renderer::flush() {
    if (batchIndices_.empty()) return;
    SDL_BlendMode mode = batchBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD
                         : batchBlend_ == BlendMode::None   ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
    SDL_Texture* tex = gpuTexture(batchTexture_);
    if (tex)
        SDL_SetTextureBlendMode(tex, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, tex, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

Vec2 Renderer::windowToDesign(Vec2 p) const {
    // Window points may differ from output pixels on high-density screens.
    float ratio = 1;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        Size out = outputSize();
        if (ww > 0) ratio = out.width / static_cast<float>(ww);
    }
    float px = p.x * ratio, py = p.y * ratio;
    float s = scale_ > 0 ? scale_ : 1;
    return {(px - offset_.x) / s, design_.height - (py - offset_.y) / s};
}

bool Renderer::savePNG(const std::string& path) {
    flush();
    Size out = outputSize();
    int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque; drop whatever alpha the blending left behind.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        Uint32* px = static_cast<Uint32*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) log("screenshot: cannot write %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform

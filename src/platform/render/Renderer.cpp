/*
 * Collects triangles and quads into one batch of vertices in output pixels and draws it when the
 * texture or blend mode changes, or before something needs the finished pixels. A batch goes one
 * of three ways: to our own GL, to an SDL renderer, or to a surface in memory, where the software
 * rasteriser gets the first try and SDL takes what it declines. A frame runs from beginFrame
 * through the draw calls to endFrame, with beginTarget and endTarget optionally between them to
 * redirect drawing into a texture. Textures carry the serial of the renderer that made their copy,
 * so a copy from another renderer is noticed and replaced, or left alone once its owner is gone.
 */
#include "platform/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/base/Log.h"
#include "platform/render/GlBatcher.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {
// Shared by adopt and startGl, so SDL and GL renderers never have the same number. A renderer that
// was dropped has serial 0, which is never given out. Numbers are not reused, so a texture copy
// left from an old renderer cannot pass for one of a newer renderer.
uint64_t g_nextSerial = 1;

// How far beyond the output a vertex handed to SDL may lie. SDL's own
// triangle drawing works in integers: a coordinate near or beyond the int
// range (a window moved to -2^31, say) wraps and its spans are written far
// outside the surface. Within this band every triangle SDL gets stays a few
// thousand pixels across.
constexpr float kGuardBand = 2048;

// The vertex at fraction t of the way from a to b, with position, texture coordinate and colour
// all mixed by the same t, so a cut edge keeps its look up to the cut.
Vertex lerpVertex(const Vertex& a, const Vertex& b, float t) {
    // The subtraction happens in int, so a falling channel works too: p 200, q 100, t 0.25 gives
    // 200 - 25 = 175.
    auto mix = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
    Vertex v;
    v.pos = {a.pos.x + (b.pos.x - a.pos.x) * t, a.pos.y + (b.pos.y - a.pos.y) * t};
    v.uv = {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t};
    v.color = Color4B(mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a));
    return v;
}

// Cuts a convex polygon to one side of an axis-aligned line: the points
// whose coordinate `axis` (0: x, 1: y) times `sign` is at most `limit`.
void clipPolygon(std::vector<Vertex>& poly, std::vector<Vertex>& out, int axis, float sign, float limit) {
    out.clear();
    // Negative inside, positive outside. The lower bounds use sign -1: with limit 2048, x = -3000
    // gives 3000 - 2048 = 952, outside, and x = 0 gives -2048, inside.
    auto dist = [&](const Vertex& v) { return (axis == 0 ? v.pos.x : v.pos.y) * sign - limit; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % poly.size()];
        const float da = dist(a), db = dist(b);
        // A corner exactly on the line counts as inside and is kept here. The strict comparisons
        // below then add no crossing point for it, so it does not appear twice.
        if (da <= 0) out.push_back(a);
        // The two distances have opposite signs, so the divisor is not zero: da -10 and db 30 give
        // t = -10 / -40 = 0.25.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(lerpVertex(a, b, da / (da - db)));
    }
    // The result ends up in `poly`, ready for the next cut, and both vectors keep their memory for
    // reuse.
    poly.swap(out);
}
// Serials of the SDL renderers that still exist. Destroying an SDL renderer destroys its textures
// as well, so a texture's copy may be destroyed by hand only while its owner is listed here.
std::vector<uint64_t> g_liveRenderers;
// Renderers drawing with our own GL, by serial.
std::vector<std::pair<uint64_t, GlBatcher*>> g_liveGl;

// Null once that renderer is gone, or when the serial belongs to an SDL renderer.
GlBatcher* liveGl(uint64_t serial) {
    for (auto& [s, gl] : g_liveGl)
        if (s == serial) return gl;
    return nullptr;
}
}  // namespace

// Texture and framebuffer numbers mean something only to the GL that made them. When the owner is
// no longer live they are simply forgotten: deleting them through another renderer could hit an
// unrelated object with the same number.
void Renderer::releaseGlCopy(uint64_t owner, unsigned texture, unsigned framebuffer) {
    if (!texture && !framebuffer) return;
    if (GlBatcher* gl = liveGl(owner)) {
        gl->deleteFramebuffer(framebuffer);
        gl->deleteTexture(texture);
    }
}

// The surface is tested first because a renderer composing in memory also has renderer_ set, and
// may have a window that merely shows the result.
const char* Renderer::backend() const {
    if (surface_) return "memory";
    if (gl_) return gl_->isEs() ? "gles2" : "gl";
    return "sdl";
}

// Returns the GL texture to draw `t` with, uploading it on first use by this renderer. The result
// is 0 both for no texture and for a failed one; flushToGl tells them apart by looking at
// batchTexture_.
unsigned Renderer::glTexture(Texture* t) {
    if (!t) return 0;
    // A render target has no image to upload again, so one made by another renderer draws nothing
    // here.
    if (t->target_) return t->gpuOwner_ == serial_ ? t->glTexture_ : 0;
    if (t->gpuOwner_ != serial_) {
        // The previous owner may have been an SDL or a GL renderer. Each release call looks the
        // serial up in its own list, so the one that does not apply does nothing.
        releaseGpuCopy(t->gpuOwner_, t->gpu_);
        releaseGlCopy(t->gpuOwner_, t->glTexture_, t->glFramebuffer_);
        t->gpu_ = nullptr;
        t->glTexture_ = t->glFramebuffer_ = 0;
        // Marked as ours before the upload is tried. After a failure the next call therefore skips
        // this block and returns the 0 left in glTexture_.
        t->gpuOwner_ = serial_;
        const Image& img = t->image_;
        std::string why;
        // The image's bytes go up as they are: RGBA or RGB rows, top first.
        t->glTexture_ = gl_->makeTexture(img.width, img.height, img.bytesPerPixel(), img.data.data(), why);
        if (!t->glTexture_) {
            // Not tried again on this renderer: the texture draws nothing.
            log("renderer: cannot make a %dx%d texture: %s", img.width, img.height, why.c_str());
            return 0;
        }
        ++current_.uploads;
        // A new texture is taken to be linear, so one set to Nearest gets its filter in the step
        // below, during this same call.
        t->gpuFilter_ = Texture::Filter::Linear;
    }
    if (t->glTexture_ && t->gpuFilter_ != t->filter_) {
        gl_->setFilter(t->glTexture_, t->filter_ == Texture::Filter::Linear);
        t->gpuFilter_ = t->filter_;
    }
    return t->glTexture_;
}

// Leaves `rect` untouched when it returns false, so callers must look at the result before using
// it.
bool Renderer::clipRect(SDL_Rect& rect) const {
    if (gl_) {
        if (clipOn_) rect = clip_;
        return clipOn_;
    }
    if (!renderer_ || !SDL_RenderIsClipEnabled(renderer_)) return false;
    SDL_RenderGetClipRect(renderer_, &rect);
    return true;
}

// Takes output pixels; null turns clipping off. The pending batch is drawn first, since its
// vertices were added under the old rectangle and would otherwise be cut by the new one.
void Renderer::setClipRect(const SDL_Rect* rect) {
    flush();
    if (gl_) {
        // The GL path keeps its own record of the clip, which clipRect reads back when beginTarget
        // has to save it.
        clipOn_ = rect != nullptr;
        if (rect) clip_ = *rect;
        gl_->setScissor(rect);
        return;
    }
    if (renderer_) SDL_RenderSetClipRect(renderer_, rect);
}

// `pixels` must have room for rect.w * rect.h values, stored without padding between rows. The
// pending batch is drawn first so that the result includes it.
bool Renderer::readPixels(const SDL_Rect& rect, uint32_t* pixels) {
    flush();
    if (gl_) {
        // Bytes R G B A are the memory format's pixels.
        const bool ok = gl_->readPixels(rect, pixels);
        current_.bytesUploaded += gl_->takeBytesUploaded();
        return ok;
    }
    if (!renderer_) return false;
    return SDL_RenderReadPixels(renderer_, &rect, kMemoryFormat, pixels, rect.w * 4) == 0;
}

// Replaces a rectangle of the output with `pixels`, laid out as readPixels returns them. The batch
// goes first, or draws made earlier would land on top of the new pixels.
void Renderer::writePixels(const SDL_Rect& rect, const uint32_t* pixels) {
    flush();
    if (gl_) {
        gl_->drawPixels(rect, pixels);
        current_.drawCalls += gl_->takeDrawCalls();
        current_.bytesUploaded += gl_->takeBytesUploaded();
        return;
    }
    if (!renderer_) return;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, kMemoryFormat, SDL_TEXTUREACCESS_STATIC, rect.w, rect.h);
    if (!copy) return;
    SDL_UpdateTexture(copy, nullptr, pixels, rect.w * 4);
    // No blending: the pixels overwrite what is there, whatever their alpha.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, copy, nullptr, &rect);
    // SDL_RenderCopy only queues the copy; this carries it out while the texture still exists.
    SDL_RenderFlush(renderer_);
    SDL_DestroyTexture(copy);
}

// A null renderer is stored but gets no serial, which lets makeSurfaceRenderer pass on the result
// of its creation call and test renderer_ afterwards.
void Renderer::adopt(SDL_Renderer* r) {
    renderer_ = r;
    if (!r) return;
    serial_ = g_nextSerial++;
    g_liveRenderers.push_back(serial_);
}

// When the owner is gone SDL has already destroyed the copy along with it, and destroying it again
// would touch freed memory.
void Renderer::releaseGpuCopy(uint64_t owner, SDL_Texture* copy) {
    if (!copy) return;
    if (std::find(g_liveRenderers.begin(), g_liveRenderers.end(), owner) != g_liveRenderers.end())
        SDL_DestroyTexture(copy);
}

// The SDL counterpart of glTexture: finds or makes the copy of `t` that this renderer can draw
// with, and returns null for no texture or a failed one.
SDL_Texture* Renderer::gpuTexture(Texture* t) {
    if (!t) return nullptr;
    if (t->target_) return targetTexture(t);
    if (t->gpuOwner_ != serial_) {
        releaseGpuCopy(t->gpuOwner_, t->gpu_);
        t->gpu_ = nullptr;
        // Set before anything can fail, with gpu_ already null, so a failure is remembered and not
        // repeated for each batch.
        t->gpuOwner_ = serial_;
        const Image& img = t->image_;
        const bool alpha = img.format == PixelFormat::RGBA8888;
        // SDL's RGB888 also takes 32 bits a pixel, with the top byte ignored, so both formats can
        // be filled from the same buffer below.
        SDL_Texture* g =
            SDL_CreateTexture(renderer_, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                              SDL_TEXTUREACCESS_STATIC, img.width, img.height);
        if (!g) {
            log("renderer: cannot make a %dx%d texture: %s", img.width, img.height, SDL_GetError());
            return nullptr;
        }
        std::vector<Uint32> px;
        try {
            px.resize(static_cast<size_t>(img.width) * img.height);
        } catch (const std::bad_alloc&) {
            // Not tried again on this renderer: the texture draws nothing.
            log("renderer: not enough memory to upload a %dx%d texture", img.width, img.height);
            SDL_DestroyTexture(g);
            return nullptr;
        }
        const uint8_t* s = img.data.data();
        const int step = img.bytesPerPixel();
        for (auto& p : px) {
            // Packs bytes into one ARGB value: R 0x11, G 0x22, B 0x33 without alpha gives
            // 0xFF112233. For RGB images s[3] is not read; it would belong to the next pixel, or
            // lie past the end at the last one.
            p = (alpha ? Uint32(s[3]) << 24 : 0xFF000000u) | Uint32(s[0]) << 16 | Uint32(s[1]) << 8 | s[2];
            s += step;
        }
        SDL_UpdateTexture(g, nullptr, px.data(), img.width * 4);
        ++current_.uploads;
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

// Finds what SDL should draw a render target from. With a real SDL target that is the target
// itself; in memory it is a streaming copy, refreshed when version_ has moved on since the last
// upload.
SDL_Texture* Renderer::targetTexture(Texture* t) {
    if (!surface_) {
        // The SDL target texture itself; one made by another renderer is
        // gone with it and draws nothing.
        return t->gpuOwner_ == serial_ ? t->gpu_ : nullptr;
    }
    // In memory the picture is memoryPixels_; SDL draws from a copy kept
    // as fresh as the picture.
    if (t->gpuOwner_ != serial_ || !t->gpu_) {
        releaseGpuCopy(t->gpuOwner_, t->gpu_);
        t->gpu_ = SDL_CreateTexture(renderer_, kMemoryFormat, SDL_TEXTUREACCESS_STREAMING, t->pixelsWide(),
                                    t->pixelsHigh());
        t->gpuOwner_ = serial_;
        // One behind the picture on purpose, so the check below finds the new copy stale and fills
        // it.
        t->gpuVersion_ = t->version_ - 1;
        if (!t->gpu_) {
            log("renderer: cannot make a %dx%d texture: %s", t->pixelsWide(), t->pixelsHigh(),
                SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(t->gpu_, SDL_ScaleModeLinear);
    }
    // SDL reads width * height pixels from the buffer, so the upload is made only when the buffer
    // holds exactly that many.
    if (t->gpuVersion_ != t->version_ &&
        t->memoryPixels_.size() == static_cast<size_t>(t->pixelsWide()) * t->pixelsHigh()) {
        SDL_UpdateTexture(t->gpu_, nullptr, t->memoryPixels_.data(), t->pixelsWide() * 4);
        t->gpuVersion_ = t->version_;
        ++current_.uploads;
    }
    return t->gpu_;
}

// Redirects drawing into `target`, which is given the size of the output, until endTarget. Targets
// do not nest: with one open this returns false. On false no target is open, and the caller must
// not draw as if one were.
bool Renderer::beginTarget(RenderTarget& target) {
    if (openTarget_ || (!renderer_ && !gl_)) return false;
    // What is pending belongs to the output. Drawing it now also brings outputDrawn_ up to date,
    // which decides below whether the frame has to be kept.
    flush();
    const Size out = outputSize();
    const int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
    if (w <= 0 || h <= 0) return false;
    Texture* t = target.texture_.get();
    // The old texture is reused when its size matches and its storage is usable here. In memory
    // that is just the pixels, which survive a change of renderer; otherwise the framebuffer or
    // SDL texture must have been made by this renderer.
    const bool fits =
        t && t->pixelsWide() == w && t->pixelsHigh() == h &&
        (surface_ ? !t->memoryPixels_.empty()
                  : t->gpuOwner_ == serial_ && (gl_ ? t->glFramebuffer_ != 0 : t->gpu_ != nullptr));
    if (!fits) {
        // An image with a size but no bytes: the texture needs the dimensions, and its pixels come
        // from drawing.
        Image size;
        size.width = w;
        size.height = h;
        RefPtr<Texture> made(new Texture(std::move(size)));
        made->target_ = true;
        if (surface_) {
            try {
                made->memoryPixels_.assign(static_cast<size_t>(w) * h, 0xFF000000u);
            } catch (const std::bad_alloc&) {
                log("renderer: not enough memory for a %dx%d render target", w, h);
                return false;
            }
        } else if (gl_) {
            std::string why;
            made->gpuOwner_ = serial_;
            made->glTexture_ = gl_->makeTexture(w, h, 4, nullptr, why);
            if (made->glTexture_) made->glFramebuffer_ = gl_->makeFramebuffer(made->glTexture_);
            if (!made->glFramebuffer_) {
                // `why` is still empty when the texture was made and only the framebuffer failed.
                if (why.empty()) why = "the framebuffer is incomplete";
                log("renderer: cannot make a %dx%d render target: %s", w, h, why.c_str());
                return false;
            }
        } else {
            made->gpu_ =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!made->gpu_) {
                log("renderer: cannot make a %dx%d render target: %s", w, h, SDL_GetError());
                return false;
            }
            made->gpuOwner_ = serial_;
            SDL_SetTextureScaleMode(made->gpu_, SDL_ScaleModeLinear);
        }
        // Replaced only once the new storage exists, so a failure above leaves the target with the
        // texture it had.
        target.texture_ = made;
        t = made.get();
    }
    if (surface_) {
        // SDL may still hold queued draws that have not reached the surface; the copy below would
        // miss them.
        SDL_RenderFlush(renderer_);
        // A surface holding only the frame's clear needs no copy: it is
        // cleared again at the end.
        stashed_ = outputDrawn_;
        if (stashed_) {
            try {
                // Sized here, inside the try, so that copySurface finds the vector already large
                // enough and does not allocate.
                stash_.resize(static_cast<size_t>(surface_->w) * surface_->h);
            } catch (const std::bad_alloc&) {
                log("renderer: not enough memory to keep the frame while drawing a render target");
                return false;
            }
            copySurface(stash_, true);
        }
    }
    // Saved while the output's clip is still in force; endTarget puts it back.
    targetHadClip_ = clipRect(targetClip_);
    if (gl_) {
        clipOn_ = false;
        gl_->bindTarget(t->glFramebuffer_, w, h);
        gl_->clear();
        openTarget_ = &target;
        return true;
    }
    // In memory there is no SDL target: the picture is drawn on the surface itself, and endTarget
    // copies it out and restores the frame.
    if (!surface_ && SDL_SetRenderTarget(renderer_, t->gpu_) != 0) {
        log("renderer: cannot draw into a render target: %s", SDL_GetError());
        return false;
    }
    // The output's clip must not cut what is drawn into the target.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Set last, so that the failures above leave no target open.
    openTarget_ = &target;
    return true;
}

// Finishes the open target and gives drawing back to the output with its earlier clip. Does
// nothing when no target is open.
void Renderer::endTarget() {
    if (!openTarget_) return;
    // Must come before openTarget_ is cleared: the last batch belongs in the target, and flush
    // would otherwise count it as drawn on the output.
    flush();
    Texture* t = openTarget_->texture_.get();
    openTarget_ = nullptr;
    if (gl_) {
        const Size out = outputSize();
        gl_->bindWindow(static_cast<int>(out.width), static_cast<int>(out.height));
        setClipRect(targetHadClip_ ? &targetClip_ : nullptr);
        return;
    }
    if (surface_) {
        SDL_RenderFlush(renderer_);
        copySurface(t->memoryPixels_, true);
        // Tells targetTexture that any copy it made earlier is out of date.
        ++t->version_;
        if (stashed_) {
            copySurface(stash_, false);
        } else {
            // Nothing had been drawn on the frame before the target, so a clear like the one in
            // beginFrame brings it back.
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderFlush(renderer_);
        }
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_RenderSetClipRect(renderer_, targetHadClip_ ? &targetClip_ : nullptr);
}

// Copies the whole surface into `pixels`, or back when `fromSurface` is false. It goes row by row
// because the surface's pitch may be larger than width * 4, while the vector has no padding. For
// the way back the vector should already hold a picture of the surface's size.
void Renderer::copySurface(std::vector<uint32_t>& pixels, bool fromSurface) {
    const int w = surface_->w, h = surface_->h;
    pixels.resize(static_cast<size_t>(w) * h);
    auto* base = static_cast<uint8_t*>(surface_->pixels);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * surface_->pitch);
        uint32_t* mine = pixels.data() + static_cast<size_t>(y) * w;
        if (fromSurface)
            std::memcpy(mine, row, static_cast<size_t>(w) * 4);
        else
            std::memcpy(row, mine, static_cast<size_t>(w) * 4);
    }
}

RenderTarget::RenderTarget() = default;
RenderTarget::~RenderTarget() = default;

Renderer::Renderer() = default;

Renderer::~Renderer() {
    batchTexture_ = nullptr;
    // Taken off the list before the batcher is destroyed, so releaseGlCopy cannot reach a dead one
    // through its serial.
    g_liveGl.erase(
        std::remove_if(g_liveGl.begin(), g_liveGl.end(), [this](auto& e) { return e.first == serial_; }),
        g_liveGl.end());
    gl_.reset();
    dropSurfaceRenderer();
    // The frame texture belongs to presenter_ and the renderers draw into the window, so they are
    // destroyed in that order, window last.
    if (frame_) SDL_DestroyTexture(frame_);
    if (presenter_) SDL_DestroyRenderer(presenter_);
    if (window_) SDL_DestroyWindow(window_);
}

// Destroys renderer_ whether it draws on a surface or straight to a window. With the serial off
// the list, releaseGpuCopy leaves alone the textures that SDL destroys together with the renderer.
void Renderer::dropSurfaceRenderer() {
    g_liveRenderers.erase(std::remove(g_liveRenderers.begin(), g_liveRenderers.end(), serial_),
                          g_liveRenderers.end());
    serial_ = 0;
    // The renderer goes before the surface it draws on.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

// Drops any earlier surface and renderer and starts afresh. The new renderer has a new serial, so
// textures make their SDL copies again when next drawn through it.
bool Renderer::makeSurfaceRenderer(int width, int height) {
    dropSurfaceRenderer();
    // Red in the low byte: the byte order OpenGL takes as it is, so showing a
    // composed frame costs no per-pixel conversion in the driver.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kMemoryFormat);
    if (!surface_) {
        log("renderer: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
        return false;
    }
    adopt(SDL_CreateSoftwareRenderer(surface_));
    if (!renderer_) {
        log("renderer: no software renderer: %s", SDL_GetError());
        return false;
    }
    // With helper threads the rasteriser reads the vertices from other cores; the flag makes
    // drawBatchInSoftware issue a store fence first.
    streamQuads_ = raster::helperThreads() > 0;
    return true;
}

// No window is opened, so endFrame presents nothing and the picture is fetched with readPixels or
// savePNG.
bool Renderer::initHeadless(int width, int height) {
    if (!makeSurfaceRenderer(width, height)) return false;
    computeFit();
    return true;
}

namespace {
// True when the renderer draws on the CPU anyway: SDL's software renderer, or
// OpenGL that the CPU rasterises.
bool drawsOnCpu(SDL_Renderer* r) {
    // When the renderer cannot be identified the answer is false, and it is used directly.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    // Comparing six letters takes in "opengl", "opengles" and "opengles2" alike.
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL, so there is no need to link against GL. The call needs a current
    // context, which SDL's GL renderer has made by now.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") ||
           std::strstr(n, "Software Rasterizer") || std::strstr(n, "SWR");
}
}  // namespace

namespace {
// Whether the GPU path draws with our own GL, and on which kind of context:
// SDL_RENDER_DRIVER names SDL's renderer, and the GL ones (or none) are
// drawn by ours unless QN_GPU_BATCHER=sdl asks for SDL's.
enum class OwnGl { No, Desktop, Es };
// A driver that is not GL, such as "software" or "metal", gives No, and SDL's own renderer then
// draws.
OwnGl ownGlWanted() {
    const char* batcher = SDL_getenv("QN_GPU_BATCHER");
    if (batcher && std::strcmp(batcher, "sdl") == 0) return OwnGl::No;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
#if defined(__ANDROID__)
    // Android has GL ES only.
    if (!driver || !*driver) return OwnGl::Es;
#endif
    if (!driver || !*driver || SDL_strcasecmp(driver, "opengl") == 0) return OwnGl::Desktop;
    if (SDL_strcasecmp(driver, "opengles2") == 0 || SDL_strcasecmp(driver, "opengles") == 0) return OwnGl::Es;
    return OwnGl::No;
}
}  // namespace

// Tries to set up our own GL on window_. On false gl_ is null and the window stays open, so
// initWindow can go on with an SDL renderer on it.
bool Renderer::startGl(Compose compose) {
    std::string why;
    gl_ = GlBatcher::create(window_, ownGlWanted() == OwnGl::Es, why);
    if (!gl_) {
        log("renderer: no OpenGL drawing of our own (%s), drawing through SDL", why.c_str());
        return false;
    }
    // Only Auto gives up a GL that runs on the CPU; any other mode that gets this far keeps it.
    if (compose == Compose::Auto && gl_->rasterisesOnCpu()) {
        gl_.reset();  // drawn in memory, shown through SDL
        return false;
    }
    // Vsync as SDL's renderer has it: off unless the hint asks.
    SDL_GL_SetSwapInterval(SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_FALSE) ? 1 : 0);
    // Registered so that textures can find this batcher again through their owner's serial.
    serial_ = g_nextSerial++;
    g_liveGl.emplace_back(serial_, gl_.get());
    return true;
}

// Works down a list of fallbacks: our own GL, SDL's accelerated renderer, then SDL's software one.
// Either SDL renderer may end up only showing a frame composed in memory. False means no window or
// no renderer could be made.
bool Renderer::initWindow(const std::string& title, int width, int height, Compose compose) {
    bool ownGl = compose != Compose::Cpu && ownGlWanted() != OwnGl::No;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (ownGl) {
        // A window has to be created with the OpenGL flag to get a context, so this is settled
        // before it is known whether GL will work.
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags | SDL_WINDOW_OPENGL);
        // No OpenGL on this video driver: SDL's renderer draws.
        ownGl = window_ != nullptr;
    }
    if (!window_)
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags);
    if (!window_) {
        log("renderer: cannot open a window: %s", SDL_GetError());
        return false;
    }
    if (ownGl && startGl(compose)) {
        computeFit();
        return true;
    }
    // Target textures are asked for because beginTarget draws into them.
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log("renderer: no renderer for the window: %s", SDL_GetError());
        return false;
    }
    if (compose == Compose::Cpu || (compose == Compose::Auto && drawsOnCpu(r))) {
        // The frame is drawn on the CPU as headless and shown as one texture.
        presenter_ = r;
        // The size is in pixels, which on a high-density screen is more than the width and height
        // asked for. It is raised to at least 1 because a window can report 0.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(presenter_, &w, &h);
        if (!makeSurfaceRenderer(std::max(w, 1), std::max(h, 1))) return false;
    } else {
        adopt(r);
    }
    computeFit();
    return true;
}

// Shows the finished frame: by swapping GL buffers, through the SDL renderer that drew it, or by
// uploading the memory surface as one texture and drawing that over the window.
void Renderer::present() {
    if (gl_) {
        gl_->swap();
        return;
    }
    if (!presenter_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The surface must hold all queued draws before its pixels are uploaded.
    SDL_RenderFlush(renderer_);
    // Made on first use and kept between frames; beginFrame drops it when the window changes size.
    if (!frame_) {
        frame_ = SDL_CreateTexture(presenter_, kMemoryFormat, SDL_TEXTUREACCESS_STREAMING, surface_->w,
                                   surface_->h);
        if (!frame_) {
            log("renderer: cannot make a %dx%d frame texture: %s", surface_->w, surface_->h, SDL_GetError());
            return;
        }
        // The frame replaces the window's contents; its alpha plays no part.
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);  // shown pixel for pixel
    }
    SDL_UpdateTexture(frame_, nullptr, surface_->pixels, surface_->pitch);
    // Added to last_, not current_, because endFrame has already copied the counters by now. A
    // 1280 x 720 frame adds 3,686,400 bytes.
    last_.bytesUploaded += static_cast<uint64_t>(surface_->w) * surface_->h * 4;
    SDL_RenderCopy(presenter_, frame_, nullptr, nullptr);
    SDL_RenderPresent(presenter_);
}

// In pixels, not window points, and 0 x 0 when there is nothing to draw with.
Size Renderer::outputSize() const {
    int w = 0, h = 0;
    if (gl_)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    else if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

// Fits the design area into the output at one scale for both axes, centred, with bars on the
// longer side. A 960 x 640 design on 1920 x 1080 gets scale min(2, 1.6875) = 1.6875, is 1620
// pixels wide and starts at x = 150, y = 0. Design y = 0 then maps to output row 1080, the bottom.
void Renderer::computeFit() {
    Size out = outputSize();
    outputWidth_ = out.width;
    outputHeight_ = out.height;
    if (design_.width <= 0 || design_.height <= 0 || out.width <= 0 || out.height <= 0) {
        // Without a usable size only the y axis is flipped. Scale 1 keeps the conversions between
        // window and design from dividing by zero.
        scale_ = 1;
        offset_ = {};
        fit_ = Affine{1, 0, 0, -1, 0, design_.height};
        return;
    }
    scale_ = std::min(out.width / design_.width, out.height / design_.height);
    offset_ = {(out.width - design_.width * scale_) / 2, (out.height - design_.height * scale_) / 2};
    // y grows downward on the output: x' = offset.x + s*x, y' = offset.y + s*(height - y).
    fit_ = Affine{scale_, 0, 0, -scale_, offset_.x, offset_.y + design_.height * scale_};
}

// Prepares the output for a new frame: follows a change of window size, recomputes the fit, resets
// the counters and clears to black.
void Renderer::beginFrame() {
    if (presenter_) {
        // The window changed size: a surface of the new size (and a new
        // software renderer, whose texture copies are made afresh).
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(presenter_, &w, &h);
        // A size of 0 is ignored and the old surface is kept. Vertices left in the batch are
        // dropped, as they were placed for the old size.
        if (w > 0 && h > 0 && (w != surface_->w || h != surface_->h)) {
            batchTexture_ = nullptr;
            vertexCount_ = 0;
            indices_.clear();
            quadsOnly_ = true;
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = nullptr;
            makeSurfaceRenderer(w, h);
        }
    }
    computeFit();
    current_ = RenderStats();
    // Until something is flushed to the output the frame is just its clear, and beginTarget need
    // not save it.
    outputDrawn_ = false;
    if (gl_) {
        clipOn_ = false;
        gl_->bindWindow(static_cast<int>(outputWidth_), static_cast<int>(outputHeight_));
        gl_->clear();
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

// A shot that fails is logged by savePNG and not tried again, since the list is emptied either
// way.
void Renderer::flushScreenshots() {
    for (auto& path : pendingShots_) savePNG(path);
    pendingShots_.clear();
}

// The order matters: the batch is drawn, the counters are frozen in last_, screenshots are taken,
// and the overlay comes after that. The overlay therefore shows in no queued screenshot and its
// draws are not counted in last_.
void Renderer::endFrame() {
    flush();
    if (gl_) current_.bytesUploaded += gl_->takeBytesUploaded();
    last_ = current_;
    flushScreenshots();
    if (overlay_) {
        overlay_(*this);
        flush();
    }
    if (window_) present();
}

// Ends a frame that was broken off midway. The pending batch is thrown away and an open target is
// closed first, so that endFrame works on the output again.
void Renderer::abandonFrame() {
    vertexCount_ = 0;
    indices_.clear();
    quadsOnly_ = true;
    if (openTarget_) endTarget();
    try {
        endFrame();
    } catch (const std::bad_alloc&) {
        // flushScreenshots empties the list only after saving all of it. If memory ran out on the
        // way, the same shots would be tried again next frame.
        pendingShots_.clear();
    }
}

// flush reads batchTexture_ and batchBlend_, so the old batch has to be drawn before they change.
// The batch holds a reference, which keeps the texture alive until then.
void Renderer::startBatch(Texture* texture, BlendMode blend) {
    flush();
    batchTexture_ = RefPtr<Texture>(texture);
    batchBlend_ = blend;
}

// Doubles the capacity, starting at 1024, until `need` fits: from 1024 with need 3000 it goes
// 2048, then 4096. The old array is freed, so pointers into it are no longer valid afterwards.
void Renderer::growVertices(size_t need) {
    size_t cap = std::max<size_t>(vertexCapacity_ * 2, 1024);
    while (cap < need) cap *= 2;
    // Memory from the aligned form of new has to be released by the matching aligned delete, hence
    // the custom deleter.
    std::unique_ptr<Vertex[], AlignedFree> grown(
        static_cast<Vertex*>(::operator new[](cap * sizeof(Vertex), std::align_val_t(64))));
    if (vertexCount_)
        std::memcpy(static_cast<void*>(grown.get()), vertices_.get(), vertexCount_ * sizeof(Vertex));
    vertices_ = std::move(grown);
    vertexCapacity_ = cap;
}

// Returns a shared index table in which quad q uses the pattern 0 1 2, 0 2 3 shifted by 4 * q:
// quad 2 gives 8 9 10, 8 10 11. The table only grows, so most calls just return it; the pointer
// holds until the next growth.
const int* Renderer::quadIndices(size_t quads) {
    size_t have = quadIndices_.size() / 6;
    if (have < quads) {
        quadIndices_.reserve(std::max(quads, have * 2) * 6);
        // Fills all the memory reserved, so push_back does not reallocate and later calls find
        // more quads ready.
        for (size_t q = have; q < quadIndices_.capacity() / 6; ++q) {
            const int b = static_cast<int>(q * 4);
            for (int k : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(b + k);
        }
    }
    return quadIndices_.data();
}

// While quadsOnly_ is set, indices_ is unused and the vertices are read four by four. This writes
// those implied indices out, 12 for 8 vertices, so that loose triangles can be added or single
// ones removed.
void Renderer::ownIndices() {
    if (!quadsOnly_) return;
    const size_t quads = vertexCount_ / 4;
    const int* q = quadIndices(quads);
    indices_.assign(q, q + quads * 6);
    quadsOnly_ = false;
}

// Counts from the current vertexCount_, so it must run before the new quads' vertices are added to
// that count.
void Renderer::addQuadIndices(int count) {
    const int b = static_cast<int>(vertexCount_);
    for (int i = 0; i < count; ++i)
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(b + 4 * i + k);
}

// Adds indexed triangles in design coordinates to the batch, starting a new one if the texture or
// blend mode differs. An index out of range cancels the whole call but leaves earlier draws in the
// batch.
void Renderer::drawTriangles(Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != batchTexture_.get() || blend != batchBlend_) startBatch(texture, blend);
    // After startBatch, not before, because its flush sets the batch back to quads only.
    ownIndices();
    const size_t base = vertexCount_;
    if (base + vertexCount > vertexCapacity_) growVertices(base + vertexCount);
    // Taken after growVertices, which may have moved the array.
    Vertex* out = vertices_.get() + base;
    for (int i = 0; i < vertexCount; ++i) {
        out[i] = vertices[i];
        out[i].pos = fit_.apply(vertices[i].pos);
    }
    vertexCount_ += vertexCount;
    for (int i = 0; i < indexCount; ++i) {
        const int k = indices[i];
        // An index outside the vertices given would reach another drawable's.
        if (k < 0 || k >= vertexCount) {
            // Removes the i indices this call has added so far, and its vertices with them.
            indices_.resize(indices_.size() - i);
            vertexCount_ = base;
            return;
        }
        // Indices count from the caller's first vertex: with 100 vertices already in the batch,
        // index 2 becomes 102.
        indices_.push_back(static_cast<int>(base) + k);
    }
}

// Corners go top left, top right, bottom right, bottom left as seen with y up, matching the quad
// index pattern. A fully transparent colour is skipped, since normal blending would change
// nothing.
void Renderer::drawColorQuad(const Affine& t, const Rect& r, const Color4B& color) {
    if (color.a == 0) return;
    const Affine m = toOutput(t);
    const float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    Vertex* v = appendQuads(nullptr, BlendMode::Normal, 1);
    v[0] = {m.apply({x0, y1}), color, {0, 0}};
    v[1] = {m.apply({x1, y1}), color, {1, 0}};
    v[2] = {m.apply({x1, y0}), color, {1, 1}};
    v[3] = {m.apply({x0, y0}), color, {0, 1}};
}

// Draws the batch straight into the surface. True means the batch is dealt with, either drawn or
// dropped for lack of memory; false means nothing was drawn and flush must pass it to SDL.
bool Renderer::drawBatchInSoftware() {
    // The rasteriser writes raw surface pixels and knows nothing of SDL's state, so a render
    // target, a scale or a smaller viewport leaves the batch to SDL.
    if (!surface_ || SDL_GetRenderTarget(renderer_)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect vp{};
    SDL_RenderGetViewport(renderer_, &vp);
    if (sx != 1 || sy != 1 || vp.x != 0 || vp.y != 0 || vp.w != surface_->w || vp.h != surface_->h)
        return false;
    // Plain-colour triangles (draw nodes) go as quads whose third corner
    // repeats the first, so they get the same pixel-centre coverage as
    // sprites; textured ones still go through SDL.
    const Vertex* corners = vertices_.get();
    size_t quads = vertexCount_ / 4;
    if (!quadsOnly_) {
        if (batchTexture_) return false;
        const Vertex* v = vertices_.get();
        quads = indices_.size() / 3;
        triangleQuads_.resize(quads * 4);
        for (size_t i = 0; i < quads; ++i) {
            const Vertex& a = v[indices_[3 * i]];
            Vertex* q = triangleQuads_.data() + 4 * i;
            q[0] = a, q[1] = v[indices_[3 * i + 1]], q[2] = a, q[3] = v[indices_[3 * i + 2]];
        }
        corners = triangleQuads_.data();
    }
    // Batches that this test turns down are drawn by SDL.
    if (!raster::uniformColours(corners, quads)) return false;

    raster::Source src;
    if (Texture* t = batchTexture_.get()) {
        if (t->target_ && t->memoryPixels_.size() != static_cast<size_t>(t->pixelsWide()) * t->pixelsHigh())
            return false;
        if (t->memoryFailed_) return true;  // nothing to draw it from
        // First use in memory: the image is converted once and the pixels stay with the texture
        // for later batches.
        if (t->memoryPixels_.empty()) {
            const Image& img = t->image_;
            try {
                t->memoryPixels_.resize(static_cast<size_t>(img.width) * img.height);
            } catch (const std::bad_alloc&) {
                // The batch is dropped (SDL would need a copy as big), and
                // the copy is not tried again.
                t->memoryFailed_ = true;
                log("renderer: not enough memory to draw a %dx%d texture", img.width, img.height);
                return true;
            }
            const uint8_t* s = img.data.data();
            const int step = img.bytesPerPixel();
            const bool alpha = img.format == PixelFormat::RGBA8888;
            for (auto& p : t->memoryPixels_) {
                // Red goes in the low byte, to match the surface: R 0x11, G 0x22, B 0x33 gives
                // 0xFF332211, the reverse of the order in gpuTexture.
                p = (alpha ? Uint32(s[3]) << 24 : 0xFF000000u) | Uint32(s[2]) << 16 | Uint32(s[1]) << 8 |
                    s[0];
                s += step;
            }
            ++current_.uploads;
        }
        src.pixels = t->memoryPixels_.data();
        src.width = t->pixelsWide();
        src.height = t->pixelsHigh();
        src.linear = t->filter() == Texture::Filter::Linear;
    }
    raster::Target out;
    out.pixels = static_cast<uint32_t*>(surface_->pixels);
    // The pitch is in bytes, the stride in 32-bit pixels.
    out.stride = surface_->pitch / 4;
    out.width = out.clipX1 = surface_->w;
    out.height = out.clipY1 = surface_->h;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect c{};
        SDL_RenderGetClipRect(renderer_, &c);
        // The clip may reach beyond the surface, and the rasteriser must not write there. A clip
        // at x = -10 with width 50 becomes columns 0 up to 40.
        out.clipX0 = std::max(0, c.x);
        out.clipY0 = std::max(0, c.y);
        out.clipX1 = std::min(out.width, c.x + c.w);
        out.clipY1 = std::min(out.height, c.y + c.h);
    }
    // What SDL holds queued (the clear, earlier triangles) lands first.
    SDL_RenderFlush(renderer_);
#if defined(__SSE2__)
    if (streamQuads_) _mm_sfence();  // the streamed quads are visible to the helpers
#endif
    raster::drawQuads(out, src, batchBlend_, corners, quads);
    ++current_.drawCalls;
    current_.vertices += static_cast<int>(vertexCount_);
    return true;
}

// Draws the pending batch and leaves it empty, on each path, including when its texture failed.
// The texture and blend mode stay set, so further draws of the same kind carry on without
// startBatch.
void Renderer::flush() {
    if (vertexCount_ == 0) return;
    // Tells beginTarget that the frame now holds more than its clear and has to be saved.
    if (!openTarget_) outputDrawn_ = true;
    if (gl_) {
        flushToGl();
        return;
    }
    if (drawBatchInSoftware()) {
        vertexCount_ = 0;
        indices_.clear();
        quadsOnly_ = true;
        return;
    }
    clipToGuardBand();
    // With quadsOnly_ still set, empty indices are normal; only after clipToGuardBand has written
    // them out do they mean that no triangle is left.
    if (!quadsOnly_ && indices_.empty()) {  // all of it was cut away
        vertexCount_ = 0;
        quadsOnly_ = true;
        return;
    }
    const int* indices = quadsOnly_ ? quadIndices(vertexCount_ / 4) : indices_.data();
    // Four vertices make a quad of six indices: 8 vertices give 12.
    const size_t indexCount = quadsOnly_ ? vertexCount_ / 4 * 6 : indices_.size();
    SDL_Texture* tex = gpuTexture(batchTexture_.get());
    // A texture that could not be uploaded draws nothing rather than plain
    // colour.
    if (tex || !batchTexture_) {
        SDL_BlendMode mode = batchBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD
                             : batchBlend_ == BlendMode::None   ? SDL_BLENDMODE_NONE
                                                                : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode from the texture when there is one, and from the renderer's
        // draw state for plain colour.
        if (tex)
            SDL_SetTextureBlendMode(tex, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        const Vertex* v = vertices_.get();
        static_assert(sizeof(Color4B) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");
        // Position, colour and texture coordinate lie in one array, so all three start inside the
        // first vertex and step by sizeof(Vertex).
        SDL_RenderGeometryRaw(renderer_, tex, &v->pos.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&v->color), sizeof(Vertex), &v->uv.x,
                              sizeof(Vertex), static_cast<int>(vertexCount_), indices,
                              static_cast<int>(indexCount), sizeof(int));
        ++current_.drawCalls;
        current_.vertices += static_cast<int>(vertexCount_);
    }
    vertexCount_ = 0;
    indices_.clear();
    quadsOnly_ = true;
}

void Renderer::flushToGl() {
    // A texture that could not be uploaded draws nothing rather than plain
    // colour. The GL clips and rasterises in floating point, so no guard
    // band is needed.
    const unsigned tex = glTexture(batchTexture_.get());
    if (tex || !batchTexture_) {
        // Null indices with a count of 0 mark a batch of plain quads.
        gl_->draw(vertices_.get(), vertexCount_, quadsOnly_ ? nullptr : indices_.data(),
                  quadsOnly_ ? 0 : indices_.size(), tex, batchBlend_);
        current_.drawCalls += gl_->takeDrawCalls();
        current_.vertices += static_cast<int>(vertexCount_);
        current_.bytesUploaded += gl_->takeBytesUploaded();
    }
    vertexCount_ = 0;
    indices_.clear();
    quadsOnly_ = true;
}

// Cuts the batch to the output plus kGuardBand on each side, so a 1280 pixel wide output allows x
// from -2048 to 3328. Triangles inside are kept as they are, those crossing the edge are replaced
// by the pieces within, and the rest are dropped.
void Renderer::clipToGuardBand() {
    const float low = -kGuardBand, highX = outputWidth_ + kGuardBand, highY = outputHeight_ + kGuardBand;
    // False for a position or texture coordinate that is not a number.
    auto inBand = [&](const Vertex& v) {
        // Comparisons with a value that is not a number are false, so such positions fail here
        // without a separate test.
        return v.pos.x >= low && v.pos.x <= highX && v.pos.y >= low && v.pos.y <= highY &&
               std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
    };
    const Vertex* v = vertices_.get();
    size_t first = 0;
    while (first < vertexCount_ && inBand(v[first])) ++first;
    // The usual case: nothing sticks out, and the batch stays quads only without any allocation.
    if (first == vertexCount_) return;

    ownIndices();
    std::vector<int> kept;
    kept.reserve(indices_.size());
    // New vertices are collected aside, because growing the batch's array inside the loop would
    // leave `v` and the corner pointers dangling.
    std::vector<Vertex> added, poly, scratch;
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const Vertex* corner[3] = {&v[indices_[t]], &v[indices_[t + 1]], &v[indices_[t + 2]]};
        if (inBand(*corner[0]) && inBand(*corner[1]) && inBand(*corner[2])) {
            kept.insert(kept.end(), indices_.begin() + t, indices_.begin() + t + 3);
            continue;
        }
        // A triangle with a corner that is not a number (or infinite) has
        // no shape to cut: it is left out.
        bool finite = true;
        for (const Vertex* c : corner)
            finite = finite && std::isfinite(c->pos.x) && std::isfinite(c->pos.y) && std::isfinite(c->uv.x) &&
                     std::isfinite(c->uv.y);
        if (!finite) continue;
        poly.assign({*corner[0], *corner[1], *corner[2]});
        // Four cuts, one for each side. Sign -1 with limit 2048 keeps x >= -2048; sign 1 keeps x
        // <= highX.
        clipPolygon(poly, scratch, 0, -1, -low);
        clipPolygon(poly, scratch, 0, 1, highX);
        clipPolygon(poly, scratch, 1, -1, -low);
        clipPolygon(poly, scratch, 1, 1, highY);
        if (poly.size() < 3) continue;
        // The pieces are appended after the present vertices: with 300 in the batch and 5 already
        // collected, the next piece starts at 305.
        const int base = static_cast<int>(vertexCount_ + added.size());
        added.insert(added.end(), poly.begin(), poly.end());
        // The cut shape is convex, so a fan from its first corner covers it: five corners give
        // three triangles.
        for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
            kept.insert(kept.end(), {base, base + k, base + k + 1});
    }
    if (vertexCount_ + added.size() > vertexCapacity_) growVertices(vertexCount_ + added.size());
    std::copy(added.begin(), added.end(), vertices_.get() + vertexCount_);
    // Vertices of dropped triangles stay in the array, just no longer referred to, so the indices
    // of kept triangles remain right.
    vertexCount_ += added.size();
    indices_.swap(kept);
}

// Undoes the fit for a point such as a touch. With a 960 x 640 design, a 1920 x 1080 output and a
// window of 960 x 540 points the ratio is 2: point (480, 270) is pixel (960, 540), which gives x =
// (960 - 150) / 1.6875 = 480 and y = 640 - 320 = 320.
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

// The inverse of windowToDesign: design (480, 320) in that example comes back as (480, 270).
Vec2 Renderer::designToWindow(Vec2 p) const {
    float ratio = 1;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        Size out = outputSize();
        // The output width is checked as well here, because the result is divided by the ratio.
        if (ww > 0 && out.width > 0) ratio = out.width / static_cast<float>(ww);
    }
    float s = scale_ > 0 ? scale_ : 1;
    float px = p.x * s + offset_.x, py = (design_.height - p.y) * s + offset_.y;
    return {px / ratio, py / ratio};
}

// Writes the whole output, bars included, to a PNG in output pixels. The pending batch is drawn
// first so that it appears in the picture.
bool Renderer::savePNG(const std::string& path) {
    flush();
    Size out = outputSize();
    int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
    // GL reads back in the memory format, while SDL is asked to convert to ARGB, so the surface is
    // made to suit whichever fills it.
    const Uint32 format = gl_ ? kMemoryFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!shot) return false;
    bool ok = false;
    if (gl_) {
        // A surface of 32-bit pixels has no padding at the end of its rows.
        ok = shot->pitch == w * 4 && readPixels(SDL_Rect{0, 0, w, h}, static_cast<uint32_t*>(shot->pixels));
        // The log line below prints SDL's error, which this path would otherwise leave unset or
        // stale.
        if (!ok) SDL_SetError("the pixels could not be read back");
    } else {
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) ==
             0;
    }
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

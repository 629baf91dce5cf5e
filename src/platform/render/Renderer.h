// Drawing the frames.
//
// Nodes hand over textured, coloured triangles; the renderer maps design
// coordinates into the output with the show-all fit (the whole design area
// scaled uniformly, centred, the leftover strips black) and batches
// consecutive triangles that share a texture and blend mode into one draw.
// In a window on a GPU the batches are drawn by our own OpenGL / OpenGL ES 2
// code (GlBatcher.h), or, when asked (QN_GPU_BATCHER=sdl) or when no GL
// context can be had, by SDL's renderer through SDL_RenderGeometryRaw.
// Headless the renderer is SDL's software renderer on a memory surface. A
// window whose GL draws on the CPU anyway is drawn like headless and shown
// as one texture (see Compose).
//
// The batch is kept in output pixels, in buffers that live from frame to
// frame, so a warm frame allocates nothing. Quads, the common case, are
// written by their drawables straight into the batch (appendQuads) with the
// fit already folded into their transform (toOutput), and share one index
// list made once. Colours are straight (not premultiplied) alpha.
//
// Textures are uploaded on the first flush that draws them, once per
// renderer; the copy is freed with the texture, or with the renderer.
//
// In memory (headless, or a window composed on the CPU), batches of quads of
// one colour each (what sprites and colour layers make) are drawn by our own
// quad rasteriser straight into the output surface (SoftwareRaster.h), which
// is faster than SDL's software renderer and draws turned and scaled quads
// as a GPU does; other triangles, and anything drawn while SDL's target,
// viewport or scale are changed, go through SDL.
#pragma once

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

// The pixel format of frames drawn in memory (headless, or a window composed
// on the CPU) and of the textures' copies drawn into them.
constexpr Uint32 kMemoryFormat = SDL_PIXELFORMAT_ABGR8888;

class Texture;

// An offscreen picture the size of the output that whole scenes are drawn
// into and that is then drawn like any texture (a scene transition composes
// two of them). Each of its pixels is the output pixel it stands for, so the
// texture coordinates of a design point are found through the fit
// (Renderer::targetUV). It is made on its first use and made again when the
// output changes size or the renderer is replaced.
class RenderTarget {
  public:
    RenderTarget();
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    Texture* texture() const { return texture_.get(); }

  private:
    friend class Renderer;
    RefPtr<Texture> texture_;
};

enum class BlendMode { Normal, Additive, None };

// A vertex: position (design coordinates for drawTriangles, output pixels in
// the batch), colour (straight alpha), texture coordinates (0..1, from the
// top left of the texture).
struct Vertex {
    Vec2 pos;
    Color4B color;
    Vec2 uv;
};

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;  // GL draw calls, SDL_RenderGeometry calls or in-memory quad passes
    int quads = 0;      // quads appended
    int vertices = 0;   // vertices handed to the GL or SDL
    int uploads = 0;    // textures copied to the GPU (or made ready for headless drawing)
    // Bytes handed to the GL by our own drawing (vertices, indices, texture
    // pixels), or the composed frame's pixels shown in a window drawn on
    // the CPU; 0 through SDL's renderer, which does not say.
    uint64_t bytesUploaded = 0;
};

class GlBatcher;

class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where a window's frames are drawn: on the GPU, or on the CPU as
    // headless and shown as one texture. Auto takes the CPU when the
    // window's GL draws on the CPU anyway (SDL's software renderer, or
    // OpenGL rasterised in software: llvmpipe and the like), where our quad
    // drawing is the faster.
    enum class Compose { Auto, Gpu, Cpu };

    bool initHeadless(int width, int height);
    bool initWindow(const std::string& title, int width, int height, Compose compose = Compose::Auto);
    bool isHeadless() const { return window_ == nullptr; }
    // True when frames are drawn on the CPU into a memory surface (headless,
    // or a window composed on the CPU).
    bool drawsInMemory() const { return surface_ != nullptr; }
    // What draws the frames: "memory" (headless or composed on the CPU),
    // "gl" or "gles2" (our own GL batcher), or "sdl" (SDL's renderer).
    const char* backend() const;

    void setDesignSize(Size s) { design_ = s; }
    Size designSize() const { return design_; }
    // Output size in pixels.
    Size outputSize() const;
    // Pixels per design point, and where the design area starts (pixels).
    float fitScale() const { return scale_; }
    Vec2 fitOffset() const { return offset_; }
    // Design coordinates (y up) to output pixels (y down).
    const Affine& fitTransform() const { return fit_; }
    // A node-to-design transform followed by the fit: node space to pixels.
    // The fit only scales, turns y down and shifts (its b and c are 0), so
    // the product leaves out the terms those zeros would add.
    Affine toOutput(const Affine& m) const {
        return {fit_.a * m.a,           fit_.d * m.b, fit_.a * m.c, fit_.d * m.d, fit_.a * m.tx + fit_.tx,
                fit_.d * m.ty + fit_.ty};
    }
    // True when the box (output pixels) misses the output entirely.
    bool outside(float minX, float minY, float maxX, float maxY) const {
        return maxX < 0 || maxY < 0 || minX > outputWidth_ || minY > outputHeight_;
    }

    void beginFrame();
    void endFrame();
    // Ends a frame whose drawing failed part way (memory ran out): what was
    // batched is dropped, an open render target closed, and the frame ended
    // with what it shows.
    void abandonFrame();

    // Room for `count` quads of `texture` (null: plain colour) drawn with
    // `blend`, after everything drawn so far: 4 vertices each, in output
    // pixels, in the order top left, top right, bottom right, bottom left as
    // seen on the output (triangles 0-1-2 and 0-2-3; SDL's software renderer
    // draws such quads, when upright and of one colour, as fast blits). The
    // pointer is valid until the next call into the renderer.
    Vertex* appendQuads(Texture* texture, BlendMode blend, int count) {
        if (texture != batchTexture_.get() || blend != batchBlend_) startBatch(texture, blend);
        const size_t need = vertexCount_ + 4 * static_cast<size_t>(count);
        if (need > vertexCapacity_) growVertices(need);
        Vertex* v = vertices_.get() + vertexCount_;
        if (!quadsOnly_) addQuadIndices(count);
        vertexCount_ = need;
        current_.quads += count;
        return v;
    }
    // One quad built by the caller, appended as appendQuads describes.
    void appendQuad(Texture* texture, BlendMode blend, const Vertex (&quad)[4]) {
        copyQuad(appendQuads(texture, blend, 1), quad, streamQuads_);
    }
    // One quad of one colour from its corners in output pixels and their
    // texture coordinates, listed from corner `first` of the arrays in the
    // order appendQuads describes. Built straight in the batch: a quad
    // built elsewhere and copied is read back before its stores have
    // landed, which stalls.
    void appendQuad(Texture* texture, BlendMode blend, const float (&x)[4], const float (&y)[4],
                    const Vec2 (&uv)[4], Color4B color, int first);
    // Triangles in design coordinates; indices refer to `vertices`.
    void drawTriangles(Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount);
    void drawColorQuad(const Affine& transform, const Rect& rect, const Color4B& color);
    // Draws the batch (before changing what it is drawn under).
    void flush();

    // The clip rectangle in force, in output pixels; false when there is
    // none.
    bool clipRect(SDL_Rect& rect) const;
    // Sets the clip rectangle (null: none) for what is drawn from here on;
    // what is batched is drawn first.
    void setClipRect(const SDL_Rect* rect);
    // Reads a rectangle of what is drawn (the open target, else the output)
    // in kMemoryFormat, rows packed top down; false when it cannot.
    bool readPixels(const SDL_Rect& rect, uint32_t* pixels);
    // Puts pixels (kMemoryFormat, rows packed) over the rectangle as they
    // are, within the clip rectangle.
    void writePixels(const SDL_Rect& rect, const uint32_t* pixels);

    // Draws what follows into `target`, cleared to opaque black and with no
    // clip rectangle, until endTarget, which puts the output (and its clip
    // rectangle) back as it was. Targets do not nest: false, and drawing
    // stays where it is, while one is open or when none can be made. On the
    // GPU the target is an SDL target texture; in memory the output surface
    // itself is drawn on (so the fast quad drawing serves targets too) and
    // its picture is copied out into the target at the end, what was on the
    // surface before being put back.
    bool beginTarget(RenderTarget& target);
    void endTarget();
    bool inTarget() const { return openTarget_ != nullptr; }
    // The texture coordinates, in a target, of a design point.
    Vec2 targetUV(Vec2 designPoint) const {
        const Vec2 p = fit_.apply(designPoint);
        return {outputWidth_ > 0 ? p.x / outputWidth_ : 0, outputHeight_ > 0 ? p.y / outputHeight_ : 0};
    }

    // The figures of the last finished frame, and of the one being drawn.
    const RenderStats& frameStats() const { return last_; }
    const RenderStats& currentStats() const { return current_; }

    // Window coordinates (SDL window points) to design coordinates.
    Vec2 windowToDesign(Vec2 windowPoint) const;
    // And back: design coordinates to window points.
    Vec2 designToWindow(Vec2 designPoint) const;

    // Drawn at the end of every frame once its screenshots are written, so
    // it shows on the output and never in a screenshot; empty: nothing.
    void setOverlay(std::function<void(Renderer&)> draw) { overlay_ = std::move(draw); }

    // Writes what is drawn so far as a PNG.
    bool savePNG(const std::string& path);
    // Writes the frame being drawn to `path` when it ends, before it is shown.
    void requestScreenshot(const std::string& path) { pendingShots_.push_back(path); }
    // Writes requests no frame has served (nothing was drawn) from what the
    // output holds now.
    void flushScreenshots();

    // Frees a texture's GPU copy if the renderer that made it still exists
    // (destroying a renderer frees its textures with it).
    static void releaseGpuCopy(uint64_t owner, SDL_Texture* copy);
    static void releaseGlCopy(uint64_t owner, unsigned texture, unsigned framebuffer);

    // SDL's renderer, when frames are drawn through it or in memory; null
    // when our own GL draws them.
    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* window() const { return window_; }

  private:
    // Copies the four vertices; `stream` writes them past the caches (see
    // streamQuads_) where the place allows.
    static void copyQuad(Vertex* to, const Vertex* quad, bool stream);
    void computeFit();
    void adopt(SDL_Renderer* r);
    // The software renderer on a memory surface of this size, replacing any.
    bool makeSurfaceRenderer(int width, int height);
    void dropSurfaceRenderer();
    void present();
    SDL_Texture* gpuTexture(Texture* t);
    // The GL texture a texture is drawn from (uploaded on its first use); 0
    // when it cannot be made.
    unsigned glTexture(Texture* t);
    // Draws the batch with our own GL.
    void flushToGl();
    // Makes our own GL context and batcher for the window; false when the
    // window should be drawn through SDL instead.
    bool startGl(Compose compose);
    // The SDL texture a render target's picture is drawn from.
    SDL_Texture* targetTexture(Texture* t);
    // Copies the memory surface into `pixels` (rows packed), or back.
    void copySurface(std::vector<uint32_t>& pixels, bool fromSurface);
    void startBatch(Texture* texture, BlendMode blend);
    // Draws the batch with the quad rasteriser when it can; false otherwise.
    bool drawBatchInSoftware();
    void growVertices(size_t need);
    // Switches the batch from the shared quad indices to its own list.
    void ownIndices();
    void clipToGuardBand();
    void addQuadIndices(int count);
    const int* quadIndices(size_t quads);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // what everything is drawn with, but for our own GL
    std::unique_ptr<GlBatcher> gl_;     // our own GL drawing, on the GPU path
    // Our GL's clip rectangle (SDL's renderer keeps its own).
    bool clipOn_ = false;
    SDL_Rect clip_{};
    // A window composed on the CPU: the window's own renderer, and the
    // texture each frame is copied into to be shown.
    SDL_Renderer* presenter_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    uint64_t serial_ = 0;  // tells this renderer's texture copies from others'
    Size design_{1136, 640};
    float scale_ = 1;
    Vec2 offset_;
    Affine fit_;
    float outputWidth_ = 0, outputHeight_ = 0;

    // The batch: one texture and blend mode, vertices in output pixels.
    RefPtr<Texture> batchTexture_;
    BlendMode batchBlend_ = BlendMode::Normal;
    // 64-byte aligned, so quads (80 bytes) start on 16-byte boundaries.
    struct AlignedFree {
        void operator()(Vertex* p) const { ::operator delete[](p, std::align_val_t(64)); }
    };
    std::unique_ptr<Vertex[], AlignedFree> vertices_;
    // Quads go straight to memory: in memory the batch is read by the
    // drawing's helper threads, and ordinary stores to lines they read the
    // frame before would wait on those cores, stalling the scene walk.
    bool streamQuads_ = false;
    size_t vertexCount_ = 0, vertexCapacity_ = 0;
    // While the batch holds only quads it uses the shared quad indices;
    // other triangles give it an index list of its own.
    bool quadsOnly_ = true;
    std::vector<int> indices_;
    std::vector<Vertex> triangleQuads_;  // triangles drawn in memory, as quads
    std::vector<int> quadIndices_;       // 0 1 2 0 2 3, 4 5 6 4 6 7, ...

    RenderStats current_, last_;
    std::vector<std::string> pendingShots_;
    std::function<void(Renderer&)> overlay_;

    // The target being drawn into, the clip rectangle in force when it was
    // opened, and (in memory) what the surface held then.
    RenderTarget* openTarget_ = nullptr;
    bool targetHadClip_ = false;
    SDL_Rect targetClip_{};
    std::vector<uint32_t> stash_;
    bool stashed_ = false;
    // Something was drawn on the output (not into a target) since the
    // frame's clear.
    bool outputDrawn_ = false;
};

inline void Renderer::copyQuad(Vertex* to, const Vertex* quad, bool stream) {
#if defined(__SSE2__)
    // Streaming stores need 16-byte places: quads after other triangles in
    // the batch may not have one.
    if (stream && (reinterpret_cast<uintptr_t>(to) & 15) == 0) {
        const __m128i* from = reinterpret_cast<const __m128i*>(quad);
        __m128i* dst = reinterpret_cast<__m128i*>(to);
        for (int i = 0; i < 5; ++i) _mm_stream_si128(dst + i, _mm_loadu_si128(from + i));
        return;
    }
#endif
    std::memcpy(static_cast<void*>(to), quad, 4 * sizeof(Vertex));
}

inline void Renderer::appendQuad(Texture* texture, BlendMode blend, const float (&x)[4], const float (&y)[4],
                                 const Vec2 (&uv)[4], Color4B color, int first) {
    Vertex* to = appendQuads(texture, blend, 1);
    const int k[4] = {first & 3, (first + 1) & 3, (first + 2) & 3, (first + 3) & 3};
#if defined(__SSE2__)
    // The 80 bytes as five 16-byte rows: x y c u | v x y c | u v x y | c u v x | y c u v.
    float c;
    std::memcpy(&c, &color, sizeof c);
    const __m128 rows[5] = {
        _mm_setr_ps(x[k[0]], y[k[0]], c, uv[k[0]].x), _mm_setr_ps(uv[k[0]].y, x[k[1]], y[k[1]], c),
        _mm_setr_ps(uv[k[1]].x, uv[k[1]].y, x[k[2]], y[k[2]]),
        _mm_setr_ps(c, uv[k[2]].x, uv[k[2]].y, x[k[3]]), _mm_setr_ps(y[k[3]], c, uv[k[3]].x, uv[k[3]].y)};
    float* dst = reinterpret_cast<float*>(to);
    // Streaming stores need 16-byte places: quads after other triangles in
    // the batch may not have one.
    if (streamQuads_ && (reinterpret_cast<uintptr_t>(to) & 15) == 0) {
        for (int i = 0; i < 5; ++i) _mm_stream_ps(dst + 4 * i, rows[i]);
    } else {
        for (int i = 0; i < 5; ++i) _mm_storeu_ps(dst + 4 * i, rows[i]);
    }
#else
    for (int i = 0; i < 4; ++i) {
        to[i].pos = {x[k[i]], y[k[i]]};
        to[i].color = color;
        to[i].uv = uv[k[i]];
    }
#endif
}

}  // namespace platform

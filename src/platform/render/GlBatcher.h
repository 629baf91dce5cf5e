// Drawing a window's frames with our own OpenGL: the same code on desktop
// OpenGL (2.1 or later) and on OpenGL ES 2.
//
// SDL makes the context; the few GL functions used are loaded through
// SDL_GL_GetProcAddress. One shader pair (valid as GLSL ES 1.00 and as
// desktop GLSL 1.10) draws textured triangles modulated by their vertex
// colour, with straight alpha. Batches of quads are streamed into one vertex
// buffer (orphaned at every draw) in the renderer's own vertex format, 80
// bytes a quad, and drawn through a fixed index buffer made once, one draw a
// batch; other triangles are drawn from their vertices laid out in order.
// Render targets are framebuffer objects, clipping is the scissor test and
// pixels are read back with glReadPixels.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Vertex;
enum class BlendMode;

class GlBatcher {
  public:
    // Makes a context for `window` (made with SDL_WINDOW_OPENGL) and the
    // shader and buffers; null, with `why` filled in, when any of it fails.
    // `es` asks for an OpenGL ES 2 context.
    static std::unique_ptr<GlBatcher> create(SDL_Window* window, bool es, std::string& why);
    ~GlBatcher();
    GlBatcher(const GlBatcher&) = delete;
    GlBatcher& operator=(const GlBatcher&) = delete;

    // True when the GL is rasterised on the CPU (llvmpipe and the like).
    bool rasterisesOnCpu() const;
    bool isEs() const { return es_; }
    // GL_VERSION, as the driver gives it.
    std::string version() const;

    // Draws on the window from here on, `width` x `height` pixels.
    void bindWindow(int width, int height);
    // Draws into the framebuffer `fbo` of that size; its picture is kept
    // with row 0 at the top, as image textures are.
    void bindTarget(unsigned fbo, int width, int height);
    // Fills the whole drawing area (scissor or not) with opaque black.
    void clear();
    // Limits drawing to the rectangle (pixels from the top left), or not.
    void setScissor(const SDL_Rect* rect);

    // Draws `count` vertices as quads (four each, corners in order around
    // the quad), or, with `indices`, the triangles they name.
    void draw(const Vertex* vertices, size_t count, const int* indices, size_t indexCount, unsigned texture,
              BlendMode blend);
    // Replaces the pixels of the rectangle (rows top down, RGBA bytes) as
    // they are, within the scissor.
    void drawPixels(const SDL_Rect& rect, const uint32_t* pixels);
    // Reads the rectangle of what is drawn (rows top down, RGBA bytes).
    bool readPixels(const SDL_Rect& rect, uint32_t* pixels);

    // Texture objects. `channels` is 4 (RGBA) or 3 (RGB); null pixels leave
    // them undefined. 0 when the GL refuses, with `why`.
    unsigned makeTexture(int width, int height, int channels, const void* pixels, std::string& why);
    void setFilter(unsigned texture, bool linear);
    void deleteTexture(unsigned texture);
    // A framebuffer drawing into `texture`; 0 when incomplete.
    unsigned makeFramebuffer(unsigned texture);
    void deleteFramebuffer(unsigned fbo);

    // Draws with 16-bit indices from here on, as on an ES 2 driver without
    // 32-bit ones: batches longer than kNarrowQuads take several draws.
    void useNarrowIndices();
    static constexpr size_t kNarrowQuads = 16384;  // 65,536 vertices

    void swap();
    // Bytes handed to the GL (vertices, indices, pixels) since the last call.
    uint64_t takeBytesUploaded() {
        const uint64_t b = bytes_;
        bytes_ = 0;
        return b;
    }
    // GL draw calls since the last call.
    int takeDrawCalls() {
        const int d = draws_;
        draws_ = 0;
        return d;
    }

    struct Functions;

  private:
    GlBatcher() = default;
    bool setUp(std::string& why);
    void useBlend(BlendMode blend);
    void bindTexture(unsigned texture);
    void setProjection();
    // The fixed index buffer holds room for at least `quads` quads.
    bool reserveQuadIndices(size_t quads);
    void upload(const void* data, size_t bytes);
    // Points the attributes at the streamed buffer from vertex `first` on.
    void pointAttributes(size_t first);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Functions> gl_;
    bool es_ = false;
    bool wideIndices_ = false;  // 32-bit indices (desktop GL, or the ES extension)
    unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0, scratch_ = 0;
    int projection_ = -1;
    size_t indexQuads_ = 0;  // quads the index buffer covers
    int maxTextureSize_ = 0;
    // The drawing area, whether it is a framebuffer object (drawn y up).
    int width_ = 0, height_ = 0;
    bool inTarget_ = false;
    bool scissorOn_ = false;
    SDL_Rect scissor_{};
    int blend_ = -1;  // the blend mode in force, -1: unknown
    unsigned boundTexture_ = 0;
    std::vector<uint8_t> expanded_;  // triangles laid out in order
    uint64_t bytes_ = 0;
    int draws_ = 0;
};

}  // namespace platform

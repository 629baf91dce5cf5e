// Drawing through SDL's 2D renderer.
//
// Nodes hand over textured, coloured triangles in design coordinates; the
// renderer maps them into the output with the show-all fit (the whole design
// area scaled uniformly, centred, the leftover strips black) and batches
// consecutive triangles that share a texture and blend mode into one
// SDL_RenderGeometry call. In a window the renderer is accelerated where the
// system allows; headless it is SDL's software renderer on a memory surface.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

class Texture;

enum class BlendMode { Normal, Additive, None };

struct Vertex {
    Vec2 pos;  // design coordinates
    Color4B color;
    Vec2 uv;
};

class Renderer {
  public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool initHeadless(int width, int height);
    bool initWindow(const std::string& title, int width, int height);
    bool isHeadless() const { return surface_ != nullptr; }

    void setDesignSize(Size s) { design_ = s; }
    Size designSize() const { return design_; }
    // Output size in pixels.
    Size outputSize() const;
    // Pixels per design point, and where the design area starts (pixels).
    float fitScale() const { return scale_; }
    Vec2 fitOffset() const { return offset_; }

    void beginFrame();
    void endFrame();

    void drawTriangles(Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount);
    void drawColorQuad(const Affine& transform, const Rect& rect, const Color4B& color);
    void flush();

    // Window coordinates (SDL window points) to design coordinates.
    Vec2 windowToDesign(Vec2 windowPoint) const;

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

    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* window() const { return window_; }

  private:
    void computeFit();
    void adopt(SDL_Renderer* r);
    SDL_Texture* gpuTexture(Texture* t);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Size design_{1136, 640};
    float scale_ = 1;
    Vec2 offset_;

    uint64_t serial_ = 0;
    Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<std::string> pendingShots_;
};

}  // namespace platform

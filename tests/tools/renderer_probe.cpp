// Names the renderer SDL gives a window made as the runtime makes its own
// (the same window flags, the same renderer request), so a test can tell
// that a driver asked for with SDL_RENDER_DRIVER is the one drawing: SDL
// falls back to another driver without a word when the one asked for
// cannot start.
//
//     renderer_probe
//
// Prints `<driver name> | <GL_VERSION> | <GL_RENDERER>` (the GL strings for
// OpenGL drivers only) and exits 0, or 1 with a reason when no window or
// renderer can be made.
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320, 240,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) {
        std::printf("no renderer: %s\n", SDL_GetError());
        return 1;
    }
    const char* version = "";
    const char* device = "";
    if (std::strncmp(info.name, "opengl", 6) == 0) {
        using GetString = const unsigned char* (*)(unsigned int);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (getString) {
            if (const unsigned char* v = getString(0x1F02))
                version = reinterpret_cast<const char*>(v);  // GL_VERSION
            if (const unsigned char* r = getString(0x1F01))
                device = reinterpret_cast<const char*>(r);  // GL_RENDERER
        }
    }
    std::printf("%s | %s | %s\n", info.name, version, device);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

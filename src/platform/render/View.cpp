/*
 * Builds window or headless views from a stored preference and tracks the one the director draws
 * into. Unless headless is asked for, create() tries a window first and falls back to an offscreen
 * view. setCurrentView() only borrows its view, which must stay alive while current; adoptView()
 * takes ownership and then installs it the same way.
 */
#include "platform/render/View.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"

namespace platform {
namespace {
View* g_view = nullptr;
std::unique_ptr<View> g_ownedView;
ViewPreference g_preference;
}  // namespace

void setViewPreference(const ViewPreference& p) {
    g_preference = p;
}

std::unique_ptr<View> View::createWindow(const std::string& title, int width, int height) {
    return createWindow(title, width, height, g_preference.compose);
}

std::unique_ptr<View> View::createWindow(const std::string& title, int width, int height,
                                         Renderer::Compose compose) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("view: no display: %s", SDL_GetError());
        return nullptr;
    }
    // Read after the argument, so it overrides even an explicit choice by the caller; an
    // unrecognised value leaves that choice as it was.
    if (const char* e = std::getenv("QN_RENDER_COMPOSE")) {
        if (!std::strcmp(e, "gpu"))
            compose = Renderer::Compose::Gpu;
        else if (!std::strcmp(e, "cpu"))
            compose = Renderer::Compose::Cpu;
        else if (!std::strcmp(e, "auto"))
            compose = Renderer::Compose::Auto;
    }
    std::unique_ptr<View> v(new View());
    if (!v->renderer_.initWindow(title, width, height, compose)) return nullptr;
    return v;
}

std::unique_ptr<View> View::createHeadless(int width, int height) {
    std::unique_ptr<View> v(new View());
    if (!v->renderer_.initHeadless(width, height)) return nullptr;
    return v;
}

std::unique_ptr<View> View::create(const std::string& title) {
    if (!g_preference.headless) {
        int w = g_preference.width, h = g_preference.height;
        // Filled in only when video starts and the query succeeds; otherwise the preferred size
        // stands.
        SDL_DisplayMode mode;
        // A full-screen window starts at the desktop's size, which is all it
        // gets where no window manager takes it to full screen.
        if ((w <= 0 || g_preference.fullscreen) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 &&
            SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            w = mode.w;
            h = mode.h;
        }
        const std::string& shown = g_preference.title.empty() ? title : g_preference.title;
        // Each side falls back separately: if the desktop query fails, a preference of 0 x 800
        // opens 1136 x 800.
        if (auto v = createWindow(shown, w > 0 ? w : 1136, h > 0 ? h : 640)) {
            // A refused switch to full screen is only logged, and the window is still returned.
            if (g_preference.fullscreen &&
                SDL_SetWindowFullscreen(v->renderer().window(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                log("view: cannot fill the desktop: %s", SDL_GetError());
            return v;
        }
        log("view: no window, running headless");
    }
    // Starts again from the preference, so a desktop size found above does not carry over; a width
    // of 0 means 1136 here.
    int w = g_preference.width > 0 ? g_preference.width : 1136;
    int h = g_preference.height > 0 ? g_preference.height : 640;
    return createHeadless(w, h);
}

View* currentView() {
    return g_view;
}

void setCurrentView(View* view) {
    g_view = view;
    Director& d = Director::instance();
    // A null view detaches the director from its renderer and skips the steps below.
    d.setRenderer(view ? &view->renderer() : nullptr);
    if (view) view->renderer().setDesignSize(d.getWinSize());
    // The texture cache joins the director's cache purge from now on, also
    // when nothing has loaded an image yet.
    if (view) TextureCache::instance();
}

void adoptView(std::unique_ptr<View> view) {
    g_ownedView = std::move(view);
    // The argument is null after the move, so the pointer comes from the new owner.
    setCurrentView(g_ownedView.get());
}

}  // namespace platform

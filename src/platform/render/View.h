// The view the director draws into: a window, or an offscreen surface when
// running headless. The host makes it before launch; the launch handler makes
// a full-screen one only when the host did not.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Renderer.h"

namespace platform {

// What kind of view the host wants the runtime to make.
struct ViewPreference {
    bool headless = false;
    int width = 1136;  // window size in pixels; 0: fill the screen
    int height = 640;
    // Where a window's frames are drawn (see Renderer::Compose); the
    // environment variable QN_RENDER_COMPOSE=gpu|cpu|auto overrides it.
    Renderer::Compose compose = Renderer::Compose::Auto;
    std::string title;        // a window's title; empty: the one the runtime gives
    bool fullscreen = false;  // a window fills the desktop (the design area is fitted in as always)
};
void setViewPreference(const ViewPreference& p);

class View {
  public:
    // The view the preference asks for, titled; a window falls back to
    // headless when no display is available.
    static std::unique_ptr<View> create(const std::string& title);
    // A window of the given pixel size; null when no display is available.
    static std::unique_ptr<View> createWindow(const std::string& title, int width, int height);
    static std::unique_ptr<View> createWindow(const std::string& title, int width, int height,
                                              Renderer::Compose compose);
    static std::unique_ptr<View> createHeadless(int width, int height);

    Renderer& renderer() { return renderer_; }

  private:
    View() = default;
    Renderer renderer_;
};

// The view the host installed (or the launch handler made); not owned.
View* currentView();
void setCurrentView(View* view);
// Keeps a view made by the runtime itself alive for the process.
void adoptView(std::unique_ptr<View> view);

}  // namespace platform

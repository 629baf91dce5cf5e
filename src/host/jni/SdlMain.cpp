// The game loop of SDL's Android activity. Once the activity has loaded the
// libraries it calls SDL_main on a thread of its own, which becomes the
// runtime's main thread: the game is read from the package's assets, the
// user data kept in the application's files, and frames run until the
// activity finishes. The activity's own entry points (Natives.cpp) still
// deliver the host's calls; SDL delivers the screen's touches, the back key
// and typing here, and the lifecycle through the watch the engine installs.
#include <SDL.h>
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "core/bridge/NativeBridge.h"
#include "host/jni/EngineStart.h"
#include "platform/director/Director.h"
#include "platform/input/TextInput.h"
#include "platform/render/Renderer.h"

namespace {

using platform::Director;

// One poll's events; false once SDL says the application quits.
bool pollEvents() {
    Director& director = Director::instance();
    platform::Renderer* renderer = director.getRenderer();
    int w = 0, h = 0;
    if (renderer && renderer->window()) SDL_GetWindowSize(renderer->window(), &w, &h);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!renderer) break;
                const auto phase = e.type == SDL_FINGERDOWN     ? platform::TouchPhase::Began
                                   : e.type == SDL_FINGERMOTION ? platform::TouchPhase::Moved
                                                                : platform::TouchPhase::Ended;
                std::vector<std::pair<int, platform::Vec2>> points{
                    {static_cast<int>(e.tfinger.fingerId),
                     renderer->windowToDesign({e.tfinger.x * w, e.tfinger.y * h})}};
                director.mainQueue().post([phase, points = std::move(points)] {
                    Director::instance().touchDispatcher().dispatch(phase, points);
                });
                break;
            }
            case SDL_KEYDOWN:
                // The activity hands the back key to SDL as this key.
                if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                    director.mainQueue().post([] { NativeBridge_J2cBackButtonEvent(); });
                    break;
                }
                [[fallthrough]];
            case SDL_TEXTINPUT:
                director.mainQueue().post([e] { platform::TextInput::instance().handleEvent(e); });
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace

extern "C" JNIEXPORT int SDL_main(int, char*[]) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!jnihost::startEngine("", "", false, "SDL_main")) return 1;
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        if (!pollEvents()) break;
        const auto now = std::chrono::steady_clock::now();
        // A stall (the activity paused, a debugger) counts as a quarter
        // second at most, as on the desktop.
        const float ms = std::min(250.0f, std::chrono::duration<float, std::milli>(now - last).count());
        last = now;
        if (!jnihost::runFrame(ms)) break;
    }
    return 0;
}

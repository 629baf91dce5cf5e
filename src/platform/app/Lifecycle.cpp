#include "platform/app/Lifecycle.h"

#include <SDL.h>

#include <atomic>

#include "platform/director/Director.h"

namespace platform {

namespace {

std::atomic<Application*> g_app{nullptr};

// Runs on whichever thread pushed the event (the activity's on Android), so
// it only posts; SDL_WILLENTER* come first of each pair and are the ones
// taken, so a handler runs once per change.
int onEvent(void*, SDL_Event* e) {
    Application* app = g_app.load();
    if (!app) return 1;
    MainQueue& queue = Director::instance().mainQueue();
    switch (e->type) {
        case SDL_APP_WILLENTERBACKGROUND:
            queue.post([app] {
                if (g_app.load() == app) app->applicationDidEnterBackground();
            });
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            queue.post([app] {
                if (g_app.load() == app) app->applicationWillEnterForeground();
            });
            break;
        case SDL_APP_LOWMEMORY:
            queue.post([] { Director::instance().purgeCachedData(); });
            break;
        default:
            break;
    }
    return 1;
}

}  // namespace

void watchLifecycle(Application* app) {
    Application* before = g_app.exchange(app);
    if (app && !before) SDL_AddEventWatch(onEvent, nullptr);
    if (!app && before) SDL_DelEventWatch(onEvent, nullptr);
}

}  // namespace platform

// The application's lifecycle as SDL reports it: on Android, SDL turns the
// activity's pause and resume and the system's memory warnings into
// SDL_APP_* events, sent from the activity's thread the moment they happen.
// watchLifecycle hands each to the main thread, in order, to run at the start
// of the next frame: entering the background calls the application's
// background handler, coming back its foreground handler, and low memory
// purges every cache (Director::purgeCachedData).
#pragma once

#include "platform/app/Application.h"

namespace platform {

// Starts (or, with null, stops) handing lifecycle events to `app`. Needs
// SDL's event queue (SDL_INIT_EVENTS, which the video subsystem brings).
void watchLifecycle(Application* app);

}  // namespace platform

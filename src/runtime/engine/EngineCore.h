// The engine core: starts the script state and the managers in a fixed
// order, runs the per-frame update of every manager and then the script's
// UpdateEngine, and restarts the whole engine layer on request.
//
// There is one engine core, made by the launch handler and never deleted
// (g_pEngineCore). A restart runs Destroy then Create on the same object; it
// is carried out at the start of the next frame, never while the script
// function that asked for it is still running. Managers without a start step
// (timers and the others that are global singletons) keep their objects and
// ID counters across a restart.
#pragma once

#include "core/system/Coordinates.h"
#include "platform/app/Application.h"

class qn_CEngineCore {
  public:
    virtual ~qn_CEngineCore() = default;

    bool Create();
    void Update(int elapsedMs);
    void Destroy();
    void Pause();
    void Resume();

    bool IsPaused() const { return m_isPaused; }

  private:
    bool m_isPaused = false;
};

extern qn_CEngineCore* g_pEngineCore;

// Asks for Destroy + Create at the start of the next frame; several requests
// before then make one restart.
void EngineCore_RequestRestart();

// The application object of the runtime: launch, background, foreground.
// Launched once by the host; from then on also told of the system's
// lifecycle events (platform::watchLifecycle) until it is destroyed.
class AppDelegate : public platform::Application {
  public:
    ~AppDelegate() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

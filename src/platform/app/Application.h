// The application object the host drives: launch once, then background and
// foreground as the system reports them.
#pragma once

namespace platform {

class Application {
  public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace platform

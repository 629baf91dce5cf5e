// The channel to the host application (on Android: the host activity over
// JNI; on the desktop: the runner, which records the calls). The runtime
// calls out through the installed bridge; with none installed a call reaches
// nobody and is dropped.
#pragma once

#include <string>

namespace platform {

class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // Called on the main thread with the code and the text, in that order of
    // meaning; the host decides what each code does.
    virtual void callHost(int code, const std::string& text) = 0;
};

// Installs the bridge (not owned); null removes it.
void setHostBridge(HostBridge* bridge);
HostBridge* hostBridge();

}  // namespace platform

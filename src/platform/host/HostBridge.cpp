/*
 * Keeps one borrowed pointer, which the caller must keep alive while installed.
 */
#include "platform/host/HostBridge.h"

namespace platform {
namespace {
HostBridge* g_bridge = nullptr;
}
void setHostBridge(HostBridge* bridge) {
    g_bridge = bridge;
}
HostBridge* hostBridge() {
    return g_bridge;
}
}  // namespace platform

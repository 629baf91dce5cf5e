// The scenes' hooks into the engine: every frame drives the engine core's
// update, and every touch point goes to the script first, then to the GUI.
#pragma once

namespace QNSCENEENTRY {
// Installs the hooks into every scene, present and future; done by the
// engine core's Create, and harmless to repeat.
void Install();
}  // namespace QNSCENEENTRY

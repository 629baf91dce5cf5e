/*
 * Joins the scene manager's events to the engine through two plain functions, handed over together
 * in one hooks struct when the core starts.
 */
#include "runtime/scene/SceneEntry.h"

#include "core/scene/InputManager.h"
#include "core/scene/Scene.h"
#include "gui/manager/GUIManager.h"
#include "runtime/engine/EngineCore.h"

namespace {

// Frames that come while no core exists are ignored.
void frame(int elapsedMs) {
    if (g_pEngineCore) g_pEngineCore->Update(elapsedMs);
}

void touch(QNSCENEMANAGER::ETouchPhase phase, float x, float y) {
    using Phase = QNSCENEMANAGER::ETouchPhase;
    // There is no default case: a phase other than these three reaches neither receiver.
    switch (phase) {
        case Phase::Began:
            QNINPUTMANAGER::OnTouchBegan(x, y);
            QNGUIMANAGER::OnTouchBegan(x, y);
            break;
        case Phase::Moved:
            QNINPUTMANAGER::OnTouchMoved(x, y);
            QNGUIMANAGER::OnTouchMoved(x, y);
            break;
        case Phase::Ended:
            QNINPUTMANAGER::OnTouchEnded(x, y);
            QNGUIMANAGER::OnTouchEnded(x, y);
            break;
    }
}

}  // namespace

namespace QNSCENEENTRY {
void Install() {
    QNSCENEMANAGER::SSceneHooks hooks;
    hooks.frame = frame;
    hooks.touch = touch;
    QNSCENEMANAGER::InstallSceneHooks(hooks);
}
}  // namespace QNSCENEENTRY

/*
 * Launches the engine layer, drives it each frame and restarts it. The launch handler sets the
 * design size, makes sure there is a view, then makes the core and calls Create, which opens the
 * script state, installs the scene hooks, starts the managers and raises InitEngine. From then on
 * the frame hook leads to Update. A restart is posted to the director's main queue, where Destroy
 * and Create run on the same core.
 */
#include "runtime/engine/EngineCore.h"

#include "core/callback/ScriptCallback.h"
#include "core/scene/Scene.h"
#include "core/system/OS.h"
#include "core/timer/Timer.h"
#include "gameplay/collision/CollisionManager.h"
#include "gameplay/particle/ParticleManager.h"
#include "gui/manager/GUIManager.h"
#include "platform/app/Lifecycle.h"
#include "platform/audio/AudioEngine.h"
#include "platform/director/Director.h"
#include "platform/render/View.h"
#include "runtime/scene/SceneEntry.h"
#include "services/datasheet/DataSheetManager.h"
#include "services/http/HttpNetwork.h"
#include "world/actor/ActorManager.h"
#include "world/effect/EffectManager.h"

qn_CEngineCore* g_pEngineCore = nullptr;

namespace {
// True from the first request until the posted job begins; this is what folds several requests
// into one.
bool g_restartPending = false;
constexpr char kViewTitle[] = "ZaDevevo3_6";
}  // namespace

bool qn_CEngineCore::Create() {
    OS_Log("qn_CEngineCore::Create", LOG_COLOR_NORMAL);
    QNCALLBACK::IScriptHost* script = QNCALLBACK::Host();
    if (!script) {
        OS_Log("qn_CEngineCore::Create: no script host is installed", LOG_COLOR_ERROR);
        return false;
    }
    script->OpenState();
    QNSCENEENTRY::Install();

    // Managers with a start step, in order; the first failure stops here.
    if (!QNSCENEMANAGER::Create()) return false;
    if (!QNGUIMANAGER::Create()) return false;
    if (!QNEFFECTMANAGER::Create()) return false;
    if (!QNPARTICLESYSTEM::Create()) return false;
    if (!QNDATASHEETMANAGER::Create()) return false;

    script->LoadEngineFiles();
    script->RegisterEngineFunctions();
    // Raised after the managers have started and the functions are registered, since the script's
    // InitEngine may use both.
    QNCALLBACK::Raise(QNCALLBACK::InitEngine);
    // Clears the core's flag only. The director's pause isn't lifted, so after a restart made
    // while paused the script still has to call qn_ResumeEngine.
    m_isPaused = false;
    return true;
}

// The flag is read once, at the top: a pause made by a callback during this update lets the rest
// of the frame run and holds from the next one. UpdateEngine comes last, so the script sees what
// the managers did this frame.
void qn_CEngineCore::Update(int elapsedMs) {
    if (m_isPaused) return;
    QNACTORMANAGER::Update(elapsedMs);
    QNGUIMANAGER::Update(elapsedMs);
    QNEFFECTMANAGER::Update(elapsedMs);
    QNPARTICLESYSTEM::Update(elapsedMs);
    QNCOLLISIONMANAGER::Update(elapsedMs);
    QNTIMER::UpdateTimer(elapsedMs);
    g_httpNetwork.Update();
    QNCALLBACK::Raise(QNCALLBACK::UpdateEngine, elapsedMs);
}

// Stops the managers in the reverse of Create's order and closes the script state last, so it is
// still open while they shut down.
void qn_CEngineCore::Destroy() {
    QNDATASHEETMANAGER::Destroy();
    QNPARTICLESYSTEM::Destroy();
    QNEFFECTMANAGER::Destroy();
    QNGUIMANAGER::Destroy();
    QNSCENEMANAGER::Destroy();
    if (QNCALLBACK::IScriptHost* script = QNCALLBACK::Host()) script->CloseState();
}

void qn_CEngineCore::Pause() {
    platform::Director::instance().pause();
    m_isPaused = true;
}

void qn_CEngineCore::Resume() {
    platform::Director::instance().resume();
    m_isPaused = false;
}

void EngineCore_RequestRestart() {
    if (g_restartPending || !g_pEngineCore) return;
    g_restartPending = true;
    platform::Director::instance().mainQueue().post([] {
        // Cleared before the work, so a request made by InitEngine during this restart queues
        // another one instead of being dropped.
        g_restartPending = false;
        g_pEngineCore->Destroy();
        g_pEngineCore->Create();
    });
}

bool AppDelegate::applicationDidFinishLaunching() {
    OS_Log("qn runtime: launching", LOG_COLOR_NORMAL);
    g_screenWidth = 1136;
    g_screenHeight = 640;
    g_designWidth = g_screenWidth;
    g_designHeight = g_screenHeight;

    platform::Director& director = platform::Director::instance();
    // A view that is already current is kept; one is made only when there is none.
    if (!platform::currentView()) {
        auto view = platform::View::create(kViewTitle);
        if (!view) {
            OS_Log("qn runtime: no view could be made", LOG_COLOR_ERROR);
            return false;
        }
        platform::adoptView(std::move(view));
    }
    // Show-all: the view fits the whole design area, letterboxed.
    director.setDesignResolution(
        platform::Size(static_cast<float>(g_screenWidth), static_cast<float>(g_screenHeight)));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60.0f);

    // Set before Create runs, because InitEngine may call script functions that test this pointer.
    g_pEngineCore = new qn_CEngineCore();
    if (!g_pEngineCore->Create()) return false;
    platform::watchLifecycle(this);
    OS_Log("qn runtime: engine started", LOG_COLOR_NORMAL);
    return true;
}

AppDelegate::~AppDelegate() {
    // The watcher was given this object's address, so it must be cleared before the object goes.
    platform::watchLifecycle(nullptr);
}

// Leaves m_isPaused alone, so a pause made by the script still holds after the return to the
// foreground.
void AppDelegate::applicationDidEnterBackground() {
    platform::Director::instance().stopAnimation();
    platform::AudioEngine::instance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    platform::Director::instance().startAnimation();
    platform::AudioEngine::instance().resumeBackgroundMusic();
}

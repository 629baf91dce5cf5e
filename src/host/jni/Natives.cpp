// The native methods the Java side calls.
//
// org.qnrt.host.GameActivity, the host activity, declares the five entry
// points of the bridge as static natives:
//     J2cCall(String)          -> FromNative(text)
//     J2cCompletedUnityAds()   -> OnCompletedUnityAds()
//     J2cBackButtonEvent()     -> OnBackButtonEvent()
//     J2cOnPause()             -> OnPause()
//     J2cOnResume()            -> OnResume()
// They may be called on any Java thread. Each one converts its argument there
// (the Java string is only valid during the call) and posts the script call
// to the director's main-thread queue; the next frame runs it on the main
// thread. Calls made before the engine started wait in the queue for the
// first frame, which comes after the script's InitEngine; if the engine never
// starts they are never delivered.
//
// org.qnrt.host.GameLoop drives the runtime:
//     boolean nativeStart(String gameDir, String dataDir, boolean headless)
//     boolean nativeFrame(float dtMs)
//     boolean nativeFrames(int n, float dtMs)
// The thread that calls nativeStart becomes the main thread: frames asked for
// from any other thread are refused, since the script state belongs to one
// thread.
#include <SDL.h>
#include <jni.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/bridge/NativeBridge.h"
#include "host/jni/EngineStart.h"
#include "host/jni/JavaHost.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/FileSystem.h"
#include "platform/render/View.h"
#include "runtime/engine/EngineCore.h"
#include "script/ScriptHost.h"

namespace {

using jnihost::JavaHost;
using platform::Director;

enum class EngineState { NotStarted, Running, Failed };
// Written by the starting thread, read by whichever thread asks for a frame.
std::atomic<EngineState> g_state{EngineState::NotStarted};
std::thread::id g_mainThread;  // set before g_state leaves NotStarted

void postToMain(platform::MainQueue::Task task) {
    Director::instance().mainQueue().post(std::move(task));
}

bool onMainThread(const char* what) {
    if (g_state != EngineState::Running) return false;
    if (std::this_thread::get_id() == g_mainThread) return true;
    platform::log("GameLoop.%s: refused on a thread other than the one that started the engine", what);
    return false;
}

bool frame(float dtMs) {
    Director& d = Director::instance();
    if (d.isEnded()) return false;
    d.mainLoop(dtMs / 1000.0f);
    return !d.isEnded();
}

}  // namespace

namespace jnihost {

bool startEngine(const std::string& game, const std::string& data, bool headless, const char* who) {
    if (g_state != EngineState::NotStarted) {
        platform::log("%s: the engine was started before", who);
        return false;
    }
    g_state = EngineState::Failed;
    g_mainThread = std::this_thread::get_id();

    // An empty game folder is the package's assets (Android); an empty data
    // folder is SDL's preference path (the application's files on Android).
    if (game.empty())
        platform::FileSystem::instance().setAssetRoot();
    else
        platform::FileSystem::instance().setRoot(game);
    platform::setDataDirectory(!data.empty() ? data : platform::defaultDataDirectory("game"));
    if (SDL_Init(0) != 0) {
        platform::log("%s: SDL cannot start: %s", who, SDL_GetError());
        return false;
    }
    platform::ViewPreference pref;
    pref.headless = headless;
    platform::setViewPreference(pref);
    platform::setHostBridge(&JavaHost::instance());

    LuaGlue_InstallScriptHost();
    static AppDelegate app;
    if (!app.applicationDidFinishLaunching()) {
        platform::log("%s: the engine did not start", who);
        return false;
    }
    g_state = EngineState::Running;
    return true;
}

bool runFrame(float dtMs) {
    return frame(dtMs);
}

}  // namespace jnihost

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    JavaHost::instance().attach(vm, env);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    if (platform::hostBridge() == &JavaHost::instance()) platform::setHostBridge(nullptr);
    JavaHost::instance().detach(env);
}

// ---- org.qnrt.host.GameActivity ---------------------------------------------

JNIEXPORT void JNICALL Java_org_qnrt_host_GameActivity_J2cCall(JNIEnv* env, jclass, jstring text) {
    postToMain([t = jnihost::toUtf8(env, text)] { NativeBridge_J2cCall(t); });
}

JNIEXPORT void JNICALL Java_org_qnrt_host_GameActivity_J2cCompletedUnityAds(JNIEnv*, jclass) {
    postToMain([] { NativeBridge_J2cCompletedUnityAds(); });
}

JNIEXPORT void JNICALL Java_org_qnrt_host_GameActivity_J2cBackButtonEvent(JNIEnv*, jclass) {
    postToMain([] { NativeBridge_J2cBackButtonEvent(); });
}

JNIEXPORT void JNICALL Java_org_qnrt_host_GameActivity_J2cOnPause(JNIEnv*, jclass) {
    postToMain([] { NativeBridge_J2cOnPause(); });
}

JNIEXPORT void JNICALL Java_org_qnrt_host_GameActivity_J2cOnResume(JNIEnv*, jclass) {
    postToMain([] { NativeBridge_J2cOnResume(); });
}

// ---- org.qnrt.host.GameLoop -------------------------------------------------

// Starts the engine once per process: the game folder is the root of every
// resource name (empty: the package's assets), the data folder keeps the
// user data (empty: SDL's preference path), and headless runs draw
// offscreen. False when the engine did not start, or was
// started before.
JNIEXPORT jboolean JNICALL Java_org_qnrt_host_GameLoop_nativeStart(JNIEnv* env, jclass, jstring gameDir,
                                                                   jstring dataDir, jboolean headless) {
    return jnihost::startEngine(jnihost::toUtf8(env, gameDir), jnihost::toUtf8(env, dataDir),
                                headless == JNI_TRUE, "GameLoop.nativeStart")
               ? JNI_TRUE
               : JNI_FALSE;
}

// One frame of dtMs milliseconds. False once the game has ended, before a
// successful start, or on a thread other than the main thread.
JNIEXPORT jboolean JNICALL Java_org_qnrt_host_GameLoop_nativeFrame(JNIEnv*, jclass, jfloat dtMs) {
    if (!onMainThread("nativeFrame")) return JNI_FALSE;
    return frame(dtMs) ? JNI_TRUE : JNI_FALSE;
}

// n frames of dtMs milliseconds each, stopping early when the game ends.
JNIEXPORT jboolean JNICALL Java_org_qnrt_host_GameLoop_nativeFrames(JNIEnv*, jclass, jint n, jfloat dtMs) {
    if (!onMainThread("nativeFrames")) return JNI_FALSE;
    for (jint i = 0; i < n; ++i)
        if (!frame(dtMs)) return JNI_FALSE;
    return JNI_TRUE;
}

}  // extern "C"

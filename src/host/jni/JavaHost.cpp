/*
 * Carries calls from the engine to one static Java method and turns Java strings into UTF-8.
 * attach() has to run first, because it fills the VM, class and method that the other methods
 * read; while any of them is missing, callHost() returns without doing anything. Otherwise
 * callHost() takes an environment for its own thread from env(), builds a UTF-16 string and makes
 * the call. A Java exception is cleared before control returns to the native caller.
 */
#include "host/jni/JavaHost.h"

#include "host/jni/Utf16.h"
#include "platform/base/Log.h"

namespace jnihost {
namespace {

static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 unit");

// Detaches, when the thread ends, a thread the bridge attached to the VM.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// Drops a pending exception so that the native side can go on calling JNI;
// the host's own failure must not stop the game.
void dropException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    platform::log("java host: %s; the exception is dropped", what);
    env->ExceptionDescribe();  // prints it and clears it
    env->ExceptionClear();
}

}  // namespace

JavaHost& JavaHost::instance() {
    static JavaHost host;
    return host;
}

void JavaHost::attach(JavaVM* vm, JNIEnv* env) {
    vm_ = vm;
    jclass local = env->FindClass(kHostClass);
    if (!local) {
        env->ExceptionClear();
        platform::log("java host: no class %s; host calls go nowhere", kHostClass);
        return;
    }
    // FindClass gives a local reference that dies when JNI_OnLoad returns. The global one works on
    // every thread and keeps the class loaded, which method_ depends on.
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    method_ = env->GetStaticMethodID(class_, "Jni_Call", "(Ljava/lang/String;I)V");
    if (!method_) {
        env->ExceptionClear();
        platform::log("java host: %s has no static Jni_Call(String, int); host calls go nowhere", kHostClass);
    }
}

void JavaHost::detach(JNIEnv* env) {
    if (class_) env->DeleteGlobalRef(class_);
    class_ = nullptr;
    method_ = nullptr;
    vm_ = nullptr;
}

JNIEnv* JavaHost::env() {
    if (!vm_) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    if (rc != JNI_EDETACHED) return nullptr;
    if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    // Set only for a thread attached here: a Java thread returned above, so the bridge never
    // detaches it.
    t_attached.vm = vm_;
    return env;
}

void JavaHost::callHost(int code, const std::string& text) {
    if (!class_ || !method_) return;
    JNIEnv* e = env();
    if (!e) return;
    const std::u16string units = utf8ToUtf16(text);
    jstring jtext =
        e->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!jtext) {
        dropException(e, "the text for Jni_Call could not be made");
        return;
    }
    e->CallStaticVoidMethod(class_, method_, jtext, static_cast<jint>(code));
    dropException(e, "Jni_Call threw");
    // An attached native thread has no Java caller to return to, so undeleted local references
    // would pile up until it detaches.
    e->DeleteLocalRef(jtext);
}

std::string toUtf8(JNIEnv* env, jstring s) {
    if (!s) return {};
    const jsize n = env->GetStringLength(s);
    std::u16string units(static_cast<size_t>(n), u'\0');
    env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

}  // namespace jnihost

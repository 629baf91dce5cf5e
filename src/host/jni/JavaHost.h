// The host bridge to the Java host activity.
//
// callHost(code, text) calls the activity's `static void Jni_Call(String text,
// int code)`. The class and the method are looked up once, when the library
// is loaded: JNI_OnLoad runs with the class loader of the code that loaded
// the library, which can see the activity's class, while a lookup made later
// from a thread the native side attached itself would only see the system
// class loader. A host class without Jni_Call (or with another signature)
// leaves the bridge installed but silent: calls reach no Java code.
#pragma once

#include <jni.h>

#include <string>

#include "platform/host/HostBridge.h"

namespace jnihost {

// The host activity class, in JNI notation. The exported entry points in
// Natives.cpp carry the same name in their symbols.
constexpr char kHostClass[] = "org/qnrt/host/GameActivity";

class JavaHost : public platform::HostBridge {
  public:
    static JavaHost& instance();

    // Keeps the VM and looks up the host class and Jni_Call with the loading
    // thread's environment. Clears the exception a failed lookup leaves.
    void attach(JavaVM* vm, JNIEnv* env);
    void detach(JNIEnv* env);

    bool hasHostMethod() const { return method_ != nullptr; }

    // Runs on any thread; a thread unknown to the VM is attached (as a daemon,
    // detached again when it ends).
    void callHost(int code, const std::string& text) override;

    // The JNIEnv of the calling thread, attaching it when needed; null if
    // there is no VM or attaching fails.
    JNIEnv* env();

  private:
    JavaVM* vm_ = nullptr;
    jclass class_ = nullptr;  // global reference
    jmethodID method_ = nullptr;
};

// Java string -> UTF-8 (see Utf16.h); a null string gives "".
std::string toUtf8(JNIEnv* env, jstring s);

}  // namespace jnihost

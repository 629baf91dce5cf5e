// The two-way channel to the host activity.
//
// Out: JniCall(code, text) reaches the host's static Jni_Call(text, code)
// through the installed platform host bridge; with no host it does nothing.
// In: the five entry points below each call one script callback. They touch
// the script state and so run on the main thread only; hosts on other threads
// (JNI) post them to the director's main-thread queue. Before the engine core
// has started they are dropped.
#pragma once

#include <string>

void JniCall(int code, const char* text);

// The text may hold any bytes, NUL included; the script gets all of them.
void NativeBridge_J2cCall(const std::string& text);  // -> FromNative(text)
void NativeBridge_J2cCompletedUnityAds();            // -> OnCompletedUnityAds()
void NativeBridge_J2cBackButtonEvent();              // -> OnBackButtonEvent()
void NativeBridge_J2cOnPause();                      // -> OnPause()
void NativeBridge_J2cOnResume();                     // -> OnResume()

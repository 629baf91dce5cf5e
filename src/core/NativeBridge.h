// The two-way channel to the host activity.
//
// Out: JniCall(code, text) reaches the host's static Jni_Call(text, code)
// through the installed platform host bridge; with no host it does nothing.
// In: the five entry points below each call one script callback. They touch
// the script state and so run on the main thread only; hosts on other threads
// (JNI) post them to the director's main-thread queue. Before the engine core
// has started they are dropped.
#pragma once

void JniCall(int code, const char* text);

void NativeBridge_J2cCall(const char* text);      // -> FromNative(text)
void NativeBridge_J2cCompletedUnityAds();         // -> OnCompletedUnityAds()
void NativeBridge_J2cBackButtonEvent();           // -> OnBackButtonEvent()
void NativeBridge_J2cOnPause();                   // -> OnPause()
void NativeBridge_J2cOnResume();                  // -> OnResume()

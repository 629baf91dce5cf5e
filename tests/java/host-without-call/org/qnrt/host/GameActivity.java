package org.qnrt.host;

// A host activity that exports the entry points but has no Jni_Call: the
// runtime's calls to the host must reach nothing and break nothing.
public final class GameActivity {
    public static native void J2cCall(String text);
    public static native void J2cCompletedUnityAds();
    public static native void J2cBackButtonEvent();
    public static native void J2cOnPause();
    public static native void J2cOnResume();
}

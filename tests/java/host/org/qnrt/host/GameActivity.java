package org.qnrt.host;

import java.util.ArrayList;
import java.util.List;

// The host activity as the runtime sees it: the static Jni_Call the runtime
// calls, and the five entry points it exports. On the desktop it records
// every Jni_Call so that the test can check what arrived, on which thread.
public final class GameActivity {
    public static final class Call {
        public final int code;
        public final String text;
        public final Thread thread;

        Call(int code, String text, Thread thread) {
            this.code = code;
            this.text = text;
            this.thread = thread;
        }

        @Override
        public String toString() {
            return code + "\t" + text;
        }
    }

    private static final List<Call> calls = new ArrayList<>();

    // A text of "throw" makes the call throw after it was recorded, to show
    // that a failing host does not stop the game.
    public static void Jni_Call(String text, int code) {
        synchronized (calls) {
            calls.add(new Call(code, text, Thread.currentThread()));
        }
        if ("throw".equals(text)) throw new IllegalStateException("host asked to throw");
    }

    // Returns the calls recorded so far and forgets them.
    public static List<Call> takeCalls() {
        synchronized (calls) {
            List<Call> out = new ArrayList<>(calls);
            calls.clear();
            return out;
        }
    }

    public static native void J2cCall(String text);
    public static native void J2cCompletedUnityAds();
    public static native void J2cBackButtonEvent();
    public static native void J2cOnPause();
    public static native void J2cOnResume();
}

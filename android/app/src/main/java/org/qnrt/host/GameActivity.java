package org.qnrt.host;

import android.os.Bundle;
import android.util.Log;

import org.libsdl.app.SDLActivity;

// The host activity of a game. SDL's activity makes the window and the GL ES
// context, loads the libraries and runs the runtime's game loop (SDL_main in
// libqnjni) on a thread of its own; this class adds the bridge between the
// game and the application: the runtime calls the static Jni_Call, and the
// application calls the five static natives, from any thread.
//
// A game's application subclasses it (and names the subclass in its
// manifest) to answer the game's calls in onHostCall.
public class GameActivity extends SDLActivity {
    private static final String TAG = "qnrun";
    private static GameActivity current;

    @Override
    protected String[] getLibraries() {
        // SDL itself, then the runtime with everything else linked in; the
        // last one holds SDL_main.
        return new String[] {"SDL2", "qnjni"};
    }

    @Override
    protected void onCreate(Bundle state) {
        current = this;
        super.onCreate(state);
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
    }

    @Override
    protected void onPause() {
        super.onPause();
        J2cOnPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        J2cOnResume();
    }

    // The runtime calls this on its main thread, the one SDL_main runs on:
    // the game's qn_JniCall(text, code), and its log lines with code -1.
    public static void Jni_Call(String text, int code) {
        final GameActivity activity = current;
        if (activity == null) {
            Log.i(TAG, "host call " + code + " with no activity: " + text);
            return;
        }
        activity.runOnUiThread(() -> activity.onHostCall(text, code));
    }

    // What the application does with a call of the game, on the UI thread.
    // The default writes it to the log.
    protected void onHostCall(String text, int code) {
        if (code != -1) Log.i(TAG, "host call " + code + ": " + text);
    }

    // The game hears these through its script callbacks (see the host
    // bridge page of the runtime's documentation).
    public static native void J2cCall(String text);
    public static native void J2cCompletedUnityAds();
    public static native void J2cBackButtonEvent();
    public static native void J2cOnPause();
    public static native void J2cOnResume();
}

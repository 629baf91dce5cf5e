package org.qnrt.host;

// Drives the runtime: the thread that starts it is its main thread, and
// every frame must come from that thread.
public final class GameLoop {
    private GameLoop() {}

    // Starts the engine (once per process) with the game folder as the root
    // of resource names (empty: the package's assets) and dataDir for the
    // user data (empty: SDL's preference path for the application).
    public static native boolean nativeStart(String gameDir, String dataDir, boolean headless);

    // One frame; false once the game has ended, before a start, or when
    // called on another thread.
    public static native boolean nativeFrame(float dtMs);

    public static native boolean nativeFrames(int n, float dtMs);
}

import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.qnrt.host.GameActivity;
import org.qnrt.host.GameLoop;

// Plays tests/java/game headless inside the JVM through the JNI library and
// checks what reaches the host's Jni_Call.
//
//   java -Djava.library.path=DIR JniBridgeTest with-call GAME_DIR WORK_DIR
//   java -Djava.library.path=DIR JniBridgeTest without-call GAME_DIR WORK_DIR
//
// "without-call" runs with the GameActivity that has no Jni_Call first on the
// class path; the game's journal file shows what the script did.
public final class JniBridgeTest {
    private static final String LOG_PREFIX = "\"qn_Debug\":";
    private static final float DT = 16.0f;

    private static int passed = 0;
    private static int failed = 0;
    private static Thread mainThread;
    private static final List<String> offMainThread = new ArrayList<>();

    private static void check(String what, boolean ok, Object detail) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            System.out.println("FAIL " + what + ": " + detail);
        }
    }

    private static void expect(String what, Object want, Object got) {
        check(what, want.equals(got), "want <" + want + "> got <" + got + ">");
    }

    private static String call(int code, String text) {
        return code + "\t" + text;
    }

    // The recorded calls as "code<TAB>text", checking that every one arrived
    // on the main thread. Log lines (code -1) are left out unless asked for.
    private static List<String> take(boolean withLog) {
        List<String> out = new ArrayList<>();
        for (GameActivity.Call c : GameActivity.takeCalls()) {
            if (c.thread != mainThread) offMainThread.add(c + " on " + c.thread.getName());
            if (withLog || c.code != -1) out.add(c.toString());
        }
        return out;
    }

    private static boolean frame() {
        return GameLoop.nativeFrame(DT);
    }

    // ---- with a host that has Jni_Call ----------------------------------------

    private static void withCall(String gameDir, Path work) throws Exception {
        // Before the start: queued, not run, no crash; a frame is refused.
        GameActivity.J2cCall("early");
        GameActivity.J2cOnPause();
        check("a frame before the start is refused", !GameLoop.nativeFrame(DT), "true");
        expect("nothing reaches the host before the start", List.of(), take(true));

        check("the engine starts", GameLoop.nativeStart(gameDir, work.resolve("data").toString(), true), "false");
        check("a second start is refused", !GameLoop.nativeStart(gameDir, "", true), "true");

        // Start-up: every log line has code -1 and the prefix; InitEngine's
        // qn_JniCall(7, "hello") comes as (text, code), then its qn_Log line.
        List<String> start = take(true);
        for (String c : start)
            if (c.startsWith("-1\t")) check("log line has the prefix", c.startsWith("-1\t" + LOG_PREFIX), c);
        int hello = start.indexOf(call(7, "hello"));
        check("InitEngine's qn_JniCall(7, \"hello\") arrives", hello >= 0, start);
        check("qn_Log(\"abc\", 7) follows as code -1",
                hello >= 0 && hello + 1 < start.size() && start.get(hello + 1).equals(call(-1, LOG_PREFIX + "abc")),
                start);
        check("start-up lines are forwarded before InitEngine", hello > 0 && start.get(0).startsWith("-1\t"), start);

        // The calls queued before the start run in the first frame.
        check("first frame runs", frame(), "false");
        expect("calls made before the start arrive in the first frame",
                List.of(call(100, "early"), call(101, "6561726C79"), call(104, "pause")), take(false));

        // J2cCall texts: Java's UTF-16 arrives in the script as standard
        // UTF-8 (the hex echo shows the bytes) and comes back unchanged.
        String[][] texts = {
            // sent, echoed back, bytes the script saw
            {"", "", ""},
            {"plain text", "plain text", "706C61696E2074657874"},
            {"\u00e9 \u00fc", "\u00e9 \u00fc", "C3A920C3BC"},
            {"\ud83d\ude00", "\ud83d\ude00", "F09F9880"},
            {"\ud800x", "\ufffdx", "EFBFBD78"},   // lone high surrogate
            {"x\udc00", "x\ufffd", "78EFBFBD"},   // lone low surrogate
            {"a\u0000b", "a", "610062"},          // all bytes reach the script; qn_JniCall's text ends at NUL
        };
        List<String> want = new ArrayList<>();
        for (String[] t : texts) {
            GameActivity.J2cCall(t[0]);
            want.add(call(100, t[1]));
            want.add(call(101, t[2]));
        }
        expect("J2cCall posts instead of calling", List.of(), take(true));
        frame();
        expect("J2cCall texts reach FromNative, in order", want, take(false));

        // The other four entry points, in posting order.
        GameActivity.J2cCompletedUnityAds();
        GameActivity.J2cBackButtonEvent();
        GameActivity.J2cOnPause();
        GameActivity.J2cOnResume();
        expect("entry points post instead of calling", List.of(), take(true));
        frame();
        expect("the four entry points reach their callbacks",
                List.of(call(102, "ads"), call(103, "back"), call(104, "pause"), call(105, "resume")), take(false));

        // Texts from the script: standard UTF-8 becomes the same characters in
        // Java; each maximal ill-formed part becomes one U+FFFD.
        String[][] byteCases = {
            // bytes the script sends, text Java receives
            {"F09F9880", "\ud83d\ude00"},
            {"F0908080", "\ud800\udc00"},       // U+10000, the first 4-byte value
            {"C3A9", "\u00e9"},
            {"61FF62", "a\ufffdb"},              // impossible byte
            {"80", "\ufffd"},                    // stray continuation byte
            {"EDA080", "\ufffd\ufffd\ufffd"},    // an encoded surrogate half
            {"C0AF", "\ufffd\ufffd"},            // overlong "/"
            {"F4908080", "\ufffd\ufffd\ufffd\ufffd"},  // above U+10FFFF
            {"E282", "\ufffd"},                  // truncated at the end
            {"E28241", "\ufffdA"},               // truncated before a letter
        };
        want.clear();
        for (String[] b : byteCases) {
            GameActivity.J2cCall("bytes:" + b[0]);
            want.add(call(200, b[1]));
        }
        frame();
        expect("UTF-8 from the script reaches Java as UTF-16", want, take(false));

        // A Jni_Call that throws: the exception stays out of the frame and the
        // script goes on to its next call.
        GameActivity.J2cCall("throw");
        boolean threw = false;
        try {
            frame();
        } catch (Throwable t) {
            threw = true;
        }
        check("a throwing Jni_Call does not escape the frame", !threw, "it did");
        expect("the script goes on after a throwing Jni_Call",
                List.of(call(100, "throw"), call(101, "7468726F77")), take(false));

        // Other threads: J2cCall from four threads while frames run; every
        // call arrives once, in each thread's order, on the main thread. A
        // frame asked for on another thread is refused.
        final int threads = 4, perThread = 50;
        final boolean[] refused = new boolean[threads];
        List<Thread> workers = new ArrayList<>();
        for (int i = 0; i < threads; ++i) {
            final int id = i;
            Thread w = new Thread(() -> {
                refused[id] = !GameLoop.nativeFrame(DT);
                for (int n = 0; n < perThread; ++n) {
                    GameActivity.J2cCall("t" + id + " " + n);
                    if (n % 10 == 0) Thread.yield();
                }
            }, "sender-" + i);
            workers.add(w);
            w.start();
        }
        List<String> got = new ArrayList<>();
        while (workers.stream().anyMatch(Thread::isAlive)) {
            frame();
            got.addAll(take(false));
        }
        for (Thread w : workers) w.join();
        frame();
        got.addAll(take(false));
        for (int i = 0; i < threads; ++i) check("frame refused on sender-" + i, refused[i], "it ran");
        int[] next = new int[threads];
        boolean inOrder = true;
        for (String c : got) {
            if (!c.startsWith("100\t")) continue;
            String[] parts = c.substring(4).split(" ");
            int id = Integer.parseInt(parts[0].substring(1)), n = Integer.parseInt(parts[1]);
            if (n != next[id]) inOrder = false;
            next[id] = n + 1;
        }
        expect("every call from other threads arrives", threads * perThread * 2, got.size());
        check("each thread's calls arrive in its order", inOrder, got);
        expect("every Jni_Call arrives on the main thread", List.of(), offMainThread);
    }

    // ---- with a host that has no Jni_Call -------------------------------------

    private static void withoutCall(String gameDir, Path work) throws Exception {
        Path journal = work.resolve("journal.txt");
        GameActivity.J2cCall("journal:" + journal);
        check("the engine starts", GameLoop.nativeStart(gameDir, work.resolve("data").toString(), true), "false");
        boolean threw = false;
        try {
            frame();
            GameActivity.J2cCall("hi");
            GameActivity.J2cCompletedUnityAds();
            GameActivity.J2cBackButtonEvent();
            GameActivity.J2cOnPause();
            GameActivity.J2cOnResume();
            check("frames run", GameLoop.nativeFrames(3, DT), "false");
        } catch (Throwable t) {
            threw = true;
            t.printStackTrace(System.out);
        }
        check("no exception reaches Java", !threw, "one did");
        List<String> lines = Files.exists(journal) ? Files.readAllLines(journal) : List.of();
        expect("the script goes on past every qn_JniCall",
                Arrays.asList("99 journal open", "100 hi", "101 6869", "102 ads", "103 back", "104 pause", "105 resume"),
                lines);
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.out.println("usage: JniBridgeTest with-call|without-call GAME_DIR WORK_DIR");
            System.exit(2);
        }
        mainThread = Thread.currentThread();
        System.loadLibrary("qnjni");
        Path work = Paths.get(args[2]);
        Files.createDirectories(work);
        if (args[0].equals("with-call")) withCall(args[1], work);
        else withoutCall(args[1], work);
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}

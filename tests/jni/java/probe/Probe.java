package probe;

import java.util.Arrays;
import orvane.PluginHost;

/** Lets the test see what the plug-in's classes were asked, and answer for them. */
public class Probe {
    public static final Object Instance = new Probe();
    public static final Probe Unset = null;

    private static final StringBuilder calls = new StringBuilder();

    public static void note(String method, Object... arguments) {
        calls.append(method).append(Arrays.toString(arguments));
    }

    public String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public void postFromThread(String method, String text) throws InterruptedException {
        Thread sender = new Thread(() -> PluginHost.postMessage("UACommunication", method, text));
        sender.start();
        sender.join();
    }

    public String codePoints(String text) {
        return text == null ? null : Arrays.toString(text.codePoints().toArray());
    }

    public String kindOf(Object value) { return "object"; }
    public String kindOf(String value) { return "text"; }
    public String kindOf(Integer value) { return "number"; }

    public void fail() {
        throw new IllegalStateException("the store is closed");
    }
}

package orvane;

/** How a plug-in reaches the game. Ship this class with the plug-in. */
public final class PluginHost {
    private PluginHost() {}

    /**
     * Calls a method of the receivers on the named scene object, on the game's main thread in its
     * next frame. Any thread may post; a null text arrives as the empty one.
     */
    public static native void postMessage(String objectName, String method, String text);
}

package veltrane.analytics;

import static probe.Probe.note;

public class AnalyticsManager {
    public static final AnalyticsManager Instance = new AnalyticsManager();

    public void onEvent(String id, String destination) {
        note("onEvent", id, destination);
    }

    public void onEvent(String id, String data, String destination) {
        note("onEvent", id, data, destination);
    }

    public void onTrackUserSetOnce(String data, String destination) {
        note("onTrackUserSetOnce", data, destination);
    }

    public void onTrackUserSet(String data, String destination) {
        note("onTrackUserSet", data, destination);
    }

    public void onTrackUserAdd(String data, String destination) {
        note("onTrackUserAdd", data, destination);
    }
}

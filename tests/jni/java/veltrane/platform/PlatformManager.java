package veltrane.platform;

import static probe.Probe.note;

public class PlatformManager {
    public static final PlatformManager Instance = new PlatformManager();

    public String getInfo() {
        note("getInfo");
        return "{\"deviceId\":\"phone \uD83D\uDCF1\"}";
    }
}

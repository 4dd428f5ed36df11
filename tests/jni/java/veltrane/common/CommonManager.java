package veltrane.common;

import static probe.Probe.note;

public class CommonManager {
    public static final CommonManager Instance = new CommonManager();

    public void revocationUMP() {
        note("revocationUMP");
    }

    public void isEU() {
        note("isEU");
    }

    public boolean isLog() {
        note("isLog");
        return false;
    }

    public void jumpStore(String url) {
        note("jumpStore", url);
    }

    public void review() {
        note("review");
    }

    public void hideSplash() {
        note("hideSplash");
    }

    public void restartApp() {
        note("restartApp");
    }

    public void getNoticeContent() {
        note("getNoticeContent");
    }
}

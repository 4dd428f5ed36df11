package veltrane.ad;

import static probe.Probe.note;

public class AdManager {
    public static final AdManager Instance = new AdManager();

    public boolean isReady(String type) {
        note("isReady", type);
        return type.equals("RewardVideoAd");
    }

    public void showInterstitialAd(String position) {
        note("showInterstitialAd", position);
    }

    public void showRewardVideoAd(String position) {
        note("showRewardVideoAd", position);
    }
}

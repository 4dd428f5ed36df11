package veltrane.account;

import static probe.Probe.note;

public class AccountManager {
    public static final AccountManager Instance = new AccountManager();

    public void login(String channel, String uid) {
        note("login", channel, uid);
    }

    public void bindAccount(String channel, String uid, String token, String secret) {
        note("bindAccount", channel, uid, token, secret);
    }

    public void unBindAccount(String channel, String uid, String token, String secret) {
        note("unBindAccount", channel, uid, token, secret);
    }

    public void getArchive(String channel, String player, String token) {
        note("getArchive", channel, player, token);
    }

    public void saveArchive(String channel, String player, String token, String archive,
            Integer cups, Integer t1, Integer t5, Integer t6, Integer t2, Integer t3, Integer t7) {
        note("saveArchive", channel, player, token, archive, cups, t1, t5, t6, t2, t3, t7);
    }

    public void loginOut(String channel) {
        note("loginOut", channel);
    }
}

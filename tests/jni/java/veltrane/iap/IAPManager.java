package veltrane.iap;

import static probe.Probe.note;

public class IAPManager {
    public static final IAPManager Instance = new IAPManager();

    public void queryProductDetails() {
        note("queryProductDetails");
    }

    public void purchase(String product, String description, int price, int amount, String token,
            String player, String type, String name) {
        note("purchase", product, description, price, amount, token, player, type, name);
    }

    public void queryInApp(String token, Integer channel) {
        note("queryInApp", token, channel);
    }

    public void querySubs(String token, Integer channel) {
        note("querySubs", token, channel);
    }

    public void consumeProduct(String player, String token, String order, String product,
            Integer channel, String purchaseToken) {
        note("consumeProduct", player, token, order, product, channel, purchaseToken);
    }
}

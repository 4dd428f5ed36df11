/*
 * Sends purchase requests to the Android plug-in and keeps the callbacks for their answers. The
 * base methods only store callbacks; the Android overrides call them first and then the plug-in
 * method of the matching name. Nothing is returned to the caller: the answer comes later as a
 * message to IAPUACommunication, which reads it and calls the On method that runs the stored
 * callback. InitIAPSDK binds the plug-in class and belongs before the first request.
 */
#include "orvane/sdk/purchase/iap_sdk.h"

#include "orvane/sdk/bridge/log_tool.h"

namespace SDK {

// Uses the three callbacks alone; the other arguments are there for an override that sends them.
void IAPSDKBase::Purchase(const PluginText& productId, const PluginText& description, int price,
                          int amount, const PluginText& token, const PluginText& playerId,
                          E_ProductType productType, const PluginText& productName,
                          const Action<PurchaseInfo>& onSuccess,
                          const Action<IAPFailInfo>& onFailure,
                          const Action<VerifyPurchaseInfo>& onVerified) {
    KeepPair(PurchaseSuccessCallBack, onSuccess, IAPFailCallBack, onFailure);
    // Stored apart from the pair, so it does not depend on the other two being given.
    Keep(VerifyPurchaseCallBack, onVerified);
}

void IAPSDKBase::QueryInApp(const PluginText& token, E_ChannelId channelId,
                            const Action<QueryInAppInfo>& onSuccess,
                            const Action<IAPFailInfo>& onFailure) {
    KeepPair(QueryInAppSuccessCallBack, onSuccess, IAPFailCallBack, onFailure);
}

void IAPSDKBase::QuerySubs(const PluginText& token, E_ChannelId channelId,
                           const Action<QuerySubsInfo>& onSuccess,
                           const Action<IAPFailInfo>& onFailure) {
    KeepPair(QuerySubsSuccessCallBack, onSuccess, IAPFailCallBack, onFailure);
}

void IAPSDKBase::ConsumeProduct(const PluginText& playerId, const PluginText& token,
                                const PluginText& orderId, const PluginText& productId,
                                E_ChannelId channelId, const PluginText& purchaseToken,
                                const Action<ConsumeProductInfo>& onSuccess,
                                const Action<IAPFailInfo>& onFailure) {
    KeepPair(ConsumeSuccessCallBack, onSuccess, IAPFailCallBack, onFailure);
}

void IAPSDKBase::QueryProductDetails(const Action<ProductDetailsInfo>& onSuccess,
                                     const Action<IAPFailInfo>& onFailure) {
    KeepPair(QueryDetailsSuccessCallBack, onSuccess, IAPFailCallBack, onFailure);
}

void IAPSDKBase::OnProductDetailsCallBack(const ProductDetailsInfo& info) const {
    // Written before the callback runs, so the log shows that the answer came even when the
    // callback raises.
    LogTool::D("OnProductDetailsCallBack ===>");
    QueryDetailsSuccessCallBack(info);
}

void IAPSDKAndroid::InitIAPSDK() {
    // A class that cannot be bound raises a PluginError here, which passes out through InitALLSDK.
    plugin_.Bind();
}

void IAPSDKAndroid::Purchase(const PluginText& productId, const PluginText& description, int price,
                             int amount, const PluginText& token, const PluginText& playerId,
                             E_ProductType productType, const PluginText& productName,
                             const Action<PurchaseInfo>& onSuccess,
                             const Action<IAPFailInfo>& onFailure,
                             const Action<VerifyPurchaseInfo>& onVerified) {
    // First, so that the callbacks are in place before the plug-in can answer.
    IAPSDKBase::Purchase(productId, description, price, amount, token, playerId, productType,
                         productName, onSuccess, onFailure, onVerified);
    // The arguments go by position and the callbacks stay behind; productType goes uncast, since
    // E_ChannelId alone passes by number.
    plugin_.Call("purchase", productId, description, price, amount, token, playerId, productType,
                 productName);
}

void IAPSDKAndroid::QueryInApp(const PluginText& token, E_ChannelId channelId,
                               const Action<QueryInAppInfo>& onSuccess,
                               const Action<IAPFailInfo>& onFailure) {
    IAPSDKBase::QueryInApp(token, channelId, onSuccess, onFailure);
    // The plug-in gets the number of the channel: Google goes as 20014 and Node as -1.
    plugin_.Call("queryInApp", token, static_cast<int>(channelId));
}

void IAPSDKAndroid::QuerySubs(const PluginText& token, E_ChannelId channelId,
                              const Action<QuerySubsInfo>& onSuccess,
                              const Action<IAPFailInfo>& onFailure) {
    IAPSDKBase::QuerySubs(token, channelId, onSuccess, onFailure);
    plugin_.Call("querySubs", token, static_cast<int>(channelId));
}

void IAPSDKAndroid::ConsumeProduct(const PluginText& playerId, const PluginText& token,
                                   const PluginText& orderId, const PluginText& productId,
                                   E_ChannelId channelId, const PluginText& purchaseToken,
                                   const Action<ConsumeProductInfo>& onSuccess,
                                   const Action<IAPFailInfo>& onFailure) {
    IAPSDKBase::ConsumeProduct(playerId, token, orderId, productId, channelId, purchaseToken,
                               onSuccess, onFailure);
    // The order differs from that of Purchase, which starts with the product. Five of the six
    // arguments are PluginText, so the compiler does not notice two of them swapped.
    plugin_.Call("consumeProduct", playerId, token, orderId, productId, static_cast<int>(channelId),
                 purchaseToken);
}

void IAPSDKAndroid::QueryProductDetails(const Action<ProductDetailsInfo>& onSuccess,
                                        const Action<IAPFailInfo>& onFailure) {
    IAPSDKBase::QueryProductDetails(onSuccess, onFailure);
    // Names no product, so the caller cannot narrow the answer.
    plugin_.Call("queryProductDetails");
}

}  // namespace SDK

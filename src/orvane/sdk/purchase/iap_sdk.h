/*
 * Defines the purchase service that the game calls and that the plug-in's messages come back to. A
 * request stores its callbacks in the public Action fields, and on Android also calls the plug-in.
 * The answer reaches the matching On method, which runs the stored callback. The fields hold one
 * callback per kind of answer rather than per request, so two requests of the same kind under way
 * at once share it.
 */
#pragma once

#include "orvane/sdk/bridge/service.h"
#include "orvane/sdk/purchase/iap_records.h"

namespace SDK {

enum class E_ProductType { inapp, subs };
ORVANE_DESCRIBE_ENUM(E_ProductType, inapp, subs)

/// The one enumeration that passes to the plug-in by number.
enum class E_ChannelId { Ali = 20012, WeChat = 20013, Google = 20014, Apple = 20015, Node = -1 };
// These names serve reflection; the queries and ConsumeProduct send the number instead, so the
// values above are part of the agreement with the plug-in.
ORVANE_DESCRIBE_ENUM(E_ChannelId, Ali, WeChat, Google, Apple, Node)

/// In-app purchases. A success and a failure callback are stored only when both are given, and the
/// one failure callback hears the failure of any request.
class IAPSDKBase : public Service {
public:
    // Empty rather than pure, so that InitALLSDK can call it on a service without a plug-in.
    virtual void InitIAPSDK() {}
    // An override has to call the base method, or its callbacks are not stored.
    virtual void Purchase(const PluginText& productId, const PluginText& description, int price,
                          int amount, const PluginText& token, const PluginText& playerId,
                          E_ProductType productType, const PluginText& productName,
                          const Action<PurchaseInfo>& onSuccess,
                          const Action<IAPFailInfo>& onFailure,
                          const Action<VerifyPurchaseInfo>& onVerified);
    virtual void QueryInApp(const PluginText& token, E_ChannelId channelId,
                            const Action<QueryInAppInfo>& onSuccess,
                            const Action<IAPFailInfo>& onFailure);
    virtual void QuerySubs(const PluginText& token, E_ChannelId channelId,
                           const Action<QuerySubsInfo>& onSuccess,
                           const Action<IAPFailInfo>& onFailure);
    virtual void ConsumeProduct(const PluginText& playerId, const PluginText& token,
                                const PluginText& orderId, const PluginText& productId,
                                E_ChannelId channelId, const PluginText& purchaseToken,
                                const Action<ConsumeProductInfo>& onSuccess,
                                const Action<IAPFailInfo>& onFailure);
    virtual void QueryProductDetails(const Action<ProductDetailsInfo>& onSuccess,
                                     const Action<IAPFailInfo>& onFailure);

    // The On methods are const and leave the callback in place, so a second answer of the same
    // kind runs it again.
    void OnProductDetailsCallBack(const ProductDetailsInfo& info) const;
    void OnPurchaseCallBack(const PurchaseInfo& info) const { PurchaseSuccessCallBack(info); }
    void OnQueryPurchasesInappCallBack(const QueryInAppInfo& info) const {
        QueryInAppSuccessCallBack(info);
    }
    void OnQueryPurchasesSubsCallBack(const QuerySubsInfo& info) const {
        QuerySubsSuccessCallBack(info);
    }
    void OnConsumeProductCallBack(const ConsumeProductInfo& info) const {
        ConsumeSuccessCallBack(info);
    }
    // Verification is a message of its own, and nothing here ties it to an earlier
    // OnPurchaseCallBack.
    void OnVerifyPurchaseCallBack(const VerifyPurchaseInfo& info) const {
        VerifyPurchaseCallBack(info);
    }
    void OnFailCallBack(const IAPFailInfo& failure) const { IAPFailCallBack(failure); }

    // The callbacks belong to the service object, so they go with it when SDKManager puts another
    // in its place.
    Action<ProductDetailsInfo> QueryDetailsSuccessCallBack;
    Action<PurchaseInfo> PurchaseSuccessCallBack;
    Action<QueryInAppInfo> QueryInAppSuccessCallBack;
    Action<QuerySubsInfo> QuerySubsSuccessCallBack;
    Action<ConsumeProductInfo> ConsumeSuccessCallBack;
    Action<IAPFailInfo> IAPFailCallBack;
    Action<VerifyPurchaseInfo> VerifyPurchaseCallBack;
};

class IAPSDKAndroid : public IAPSDKBase {
public:
    void InitIAPSDK() override;
    void Purchase(const PluginText& productId, const PluginText& description, int price, int amount,
                  const PluginText& token, const PluginText& playerId, E_ProductType productType,
                  const PluginText& productName, const Action<PurchaseInfo>& onSuccess,
                  const Action<IAPFailInfo>& onFailure,
                  const Action<VerifyPurchaseInfo>& onVerified) override;
    void QueryInApp(const PluginText& token, E_ChannelId channelId,
                    const Action<QueryInAppInfo>& onSuccess,
                    const Action<IAPFailInfo>& onFailure) override;
    void QuerySubs(const PluginText& token, E_ChannelId channelId,
                   const Action<QuerySubsInfo>& onSuccess,
                   const Action<IAPFailInfo>& onFailure) override;
    void ConsumeProduct(const PluginText& playerId, const PluginText& token,
                        const PluginText& orderId, const PluginText& productId,
                        E_ChannelId channelId, const PluginText& purchaseToken,
                        const Action<ConsumeProductInfo>& onSuccess,
                        const Action<IAPFailInfo>& onFailure) override;
    void QueryProductDetails(const Action<ProductDetailsInfo>& onSuccess,
                             const Action<IAPFailInfo>& onFailure) override;

private:
    // InitIAPSDK binds this link, and the requests name their method on it by text, which the
    // compiler cannot check.
    PluginLink plugin_{"veltrane.iap.IAPManager"};
};

// Behaves as the base class: a request stores its callbacks and calls no plug-in.
class IAPSDKIOS : public IAPSDKBase {};

}  // namespace SDK

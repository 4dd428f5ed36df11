// What the purchase service answers. JSON keys are the field names.
#pragma once

#include <string>
#include <vector>

#include "orvane/base/reflection/reflect.h"

namespace SDK {

struct DetailsInfo {
    std::string productId;
    double price = 0;
    /// The price as it is shown, with its sign.
    std::string currencyPrice;
    // CreateDetailsInfo puts the sign "￥" here, the same sign that starts currencyPrice.
    std::string currencyCode;

    /// A product priced in yuan, for when the store gives no details.
    static DetailsInfo CreateDetailsInfo(std::string sku, double price);

    // Json::Read fills the record through this list, so a new field must be named here as well as
    // declared.
    ORVANE_DESCRIBE(DetailsInfo, (), (productId, price, currencyPrice, currencyCode));
};

// The list comes wrapped in an object, as in {"detailsInfo":[{"productId":"a","price":6}]}, and an
// untouched record holds an empty list.
struct ProductDetailsInfo {
    std::vector<DetailsInfo> detailsInfo;

    ORVANE_DESCRIBE(ProductDetailsInfo, (), (detailsInfo));
};

struct PurchaseInfo {
    std::string productId;
    std::string orderId;
    std::string purchaseToken;
    std::string channel;

    ORVANE_DESCRIBE(PurchaseInfo, (), (productId, orderId, purchaseToken, channel));
};

struct InAppInfo {
    std::string productId;
    std::string orderId;
    // A number here, whereas PurchaseInfo and IAPFailInfo carry their channel as text.
    int channelId = 0;
    int amount = 0;
    int status = 0;
    std::string purchaseToken;

    ORVANE_DESCRIBE(InAppInfo, (), (productId, orderId, channelId, amount, status, purchaseToken));
};

struct QueryInAppInfo {
    std::vector<InAppInfo> inAppInfo;

    ORVANE_DESCRIBE(QueryInAppInfo, (), (inAppInfo));
};

// The flags start as false, so a record that was never filled does not pass for a valid
// subscription.
struct SubsInfo {
    std::string productId;
    std::string orderId;
    bool isValidSubs = false;
    int subsPaymentState = 0;
    std::string purchaseToken;
    bool isFreeSubscribe = false;
    bool isOrdinarySubs = false;
    bool isPlusSubscribe = false;

    /// For logs: it looks like JSON but is none, and leaves the token out.
    std::string ToString() const;

    ORVANE_DESCRIBE(SubsInfo, (),
                    (productId, orderId, isValidSubs, subsPaymentState, purchaseToken,
                     isFreeSubscribe, isOrdinarySubs, isPlusSubscribe));
};

struct QuerySubsInfo {
    std::vector<SubsInfo> subsInfo;

    ORVANE_DESCRIBE(QuerySubsInfo, (), (subsInfo));
};

// Carries no order id, so an answer is matched to its request by product, token or player.
struct ConsumeProductInfo {
    std::string productId;
    std::string purchaseToken;
    std::string playerId;

    ORVANE_DESCRIBE(ConsumeProductInfo, (), (productId, purchaseToken, playerId));
};

struct VerifyPurchaseInfo {
    std::string productId;
    std::string orderId;
    std::string orderType;
    std::string payStatus;
    // A double, whereas IAPSDKBase::Purchase takes its price as an int.
    double price = 0;
    std::string currency;

    ORVANE_DESCRIBE(VerifyPurchaseInfo, (),
                    (productId, orderId, orderType, payStatus, price, currency));
};

// Has no field for the kind of request that failed, which matters because purchases, queries and
// consumption share one failure callback.
struct IAPFailInfo {
    int code = 0;
    std::string msg;
    std::string productId;
    std::string channel;

    ORVANE_DESCRIBE(IAPFailInfo, (), (code, msg, productId, channel));
};

}  // namespace SDK

/*
 * Fills a yuan price record and turns a subscription into log text.
 */
#include "orvane/sdk/purchase/iap_records.h"

#include "orvane/base/text/format.h"

namespace SDK {

using Orvane::Format;

// The braces fill the fields in their declared order, so the fields of DetailsInfo must not be
// reordered alone.
DetailsInfo DetailsInfo::CreateDetailsInfo(std::string sku, double price) {
    return {std::move(sku), price, Format("￥{0}", price), "￥"};
}

std::string SubsInfo::ToString() const {
    return Format(R"({{"productId":"{0}","orderId":"{1}","isValidSubs":{2},)"
                  R"("subsPaymentState":"{3}","isFreeSubscribe":"{4}","isOrdinarySubs":"{5}",)"
                  R"("isPlusSubscribe":"{6}"}})",
                  productId, orderId, isValidSubs, subsPaymentState, isFreeSubscribe,
                  isOrdinarySubs, isPlusSubscribe);
}

}  // namespace SDK

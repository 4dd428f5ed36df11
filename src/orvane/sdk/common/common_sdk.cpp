#include "orvane/sdk/common/common_sdk.h"

#include "orvane/base/text/parse.h"

namespace SDK {

void CommonSDKBase::IsEU(const Action<bool>& eUCallBack) {
    Keep(EUCallBack, eUCallBack);
}

void CommonSDKBase::GetNoticeContent(const Action<NoticeSuccess>& success,
                                     const Action<NoticeFailed>& failed) {
    Keep(NoticeSuccessCallBack, success);
    Keep(NoticeFailedCallBack, failed);
}

void CommonSDKBase::OnEUCallBack(std::string_view state) const {
    const auto isEU = Orvane::ParseFlag(state);
    if (!isEU)
        throw Orvane::FormatError(Orvane::Format("\"{0}\" is neither true nor false", state));
    EUCallBack(*isEU);
}

void CommonSDKAndroid::InitCommonSDK() {
    plugin_.Bind();
}

void CommonSDKAndroid::RevocationUMP() {
    plugin_.Call("revocationUMP");
}

void CommonSDKAndroid::IsEU(const Action<bool>& eUCallBack) {
    CommonSDKBase::IsEU(eUCallBack);
    plugin_.Call("isEU");
}

bool CommonSDKAndroid::IsLog() {
    return plugin_.CallForFlag("isLog");
}

void CommonSDKAndroid::JumpShop(const PluginText& url) {
    plugin_.Call("jumpStore", url);
}

void CommonSDKAndroid::Review() {
    plugin_.Call("review");
}

void CommonSDKAndroid::HideSplash() {
    plugin_.Call("hideSplash");
}

void CommonSDKAndroid::RestartApp() {
    plugin_.Call("restartApp");
}

void CommonSDKAndroid::GetNoticeContent(const Action<NoticeSuccess>& success,
                                        const Action<NoticeFailed>& failed) {
    CommonSDKBase::GetNoticeContent(success, failed);
    plugin_.Call("getNoticeContent");
}

}  // namespace SDK

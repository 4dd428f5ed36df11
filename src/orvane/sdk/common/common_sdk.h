#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/reflection/reflect.h"
#include "orvane/sdk/bridge/service.h"

namespace SDK {

struct NoticeItemm {
    int ID = 0;
    int Sort = 0;
    std::string Title;
    std::string Body;

    std::string ToString() const {
        return Orvane::Format("ID={0},Sort={1},Title={2},Body={3}", ID, Sort, Title, Body);
    }

    ORVANE_DESCRIBE(NoticeItemm, (), (ID, Sort, Title, Body));
};

struct NoticeSuccess {
    std::vector<NoticeItemm> Items;

    ORVANE_DESCRIBE(NoticeSuccess, (), (Items));
};

struct NoticeFailed {
    int code = 0;
    std::string msg;

    ORVANE_DESCRIBE(NoticeFailed, (), (code, msg));
};

/// The splash screen, the store page, consent and notices.
class CommonSDKBase : public Service {
public:
    virtual void InitCommonSDK() {}
    /// Withdraws the player's consent.
    virtual void RevocationUMP() {}
    virtual void IsEU(const Action<bool>& eUCallBack);
    virtual bool IsLog() { return true; }
    virtual void JumpShop(const PluginText& url) {}
    virtual void Review() {}
    virtual void HideSplash() {}
    virtual void RestartApp() {}
    /// Meant to open the device's network settings, for which the plug-in has no call.
    virtual void NetworkSettings() {}
    virtual void GetNoticeContent(const Action<NoticeSuccess>& success,
                                  const Action<NoticeFailed>& failed);

    /// Raises a FormatError for a text that is neither "true" nor "false".
    void OnEUCallBack(std::string_view state) const;
    void OnNoticeSuccessCallBack(const NoticeSuccess& success) const {
        NoticeSuccessCallBack(success);
    }
    void OnNoticeFailedCallBack(const NoticeFailed& failed) const { NoticeFailedCallBack(failed); }

    Action<bool> EUCallBack;
    Action<NoticeSuccess> NoticeSuccessCallBack;
    Action<NoticeFailed> NoticeFailedCallBack;
};

class CommonSDKAndroid : public CommonSDKBase {
public:
    void InitCommonSDK() override;
    void RevocationUMP() override;
    void IsEU(const Action<bool>& eUCallBack) override;
    bool IsLog() override;
    void JumpShop(const PluginText& url) override;
    void Review() override;
    void HideSplash() override;
    void RestartApp() override;
    void GetNoticeContent(const Action<NoticeSuccess>& success,
                          const Action<NoticeFailed>& failed) override;

private:
    PluginLink plugin_{"veltrane.common.CommonManager"};
};

class CommonSDKIOS : public CommonSDKBase {};

}  // namespace SDK

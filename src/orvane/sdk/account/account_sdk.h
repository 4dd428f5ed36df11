/*
 * Declares the account service: a base that remembers callbacks, and a class for each platform on
 * top of it. A request stores its callbacks and returns without a result; the answer arrives later
 * through an On... method, which calls the stored callback. There is one slot for each kind of
 * answer and no queue, so requests of the same kind are best made one after another.
 */
#pragma once

#include "orvane/sdk/account/account_records.h"
#include "orvane/sdk/bridge/service.h"

namespace SDK {

// The values run from None = 0 to TapTap = 4. The description below repeats the names, so a new
// channel must be added to both.
enum class E_Channel { None, Google, Facebook, IOS, TapTap };
ORVANE_DESCRIBE_ENUM(E_Channel, None, Google, Facebook, IOS, TapTap)

/// Logins, bound channels and the cloud archive. A pair of callbacks is stored only when both are
/// given, and the one failure callback hears the failure of any request.
class AccountSDKBase : public Service {
public:
    // Does nothing unless a platform has something to set up; Android binds its plugin here.
    virtual void InitAccountSDK() {}
    virtual void Login(E_Channel channel, const PluginText& uid,
                       const Action<AccountLoginInfo>& loginSuc,
                       const Action<AccountFail>& loginFail);
    virtual void BindAccount(E_Channel channel, const PluginText& uid, const PluginText& token,
                             const PluginText& secret, const Action<AccountBindInfo>& bindSuc,
                             const Action<AccountFail>& bindFail);
    virtual void UnBindAccount(E_Channel channel, const PluginText& uid, const PluginText& token,
                               const PluginText& secret, const Action<AccountUnBindInfo>& unBindSuc,
                               const Action<AccountFail>& unBindFail);
    // Shares its success callback with GetArchive, so wait for the answer to one before starting
    // the other.
    virtual void SaveArchive(E_Channel channel, const PluginText& playerId, const PluginText& token,
                             const PluginText& archive, const AccountOverview& accountOverview,
                             const Action<AccountArchive>& archiveSuc,
                             const Action<AccountFail>& archiveFail);
    virtual void GetArchive(E_Channel channel, const PluginText& playerId, const PluginText& token,
                            const Action<AccountArchive>& archiveSuc,
                            const Action<AccountFail>& archiveFail);
    // Takes no failure callback; a failure reported meanwhile goes to the one stored by an earlier
    // request.
    virtual void LoginOut(E_Channel channel, const Action<AccountLoginOut>& accountLoginOut);
    /// Only stores the callbacks, on every platform.
    virtual void RestartLogin(E_Channel channel, const PluginText& uid,
                              const Action<AccountLoginInfo>& loginSuc,
                              const Action<AccountFail>& loginFail);

    // These methods pass an answer on to the stored callback and leave it stored, so a second
    // answer of the same kind reaches it again.
    void OnLoginCallBack(const AccountLoginInfo& info) const { LoginSuccessCallBack(info); }
    void OnBindCallBack(const AccountBindInfo& info) const { BindSuccessCallBack(info); }
    void OnUnBindCallBack(const AccountUnBindInfo& info) const { UnBindSuccessCallBack(info); }
    void OnArchiveCallBack(const AccountArchive& archive) const { ArchiveSuccessCallBack(archive); }
    // Despite its name, it also takes the failures of binding, unbinding and the archive, since
    // they all share one slot.
    void OnLoginFailCallBack(const AccountFail& failure) const { AccountFailCallBack(failure); }
    void OnLoginOutCallBack(const AccountLoginOut& info) const { AccountLoginOutCallBack(info); }

    Action<AccountLoginInfo> LoginSuccessCallBack;
    Action<AccountBindInfo> BindSuccessCallBack;
    Action<AccountUnBindInfo> UnBindSuccessCallBack;
    // Filled by both SaveArchive and GetArchive; the last call that gave both callbacks decides
    // who hears the answer.
    Action<AccountArchive> ArchiveSuccessCallBack;
    // An AccountFail carries a code, a message and a channel but not the request, so a callback
    // cannot tell from the record alone which request failed.
    Action<AccountFail> AccountFailCallBack;
    Action<AccountLoginOut> AccountLoginOutCallBack;
};

// Adds a plugin call to each request except RestartLogin, which it inherits. An override added
// here should call its base method first, or its callbacks are not stored.
class AccountSDKAndroid : public AccountSDKBase {
public:
    void InitAccountSDK() override;
    void Login(E_Channel channel, const PluginText& uid, const Action<AccountLoginInfo>& loginSuc,
               const Action<AccountFail>& loginFail) override;
    void BindAccount(E_Channel channel, const PluginText& uid, const PluginText& token,
                     const PluginText& secret, const Action<AccountBindInfo>& bindSuc,
                     const Action<AccountFail>& bindFail) override;
    void UnBindAccount(E_Channel channel, const PluginText& uid, const PluginText& token,
                       const PluginText& secret, const Action<AccountUnBindInfo>& unBindSuc,
                       const Action<AccountFail>& unBindFail) override;
    void SaveArchive(E_Channel channel, const PluginText& playerId, const PluginText& token,
                     const PluginText& archive, const AccountOverview& accountOverview,
                     const Action<AccountArchive>& archiveSuc,
                     const Action<AccountFail>& archiveFail) override;
    void GetArchive(E_Channel channel, const PluginText& playerId, const PluginText& token,
                    const Action<AccountArchive>& archiveSuc,
                    const Action<AccountFail>& archiveFail) override;
    void LoginOut(E_Channel channel, const Action<AccountLoginOut>& accountLoginOut) override;

private:
    // Names the plugin class that receives the calls. The method names are given as text in each
    // Call, so the compiler does not check them against the plugin.
    PluginLink plugin_{"veltrane.account.AccountManager"};
};

// Inherits everything as it stands: requests store their callbacks and call no plugin, and
// InitAccountSDK does nothing.
class AccountSDKIOS : public AccountSDKBase {};

}  // namespace SDK

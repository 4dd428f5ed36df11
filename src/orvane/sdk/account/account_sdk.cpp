/*
 * Stores the callbacks of account requests and, on Android, sends the requests to the plugin. The
 * base methods only store, and use none of the other arguments. Each Android override calls its
 * base method first and the plugin second, so the callbacks are in place before an answer can
 * come. Answers come back through the On... methods of the header, which call what was stored
 * here.
 */
#include "orvane/sdk/account/account_sdk.h"

namespace SDK {

void AccountSDKBase::Login(E_Channel channel, const PluginText& uid,
                           const Action<AccountLoginInfo>& loginSuc,
                           const Action<AccountFail>& loginFail) {
    // The failure callback goes into the slot that all paired requests share, so a later request
    // with both callbacks also takes over the failures of an earlier one that is still open.
    KeepPair(LoginSuccessCallBack, loginSuc, AccountFailCallBack, loginFail);
}

void AccountSDKBase::BindAccount(E_Channel channel, const PluginText& uid, const PluginText& token,
                                 const PluginText& secret, const Action<AccountBindInfo>& bindSuc,
                                 const Action<AccountFail>& bindFail) {
    // Has a success slot of its own: a login that is still open keeps its success callback, though
    // not its failure callback.
    KeepPair(BindSuccessCallBack, bindSuc, AccountFailCallBack, bindFail);
}

void AccountSDKBase::UnBindAccount(E_Channel channel, const PluginText& uid,
                                   const PluginText& token, const PluginText& secret,
                                   const Action<AccountUnBindInfo>& unBindSuc,
                                   const Action<AccountFail>& unBindFail) {
    KeepPair(UnBindSuccessCallBack, unBindSuc, AccountFailCallBack, unBindFail);
}

void AccountSDKBase::SaveArchive(E_Channel channel, const PluginText& playerId,
                                 const PluginText& token, const PluginText& archive,
                                 const AccountOverview& accountOverview,
                                 const Action<AccountArchive>& archiveSuc,
                                 const Action<AccountFail>& archiveFail) {
    // Saving and loading share this success slot, as both answer with an AccountArchive.
    KeepPair(ArchiveSuccessCallBack, archiveSuc, AccountFailCallBack, archiveFail);
}

void AccountSDKBase::GetArchive(E_Channel channel, const PluginText& playerId,
                                const PluginText& token, const Action<AccountArchive>& archiveSuc,
                                const Action<AccountFail>& archiveFail) {
    // Uses the slots of SaveArchive. If a load begins while a save is open, the answer to the save
    // reaches the callback given here.
    KeepPair(ArchiveSuccessCallBack, archiveSuc, AccountFailCallBack, archiveFail);
}

void AccountSDKBase::LoginOut(E_Channel channel, const Action<AccountLoginOut>& accountLoginOut) {
    // The only request without a failure callback, so there is no pair to keep and
    // AccountFailCallBack stays as it was.
    Keep(AccountLoginOutCallBack, accountLoginOut);
}

void AccountSDKBase::RestartLogin(E_Channel channel, const PluginText& uid,
                                  const Action<AccountLoginInfo>& loginSuc,
                                  const Action<AccountFail>& loginFail) {
    // Fills the same slots as Login, so the next login answer, whichever request caused it, goes
    // to these callbacks.
    KeepPair(LoginSuccessCallBack, loginSuc, AccountFailCallBack, loginFail);
}

void AccountSDKAndroid::InitAccountSDK() {
    // Binds the link that every request below calls through.
    plugin_.Bind();
}

void AccountSDKAndroid::Login(E_Channel channel, const PluginText& uid,
                              const Action<AccountLoginInfo>& loginSuc,
                              const Action<AccountFail>& loginFail) {
    // Storing comes first: if the plugin answered during the call, the answer would otherwise meet
    // the callbacks of an earlier request.
    AccountSDKBase::Login(channel, uid, loginSuc, loginFail);
    plugin_.Call("login", channel, uid);
}

void AccountSDKAndroid::BindAccount(E_Channel channel, const PluginText& uid,
                                    const PluginText& token, const PluginText& secret,
                                    const Action<AccountBindInfo>& bindSuc,
                                    const Action<AccountFail>& bindFail) {
    AccountSDKBase::BindAccount(channel, uid, token, secret, bindSuc, bindFail);
    // The arguments go by position, and uid, token and secret are all texts, so a swapped pair
    // would still compile.
    plugin_.Call("bindAccount", channel, uid, token, secret);
}

void AccountSDKAndroid::UnBindAccount(E_Channel channel, const PluginText& uid,
                                      const PluginText& token, const PluginText& secret,
                                      const Action<AccountUnBindInfo>& unBindSuc,
                                      const Action<AccountFail>& unBindFail) {
    AccountSDKBase::UnBindAccount(channel, uid, token, secret, unBindSuc, unBindFail);
    // Takes the same arguments in the same order as bindAccount; only the method name tells the
    // two requests apart.
    plugin_.Call("unBindAccount", channel, uid, token, secret);
}

void AccountSDKAndroid::SaveArchive(E_Channel channel, const PluginText& playerId,
                                    const PluginText& token, const PluginText& archive,
                                    const AccountOverview& accountOverview,
                                    const Action<AccountArchive>& archiveSuc,
                                    const Action<AccountFail>& archiveFail) {
    AccountSDKBase::SaveArchive(channel, playerId, token, archive, accountOverview, archiveSuc,
                                archiveFail);
    // The summary travels as seven separate numbers in the order of AccountOverview's fields,
    // which is not numeric: T5 and T6 come before T2. With totalCup 900, T1 1, T2 2 and T5 5, the
    // plugin gets 900, 1, 5, then T6, and only then 2. All are ints, so a wrong order would go
    // unnoticed by the compiler.
    plugin_.Call("saveArchive", channel, playerId, token, archive, accountOverview.totalCup,
                 accountOverview.T1, accountOverview.T5, accountOverview.T6, accountOverview.T2,
                 accountOverview.T3, accountOverview.T7);
}

void AccountSDKAndroid::GetArchive(E_Channel channel, const PluginText& playerId,
                                   const PluginText& token,
                                   const Action<AccountArchive>& archiveSuc,
                                   const Action<AccountFail>& archiveFail) {
    AccountSDKBase::GetArchive(channel, playerId, token, archiveSuc, archiveFail);
    // Sends no summary; one may come back in the answer, where accountOverview is optional.
    plugin_.Call("getArchive", channel, playerId, token);
}

void AccountSDKAndroid::LoginOut(E_Channel channel,
                                 const Action<AccountLoginOut>& accountLoginOut) {
    AccountSDKBase::LoginOut(channel, accountLoginOut);
    // Sends the channel alone, without a player or token.
    plugin_.Call("loginOut", channel);
}

}  // namespace SDK

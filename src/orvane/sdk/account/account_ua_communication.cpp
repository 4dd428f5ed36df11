#include "orvane/sdk/account/account_ua_communication.h"

#include "orvane/base/json/json.h"
#include "orvane/sdk/sdk_manager.h"

namespace SDK {

using namespace Orvane;

AccountUACommunication::AccountUACommunication() {
    Accept("LoginSuccessCallBack", {this, &AccountUACommunication::LoginSuccessCallBack});
    Accept("BindSuccessCallBack", {this, &AccountUACommunication::BindSuccessCallBack});
    Accept("UnBindSuccessCallBack", {this, &AccountUACommunication::UnBindSuccessCallBack});
    Accept("ArchiveSuccessCallBack", {this, &AccountUACommunication::ArchiveSuccessCallBack});
    Accept("AccountFailCallBack", {this, &AccountUACommunication::AccountFailCallBack});
    Accept("LoginOutCallBack", {this, &AccountUACommunication::LoginOutCallBack});
}

void AccountUACommunication::LoginSuccessCallBack(const std::string& json) {
    SDKManager::MyAccountSDK()->OnLoginCallBack(Json::Read<AccountLoginInfo>(json));
}

void AccountUACommunication::BindSuccessCallBack(const std::string& json) {
    SDKManager::MyAccountSDK()->OnBindCallBack(Json::Read<AccountBindInfo>(json));
}

void AccountUACommunication::UnBindSuccessCallBack(const std::string& json) {
    SDKManager::MyAccountSDK()->OnUnBindCallBack(Json::Read<AccountUnBindInfo>(json));
}

void AccountUACommunication::ArchiveSuccessCallBack(const std::string& json) {
    SDKManager::MyAccountSDK()->OnArchiveCallBack(Json::Read<AccountArchive>(json));
}

void AccountUACommunication::AccountFailCallBack(const std::string& json) {
    SDKManager::MyAccountSDK()->OnLoginFailCallBack(Json::Read<AccountFail>(json));
}

void AccountUACommunication::LoginOutCallBack(const std::string& json) {
    SDKManager::MyAccountSDK()->OnLoginOutCallBack(Json::Read<AccountLoginOut>(json));
}

}  // namespace SDK

#pragma once

#include <string>

#include "orvane/engine/plugin/plugin_receiver.h"

namespace SDK {

/// Hands the plug-in's account messages to the account service of the moment.
class AccountUACommunication : public Orvane::PluginReceiver {
public:
    AccountUACommunication();

    void LoginSuccessCallBack(const std::string& json);
    void BindSuccessCallBack(const std::string& json);
    void UnBindSuccessCallBack(const std::string& json);
    void ArchiveSuccessCallBack(const std::string& json);
    void AccountFailCallBack(const std::string& json);
    void LoginOutCallBack(const std::string& json);
};

}  // namespace SDK

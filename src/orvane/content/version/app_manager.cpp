/*
 * Reads the app's built-in configuration at start-up, decrypts and parses it, and publishes the
 * record. Init hands back the process while ReadConfig may still be waiting for the file, so code
 * that needs the record must wait until the process completes.
 */
#include "orvane/content/version/app_manager.h"

#include "orvane/base/text/utf8.h"
#include "orvane/content/config/app_config.h"
#include "orvane/core/json/json_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/engine/assets/built_in.h"
#include "orvane/engine/host/application.h"

namespace Orvane::Version {

using Config::AppConfig;

Core::AsyncProcess AppManager::Init(Core::AsyncProcess process) {
    // Comes before ReadConfig, which completes the process; in the other order this could undo
    // that.
    process.SetIsDone(false);
    ReadConfig(process);
    return process;
}

Task<> AppManager::ReadConfig(Core::AsyncProcess process) {
    try {
        const auto text =
            Utf8::FromFileBytes(co_await BuiltIn::Read(AppConfig::GetConfigSavePath()));
        const auto json = Core::FileProtectionUtil::DeEncrypt(Core::EncryptType::SHA256, text);
        // Assigned only after parsing has succeeded, so a failure leaves the entity as it was.
        AppConfig::entity = std::make_shared<AppConfig>(Core::JsonUtil::ToObject<AppConfig>(json));
    } catch (const Error& error) {
        Core::LogUtil::LogError("AppManager", "获取App配置文件失败,检查文件是否存在");
        co_return Application::ReportFailure(
            Format("{0} cannot be read: {1}", AppConfig::assetName, error.what()));
    }
    process.SetCompelete(true);
}

}  // namespace Orvane::Version

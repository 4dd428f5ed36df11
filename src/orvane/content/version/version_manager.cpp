/*
 * Compares the local version with the server's at start-up and fetches an update notice when the
 * server's is higher. Check settles the local version first, then fetches the server's, and asks
 * for the notice only if the comparison calls for it. Failed fetches become empty results, so a
 * start without a network still completes. The app configuration must be loaded beforehand, since
 * the addresses and the app's version come from it.
 */
#include "orvane/content/version/version_manager.h"

#include <filesystem>

#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/config/url_config.h"
#include "orvane/core/device/device_info.h"
#include "orvane/core/json/json_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/core/text/string_extender.h"
#include "orvane/engine/web/url.h"
#include "orvane/engine/web/web.h"

namespace Orvane::Version {
namespace {

using namespace Core;
using Config::AppConfig;

constexpr std::string_view tag = "VersionManager";

// Drops the "v" on both sides, so "v1.2.0" and "1.2.0" count as the same. Raises for a text that
// is no version, which EntryOf and IsVersion rely on.
bool IsLower(std::string_view version, std::string_view other) {
    return StringExtender::IsVersionLessThan(Strings::Replace(version, "v", ""),
                                             Strings::Replace(other, "v", ""));
}

/// Raises an error unless the file has that entry, and a "version" is one.
std::string EntryOf(std::string_view protectedFile, const std::string& name) {
    const auto json =
        FileProtectionUtil::DeEncrypt(EncryptType::SHA256, Utf8::FromFileBytes(protectedFile));
    auto entry = JsonUtil::ToObject<OrderedMap<std::string, std::string>>(json).at(name);
    // The result is of no interest: the call is made for the error it raises on a malformed
    // version. Other entries, such as notices, are free text and pass unchecked.
    if (name == "version") IsLower(entry, entry);
    return entry;
}

// Takes its strings by value, because the coroutine still needs them after it has been suspended.
Task<std::optional<std::string>> FetchEntry(std::string url, std::string name) {
    const auto response = co_await Web::Fetch({.url = url, .timeout = std::chrono::seconds(2)});
    try {
        if (response.isSuccess()) co_return EntryOf(response.body, name);
        Log::Warning(
            Format("{0} cannot be fetched: {1}", Url::WithoutUserInfo(url), response.error));
    } catch (const Error& error) {
        Log::Warning(Format("{0} cannot be read: {1}", Url::WithoutUserInfo(url), error.what()));
    }
    LogUtil::LogError(tag, "获取服务器版本文件失败,检查文件是否存在");
    co_return std::nullopt;
}

}  // namespace

AsyncProcess VersionManager::Init(AsyncProcess process) {
    process.SetIsDone(false);
    Check(process);
    return process;
}

bool VersionManager::IsNeedGameVersionUpdate() const {
    if (!serverVersion) return false;
    LogUtil::LogFormat(tag, "本地游戏版本：{0}，服务器游戏版本：{1}", localVersion, serverVersion);
    // Local "1.2.0" against server "1.3.0" gives true; equal versions give false.
    return IsLower(localVersion, *serverVersion);
}

bool VersionManager::IsVersion(std::string_view text) {
    try {
        IsLower(text, text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void VersionManager::WriteToPersistentPath(const std::string& localPath) {
    // Set before the write, so the version in memory is right even when the file cannot be
    // written.
    localVersion = AppConfig::Loaded().appVersion;
    // The file only repeats what the app knows, so a full disk need not stop the start.
    Log::Guarded(localPath, [&] {
        Files::CreateFolder(std::filesystem::path(localPath).parent_path());
        FileProtectionUtil::EncryptAndWriteToFile(
            EncryptType::SHA256, JsonUtil::ToJson(ValueMap{{"version", localVersion}}), localPath);
    });
}

Task<> VersionManager::Check(AsyncProcess process) {
    try {
        ReadLocalVersion();
        serverVersion = co_await FetchEntry(Config::URLConfig::GetVersionServerURL(), "version");
        if (IsNeedGameVersionUpdate()) {
            // A notice file belongs to one version and has an entry for each language it covers.
            // If the device's language is not among them, the notice stays empty and the start
            // goes on.
            updateNotice =
                co_await FetchEntry(Config::URLConfig::GetUpdateNoticeURL(*serverVersion),
                                    EnumName(DeviceInfo::GetDeviceLan()));
        }
    } catch (const Error& error) {
        // What the server and the local file hold has been checked, so it is the app's own version.
        co_return Application::ReportFailure(
            Format("The appVersion of {0} is no version: {1}", AppConfig::assetName, error.what()));
    }
    process.SetCompelete(true);
}

void VersionManager::ReadLocalVersion() {
    const auto path = Config::VersionConfig::GetConfigSavePath();
    try {
        localVersion = EntryOf(Files::Read(path), "version");
    } catch (const Error&) {
        // A file that is missing, cannot be decrypted or holds no valid version is replaced with
        // the app's version.
        return WriteToPersistentPath(path);
    }
    // After an app update the file lags behind: "1.1.0" there and "1.2.0" in the app rewrites it
    // to "1.2.0". A higher version in the file is kept.
    if (IsLower(localVersion, AppConfig::Loaded().appVersion)) WriteToPersistentPath(path);
}

}  // namespace Orvane::Version

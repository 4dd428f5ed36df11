// The asset manager's part in start-up: open the package, update it, read the asset map.
#include "orvane/content/assets/assets_manager.h"
#include "orvane/content/assets/assets_map.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/url_config.h"
#include "orvane/content/package/package_services.h"
#include "orvane/core/json/json_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/file_protection_util.h"

namespace Orvane::AssetsKit {
namespace {

using namespace std::chrono_literals;
using Config::AppConfig;
using Core::LogUtil;

constexpr std::string_view tag = "AssetsManager";

/// The reason of a failure goes to the engine's log, which is always on.
template <class T>
Task<bool> Succeeds(Task<T> step) {
    // Turns an exception into false, so that each start-up step can choose between stopping and
    // going on.
    try {
        co_await step;
        co_return true;
    } catch (...) {
        Log::Warning("The asset package: " + MessageOf(std::current_exception()));
        co_return false;
    }
}

// The tags come from the loaded configuration; `decryption` may be null, as it is for WebGL.
PackageOptions OnlineOptions(std::shared_ptr<IBundleDecryption> decryption) {
    const auto host = Config::URLConfig::GetHotUpdateServerURL();
    return {std::make_shared<RemoteServices>(host, host), std::make_shared<GameQueryServices>(),
            std::move(decryption), AppConfig::Loaded().tags};
}

}  // namespace

// Has to come before Init for the flow to hear of the whole download. Without arguments there is
// no flow, and progress is only logged.
AssetsManager& AssetsManager::Ready(const Values& args) {
    downloadingFlow_ = args.empty() ? nullptr : args[0].object().As<Core::IDownloadingFlow>();
    return *this;
}

Core::AsyncProcess AssetsManager::Init(Core::AsyncProcess process) {
    // Cleared before the routine starts, so that a routine that finishes early is not marked
    // unfinished again afterwards.
    process.SetIsDone(false);
    Core::CoroutineMgr::CreatCoroutine(InitializeAssetPackage(process));
    return process;
}

Routine AssetsManager::InitializeAssetPackage(Core::AsyncProcess process) {
    try {
        const auto& config = AppConfig::Loaded();
        package = AssetPackage::Find(config.packageName);
        // A package that already exists under this name is used again, so a repeated Init does not
        // create a second one.
        if (!package) package = &AssetPackage::Create(config.packageName);
        AssetPackage::SetDefault(*package);

        // At most one of the three modes matches. Each step handles its own expected failures, so
        // control normally still reaches the asset map.
        if (config.playMode == AppPlayMode::Offline) co_yield InitializeAssetPackageStandalone();
        if (config.playMode == AppPlayMode::Online) co_yield InitializeAssetPackageOnline();
        if (config.playMode == AppPlayMode::WebGL) co_yield InitializeAssetPackageWebGL();
        // Read after the update, so that the map comes from the content that will serve.
        co_yield InitializeAssetsMap();
    } catch (...) {
        Log::Escaped("Starting the asset package");
    }
    // Stands after the handler, so the process completes whether or not start-up raised an error;
    // otherwise whoever waits on it would wait forever.
    process.SetCompelete(true);
}

Task<> AssetsManager::InitializeAssetPackageStandalone() {
    // The outcome is not used: a failure is logged by Succeeds, and start-up goes on to the asset
    // map.
    co_await Succeeds(package->Initialize({}));
}

// Starts a chain in which each step runs only if the one before succeeded: initialize, fetch the
// version, fetch the manifest, download, activate. A break anywhere leaves the update inactive.
Task<> AssetsManager::InitializeAssetPackageOnline() {
    if (!co_await Succeeds(
            package->Initialize(OnlineOptions(std::make_shared<FileStreamDecryption>())))) {
        co_return LogUtil::Log(tag, "联机初始化失败");
    }
    LogUtil::LogFormat(tag, "联机初始化成功,package version:{0}", package->version());
    co_await UpdatePackageFlow();
}

Task<> AssetsManager::InitializeAssetPackageWebGL() {
    if (!co_await Succeeds(package->Initialize(OnlineOptions(nullptr)))) {
        co_return LogUtil::LogError(tag, "WebGL初始化失败");
    }
    LogUtil::LogFormat(tag, "WebGL初始化成功,package version:{0}", package->version());
    co_await UpdatePackageFlow();
}

Task<> AssetsManager::UpdatePackageFlow() {
    // The task is kept in a variable because it is used twice: Succeeds awaits it, and only after
    // success does Get read the version from it.
    const auto newest = package->FetchNewestVersion(60s);
    if (!co_await Succeeds(newest))
        co_return LogUtil::LogWarning(tag, "Updated package version failed");
    LogUtil::LogFormat(tag, "Updated package version success : {0}", newest.Get());
    co_await UpdatePackageManifest(newest.Get());
}

// The version is taken by value, so it stays valid in the coroutine while the manifest is fetched.
Task<> AssetsManager::UpdatePackageManifest(std::string version) {
    if (!co_await Succeeds(package->FetchManifest(version, 60s))) {
        co_return LogUtil::LogError(tag, "Updated package manifest failed");
    }
    LogUtil::Log(tag, "Updated package manifest success");
    co_await DownloadAssets();
}

Task<> AssetsManager::DownloadAssets() {
    const auto downloader =
        package->CreateUpdateDownload({.filesAtOnce = 10, .retries = 3, .timeout = 3s});
    if (downloader->totalCount() == 0) {
        LogUtil::Log(tag, "没有需要下载的资源 downloader.TotalDownloadCount = 0");
        // A new version may need no files at all, yet it still has to be activated.
        co_await Succeeds(package->ActivateUpdate());
        co_return;
    }

    downloader->onProgress = {this, &AssetsManager::OnDownloadProgressUpdateFunction};
    downloader->Begin();
    // The condition holds its own share of the downloader, so the object lives as long as it is
    // polled.
    co_await Until([downloader] { return downloader->IsDone(); });
    if (!downloader->isSuccess()) Log::Warning("The asset package: " + downloader->error());
    // The short circuit keeps an incomplete download from being activated. Success is logged only
    // when both the transfer and the activation worked.
    const bool isUpdated = downloader->isSuccess() && co_await Succeeds(package->ActivateUpdate());
    LogUtil::Log(tag, isUpdated ? "资源热更新完成：成功" : "资源热更新完成：失败");
}

void AssetsManager::OnDownloadProgressUpdateFunction(int, int, std::int64_t totalDownloadBytes,
                                                     std::int64_t currentDownloadBytes) {
    // Divided as doubles, since a float cannot hold large byte counts exactly; 30,000,000 of
    // 120,000,000 bytes give 0.25.
    const auto progress = static_cast<float>(static_cast<double>(currentDownloadBytes) /
                                             static_cast<double>(totalDownloadBytes));
    // Asked at each report, because the handle may be empty.
    if (downloadingFlow_) downloadingFlow_->UpdateProgress(progress);
    LogUtil::LogFormat(tag, "下载进度：{0}", progress);
}

Routine AssetsManager::InitializeAssetsMap() {
    // The location is built directly from the path, since looking up a key would need the very map
    // that is being loaded.
    const auto location = AssetsMap::LocationOf(AssetsMap::savePath);
    const auto file = loader().LoadSync(location, TypeOf<TextAsset>()).As<TextAsset>();
    // Leaves the map as it was. On a first start that means no map, and every key counts as
    // unknown.
    if (!file) co_return;
    const auto json = Core::FileProtectionUtil::DeEncrypt(Core::EncryptType::SHA256, file->text());
    // Replaces the whole map at once. If reading the text raises an error, the earlier map stays,
    // and the handler in InitializeAssetPackage logs it.
    AssetsMap::dic() = Core::JsonUtil::ToObject<TextMap<std::string>>(json);
    co_yield nextFrame;
    LogUtil::Log(tag, "初始化资源映射表完成");
}

}  // namespace Orvane::AssetsKit

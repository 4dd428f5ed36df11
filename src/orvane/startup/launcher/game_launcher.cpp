#include "orvane/startup/launcher/game_launcher.h"

#include "orvane/base/text/strings.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/version/app_manager.h"
#include "orvane/content/version/version_manager.h"
#include "orvane/content/web/web_request_util.h"
#include "orvane/core/conversion/type_extender.h"
#include "orvane/core/device/device_info.h"
#include "orvane/core/json/json_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/modules/module.h"
#include "orvane/engine/storage/preferences.h"
#include "orvane/sdk/sdk_manager.h"
#include "orvane/services/saves/login_manager.h"
#include "orvane/ui/localization/localization_manager.h"

namespace Game {

using namespace Orvane;
using AssetsKit::AssetsManager;
using Config::AppConfig;
using Core::LogUtil;
using Version::VersionManager;

namespace {

constexpr int frameRate = 60;
/// In seconds.
constexpr float netCheckInterval = 1;
constexpr int forceUpdateTimeout = 3;

void SendAnalytics(const std::string& event, const ValueMap& data) {
    SDK::SDKManager::MyAnalyticsSDK()->OnEvent(event, Core::JsonUtil::ToJson(data),
                                               SDK::E_AnalyticsType::RkData);
}

}  // namespace

ORVANE_REGISTER(GameLauncher);

void GameLauncher::OnCreated() {
    Clock::SetTargetFrameRate(frameRate);
    CheckNet();
    ageBtn->onClick.Add({this, [this] {
                             ageAudio->Play();
                             ageObj->SetActive(true);
                         }});
    ageCloseBtn->onClick.Add({this, [this] { ageObj->SetActive(false); }});
}

void GameLauncher::OnFrame() {
    if (sinceNetCheck_ < netCheckInterval) {
        sinceNetCheck_ += Clock::deltaTime();
    } else {
        sinceNetCheck_ = 0;
        CheckNet();
    }
}

// A manager that cannot go on reports that to the app and leaves its step waiting.
void GameLauncher::OnLateFrame() {
    if (Application::hasFailed() && !std::exchange(isFailureShown_, true)) {
        gameLauncherPanel->ShowFailure(Application::failure());
    }
}

void GameLauncher::CheckNet() {
    if (Application::reachability() != Reachability::None) return;
    netError->sceneObject().SetActive(true);
    LogUtil::Log("网络异常", "弹窗弹出");
    Clock::SetTimeScale(0);
}

Routine GameLauncher::RunStartup() {
    try {
        co_yield RunSteps();
    } catch (...) {
        Application::ReportFailure(MessageOf(std::current_exception()));
    }
}

Routine GameLauncher::RunSteps() {
    const Core::AsyncProcess process;
    SDK::SDKManager::Init();
    SDK::SDKManager::MyCommonSDK()->HideSplash();
    SendAnalytics("guide", {{"guide_id", "start_loading"}});
    Preferences::SetFloat("enterTime", static_cast<float>(Clock::time()));
    LoadingDD("loading_1_0");
    co_yield AOTDLLLoader->InitDll();

    LoadingDD("loading_1_2");
    gameLauncherPanel->SetProgressText(ProgressType::Init);
    co_yield LoginManager::Instance().Init(process);

    LoadingDD("loading_1_3");
    co_yield Version::AppManager::Instance().Init(process);

    LoadingDD("loading_1_4");
    co_yield VersionManager::Instance().Init(process);

    LoadingDD("loading_1_5");
    co_yield ForceUpdate();

    LoadingDD("loading_1_6");
    const bool needsNewerApp =
        VersionManager::Instance().IsNeedGameVersionUpdate() || isForceUpdate_;
    gameLauncherPanel->SetProgressText(needsNewerApp ? ProgressType::UpdateApp
                                                     : ProgressType::HotUpdate);
    co_yield UpdateContent(process, needsNewerApp);
    if (needsNewerApp) {
        co_yield AskForNewerApp(process);
        co_return;
    }

    LoadingDD("loading_1_7");
    gameLauncherPanel->SetProgressText(ProgressType::EnterGame);
    co_yield StartGame();
}

// Until a complete version of the content is on the device, the game cannot be played: the tip
// shows, as without network, and each retry updates again. Main thread only.
Routine GameLauncher::UpdateContent(Core::AsyncProcess process, bool needsNewerApp) {
    auto& assets = AssetsManager::Instance();
    while (true) {
        co_yield assets.Ready({gameLauncherPanel}).Init(process);
        if (needsNewerApp) co_return;
        std::string missing = "The asset package did not start";
        if (assets.package) {
            const auto found = assets.package->FindWhatIsMissing();
            co_yield found;
            missing = found.Get();
        }
        if (missing.empty()) co_return;
        // Content that only the app brings cannot arrive later.
        if (AppConfig::Loaded().playMode == AssetsKit::AppPlayMode::Offline) throw IoError(missing);

        Log::Error(missing);
        netError->sceneObject().SetActive(true);
        LogUtil::Log("网络异常", "弹窗弹出");
        co_yield WaitUntil([this] { return !netError->sceneObject().isActive(); });
        gameLauncherPanel->SetProgressText(ProgressType::HotUpdate);
    }
}

Routine GameLauncher::AskForNewerApp(Core::AsyncProcess process) {
    auto& localization = UIKit::LocalizationManager::Instance();
    co_yield localization.Init(process);
    localization.SwitchLanguage(DeviceInfo::GetDeviceLan());
    const auto notice =
        isForceUpdate_ ? forceContent_ : VersionManager::Instance().updateNotice.value_or("");
    gameLauncherPanel->ShowVersionUpdate(notice);
    Log::Info("The game needs a newer app: " + notice);
}

Routine GameLauncher::ForceUpdate() {
    const auto& config = AppConfig::Loaded();
    const auto url =
        Format("{0}/api/v1/player/res_config?channel={1}&clientVersion={2}", config.serverAddress,
               GetChenelID(), Strings::Replace(config.appVersion, "v", ""));
    const Core::AsyncProcess query;
    const auto onAnswer = [this, query](bool isSuccess, const std::string& text,
                                        const std::string&) {
        query.SetIsDone(true);
        if (isSuccess) ReadForceUpdateAnswer(text);
    };
    NetKit::WebRequestUtil::Instance().Get(url, forceUpdateTimeout, {this, onAnswer});
    co_yield query;
}

void GameLauncher::ReadForceUpdateAnswer(const std::string& text) {
    using Core::TypeExtender::ToInt;
    LogUtil::LogFormat("强更", "{0}", text);
    const auto answer = Core::JsonUtil::ToObject<ValueMap>(text);
    if (ToInt(answer.at("code").ToString()) != 200) return;

    const auto data = answer.at("data").As<ValueMap>();
    const int forceUpdate = ToInt(data.at("forceUpdate").ToString());
    isForceUpdate_ = forceUpdate > 0;
    forceContent_ = data.at("remark").ToString();
    LogUtil::LogFormat("强更", "forceUpdate={0}", forceUpdate);
}

Routine GameLauncher::StartGame() {
    const auto key = AppConfig::Loaded().gameAssembly + ".dll.bytes";
    if (const auto file = AssetsManager::Instance().LoadAssetSync<TextAsset>(key)) {
        Module::Load(file->bytes()).GetMethod("Game.GameEntry", "Run")();
    } else {
        throw IoError(Format("The game module {0} is missing or damaged", key));
    }
    LogUtil::Log("GameLauncher", "开始游戏");
    co_yield nextFrame;
}

int GameLauncher::GetChenelID() {
    const auto& channel = AppConfig::Loaded().chanel;
    if (channel == "Tap") return 10004;
    if (channel == "GP") return 10001;
    if (channel == "CN") return 10002;
    return 0;
}

void GameLauncher::LoadingDD(const std::string& point) {
    SendAnalytics("loading", {{"loading_id", point}});
}

}  // namespace Game

#include "orvane/core/device/device_info.h"
#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/engine/canvas/canvas_scaler.h"
#include "orvane/engine/input/input.h"
#include "orvane/engine/modules/module.h"
#include "orvane/services/time/time_manager.h"
#include "orvane/services/words/sensitive_word_manager.h"
#include "orvane/startup/launcher/game_launcher.h"
#include "orvane/startup/launcher/pop_user_info.h"
#include "orvane/ui/blur/blur_ui_manager.h"
#include "orvane/ui/guide/guide_manager.h"
#include "orvane/ui/localization/localization_manager.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/render/render_manager.h"
#include "orvane/ui/touch/touch_util.h"

#include "common/options.h"

namespace Game {

using namespace Orvane;
using namespace Orvane::UIKit;

class GameEntry {
public:
    /// The launcher calls this once, when the content is up to date.
    static void Run() { Core::CoroutineMgr::CreatCoroutine(Start()); }

private:
    static Routine Start() {
        const Core::AsyncProcess process;
        co_yield LocalizationManager::Instance().Init(process);
        Options::UseLanguage(Options::language());
        co_yield UIMgr::Init(process);

        const Handle loading(UIMgr::GetLoading<NormaLoading>());
        loading->SetDuration(0, 0.2f).Open().SetAutoClose(true).SetLoadingTips(
            LocalizationManager::Instance().GetText("loading"));
        // Not waited for: the device's clock serves until the server's is known.
        TimeKit::TimeManager::Instance()->Init(Core::AsyncProcess());
        co_yield SetUpRendering(process);
        loading->SetProgress(0.3f);
        co_yield SensitiveWordKit::SensitiveWordManager::Instance().Init(process);
        loading->SetProgress(0.6f);
        co_yield GuideManager::Instance().Init(process);
        co_yield OpenHome();
        loading->UpdateProgress(0.6f, 1, 0.02f);

        // The rest of the launcher stays, to go on watching the network.
        SceneObject::Find("Launcher/Screen")->SetActive(false);
        Log::Info("Lantern Vale is open");

        co_yield WaitUntil([loading] { return !loading->IsLoading(); });
        // It covers the home screen until the player has agreed.
        co_yield SceneObject::Find("Launcher")
            ->GetComponent<GameLauncher>()
            ->popUserInfo->Init(process);
        Core::CoroutineMgr::CreatCoroutine(FollowBackKey());
        GuideManager::Instance().StartUp();
    }

    static Core::AsyncProcess SetUpRendering(Core::AsyncProcess process) {
        RenderKit::RenderManager::Instance()->SetRenderQuality(
            RenderKit::RenderQuality::HighFidelity);
        auto& camera = SceneObject::Create("MainCamera");
        camera.AddComponent<Camera>().layers = Layers::MaskOf(Layers::standard);
        camera.AddComponent<RenderKit::MainStackCamera>();
        FitCanvases();
        return BlurUIManager::Instance()->Init(process);
    }

    /// The screens are drawn for a tall phone. A wider window shows their whole height, and more
    /// of the sky at the sides; a taller one their whole width.
    static void FitCanvases() {
        constexpr float tallest = 1080.0f / 1920;
        const float heightWeight = DeviceInfo::AspectRatio() > tallest ? 1 : 0;
        UIMgr::SetMatchOnWidthOrHeight(heightWeight);
        BlurUIManager::Instance()->GetComponent<CanvasScaler>()->heightWeight = heightWeight;
    }

    static Core::AsyncProcess OpenHome() {
        const Core::AsyncProcess opening;
        UIManager::Instance()->OpenUI("Home", [opening](IPanel&) { opening.SetCompelete(true); });
        return opening;
    }

    static Routine FollowBackKey() {
        TouchUtil::Reset();
        for (;;) {
            // In a text field the key only ends the editing.
            const bool wasTyping = Input::isTextWanted();
            co_yield nextFrame;
            if (!wasTyping && TouchUtil::IsKeyDownEscape()) UIMgr::TryBackUI();
        }
    }
};

ORVANE_EXPORT(GameEntry, Run);

}  // namespace Game

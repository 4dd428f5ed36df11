#include "orvane/startup/debug/debug_manager.h"

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/assets/app_resources.h"
#include "orvane/engine/debug/immediate.h"
#include "orvane/engine/debug/log_console.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/templates/object_template.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Game {

using namespace Orvane;

ORVANE_REGISTER(DebugManager);

Core::AsyncProcess DebugManager::Init(Core::AsyncProcess process) {
    Core::LogUtil::SetEnable(true);
    if (const auto console = AppResources::Find<ObjectTemplate>("LogConsole.prefab")) {
        console->Instantiate().KeepAcrossScenes();
    } else {
        SceneObject::Create("LogConsole")
            .AddComponent<LogConsole>()
            .sceneObject()
            .KeepAcrossScenes();
    }
    process.SetCompelete(true);
    return process;
}

void DebugManager::OnFrame() {
    if (!Immediate::Button({Screen::size().x - 200, 50, 100, 100}, "GM", 50) || isPopGMOpen_)
        return;
    isPopGMOpen_ = true;
    const Action<> whenClosed{this, [this] { isPopGMOpen_ = false; }};
    UIKit::UIMgr::Pop(UIKit::PopPanel::Create("PopGM").AddListener(whenClosed),
                      UIKit::PopType::Now);
}

}  // namespace Game

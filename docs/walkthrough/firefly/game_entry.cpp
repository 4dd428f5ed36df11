#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/modules/module.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Game {

using namespace Orvane;
using namespace Orvane::UIKit;

struct GameEntry {
    /// The launcher calls this once, when the content is up to date.
    static void Run() {
        Log::Info("Firefly starts");
        Core::CoroutineMgr::CreatCoroutine(Start());
    }

    static Routine Start() {
        const Core::AsyncProcess process;
        co_yield UIMgr::Init(process);
        UIManager::Instance()->OpenUI("Jar", [](IPanel&) {
            // The launcher's screen has done its work; its watch on the network goes on.
            SceneObject::Find("Launcher/Screen")->SetActive(false);
        });
    }
};
ORVANE_EXPORT(GameEntry, Run);

}  // namespace Game

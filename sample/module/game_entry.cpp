#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/engine/modules/module.h"
#include "orvane/engine/storage/preferences.h"
#include "orvane/ui/localization/localization_manager.h"
#include "orvane/ui/panels/ui_mgr.h"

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
        UseLanguage(LanguageType::en);
        co_yield UIMgr::Init(process);
        UIManager::Instance()->OpenUI("Home", [](IPanel&) {
            // The rest of the launcher stays, to go on watching the network.
            SceneObject::Find("Launcher/Screen")->SetActive(false);
            Log::Info("Lantern Vale is open");
        });
    }

    static void UseLanguage(LanguageType language) {
        LocalizationManager::Instance().SwitchLanguage(language);
        // The launcher speaks it too, from the next start on.
        Preferences::SetString("Localization", EnumName(language));
    }
};

ORVANE_EXPORT(GameEntry, Run);

}  // namespace Game

#include "orvane/ui/overlays/notices.h"

#include "orvane/ui/localization/localization_manager.h"
#include "orvane/ui/panels/ui_manager.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UISystemNotify);
ORVANE_REGISTER(SystemNotify);

void SystemNotify::ShowMsg(std::string msg, float duration, NotifySubType subType) {
    Dispose();
    Scheduler::Start(routine_, Run({std::move(msg), duration, subType}));
}

void SystemNotify::ShowMsgById(const std::string& id, float duration, NotifySubType subType) {
    ShowMsg(LocalizationManager::Instance().GetText(id), duration, subType);
}

void SystemNotify::Dispose() {
    routine_.Kill();
    msgRedText->SetText({});
    msgYellowText2->SetText({});
    redObj->SetActive(false);
    yellowObj->SetActive(false);
}

Routine SystemNotify::Run(Notification notice) {
    co_yield WaitUntil([] { return !UIManager::Instance()->MUILoading()->IsLoading(); });
    msgRedText->SetText(notice.msg);
    msgYellowText2->SetText(notice.msg);
    redObj->SetActive(notice.subType == NotifySubType::Red);
    yellowObj->SetActive(notice.subType == NotifySubType::Blue);
    for (const auto& animation : tweens) animation->Restart();

    co_yield WaitUnscaledSeconds(notice.duration + fadeDuration);
    for (const auto& animation : tweens) animation->PlayBackwards();
    co_yield WaitUnscaledSeconds(fadeDuration);
    Dispose();
}

}  // namespace Orvane::UIKit

/*
 * Runs the consent window. Init keeps the caller's process and either completes it at once or
 * opens the window, after which OnYesBtn is what completes it. The tick lives only in isAgree_ and
 * gates OnYesBtn; the stored preference is what later runs go by. Refusing, or confirming without
 * the tick, goes through PopTips, which keeps one current tip and one hiding routine.
 */
#include "orvane/startup/launcher/pop_user_info.h"

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"
#include "orvane/engine/storage/preferences.h"

namespace Game {

using namespace Orvane;

namespace {

constexpr auto consentKey = "PopUserInfo";

void OpenPage(const std::string& url, std::string_view title) {
    // A host without openUrl opens nothing, but the title is still logged.
    if (const auto& openUrl = Application::host().openUrl) openUrl(url);
    Core::LogUtil::Log("设置", title);
}

}  // namespace

ORVANE_REGISTER(PopUserInfo);

void PopUserInfo::OnCreated() {
    agreeBtn->onClick.Add({this, &PopUserInfo::OnAgreeBtn});
    noBtn->onClick.Add({this, &PopUserInfo::OnNoBtn});
    yesBtn->onClick.Add({this, &PopUserInfo::OnYesBtn});
    userInfoBtn->onClick.Add({this, &PopUserInfo::OnUserInfoBtn});
    privacyBtn1->onClick.Add({this, &PopUserInfo::privacyBtn});
    privacyBtn2->onClick.Add({this, &PopUserInfo::privacyBtn});
}

Core::AsyncProcess PopUserInfo::Init(Core::AsyncProcess process) {
    // Kept because consent comes later, in OnYesBtn.
    process_ = process;
    const bool hasAgreed = Preferences::GetInt(consentKey) != 0;
    // Cleared otherwise, since a process that an earlier step completed would pass for consent.
    process.SetCompelete(hasAgreed);
    if (!hasAgreed) OnOpen();
    return process;
}

void PopUserInfo::OnAgreeBtn() {
    isAgree_ = !isAgree_;
    agreeImage->sceneObject().SetActive(isAgree_);
}

void PopUserInfo::OnYesBtn() {
    if (!isAgree_) return PopTips(*unChoiceTips);
    Preferences::SetInt(consentKey, 1);
    coroutine_.Kill();
    process_.SetCompelete(true);
    OnClose();
}

void PopUserInfo::OnUserInfoBtn() {
    OpenPage(Settings::Current().privacyUrl, "隐私协议");
}

void PopUserInfo::privacyBtn() {
    OpenPage(Settings::Current().agreementUrl, "用户协议");
}

void PopUserInfo::PopTips(SceneObject& tip) {
    // A tip that has timed out is still curTipsObj_, so the isActive test is what lets it show
    // again.
    if (curTipsObj_.get() == &tip && tip.isActive()) return;
    if (curTipsObj_) curTipsObj_->SetActive(false);
    curTipsObj_ = &tip;
    tip.SetActive(true);
    // HideTipLater hides whatever tip is current when it wakes. Left running, the routine of a tip
    // shown 1.5 seconds ago would hide this one after half a second.
    coroutine_.Kill();
    coroutine_ = StartRoutine(HideTipLater());
}

Routine PopUserInfo::HideTipLater() {
    Log::Info("2秒倒计时开始...");
    co_yield WaitSeconds(2);
    curTipsObj_->SetActive(false);
}

}  // namespace Game

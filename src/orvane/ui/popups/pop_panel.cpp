/*
 * Takes a pop-up from hidden to open to destroyed. Open shows it and lists it, Close plays the
 * hiding transition, and EndClosing then unlists it, queues its destruction and tells those who
 * wait. The flags keep a stage from running twice, and OnDestroyed completes a closing that was
 * cut short. A pop-up marked isPopQueue starts the next of the shared chain when its closing ends.
 */
#include "orvane/ui/popups/pop_panel.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/ui/panels/ui_manager.h"
#include "orvane/ui/transitions/custom_transition.h"

namespace Orvane::UIKit {
namespace {

// The newest open pop-up is at the back of the list, which is what TryBackPop relies on.
struct PopUps {
    std::vector<Handle<PopPanel>> open;
    std::deque<PopPanelQueue> chain;
    Event<PopPanel&> onOpen;
    Event<PopPanel&> onClose;
};

}  // namespace

PopPanelQueue::PopPanelQueue(PopPanel& popPanel, PopPanelInfo panelInfo)
    : popPanel(popPanel), panelInfo(std::move(panelInfo)) {
    // Needs the qualifier, as the parameter of the same name hides the member and has been moved
    // from.
    this->panelInfo.isPopQueue = true;
}

void PopPanelQueue::Open() const {
    // Comes before Open, which reads the name, the blur setting and the arguments from this info.
    popPanel->UpdateInfo(panelInfo);
    popPanel->Open();
}

ORVANE_REGISTER(PopPanel);

const std::vector<Handle<PopPanel>>& PopPanel::pops() {
    return Immortal<PopUps>().open;
}

std::deque<PopPanelQueue>& PopPanel::PopQueue() {
    return Immortal<PopUps>().chain;
}

Event<PopPanel&>& PopPanel::OnPopOpen() {
    return Immortal<PopUps>().onOpen;
}

Event<PopPanel&>& PopPanel::OnPopClose() {
    return Immortal<PopUps>().onClose;
}

bool PopPanel::TryBackPop() {
    // Asks the newest pop-up only. One that is still closing remains listed, so it uses up the key
    // without closing twice.
    if (pops().empty() || !pops().back()->PopPanelInfo.isBack) return false;
    pops().back()->Close();
    return true;
}

void PopPanel::PopNext() {
    while (!PopQueue().empty()) {
        // Taken out before it opens, because a pop-up that closes itself at once calls PopNext
        // again from within.
        const auto next = std::move(PopQueue().front());
        PopQueue().pop_front();
        // One that the game has closed before its turn waits only for its destruction.
        if (!next.popPanel || next.popPanel->isClosing_) continue;
        // Opens at most one. With A, B and C waiting and A's condition unmet, A is destroyed, B
        // opens, and C waits for B's end.
        if (next.popPanel->IsPopConditionDone()) return next.Open();
        next.popPanel->QueueForDestruction();
    }
}

void PopPanel::Init(UIKit::PopPanelInfo info) {
    transition_ = GetComponent<CustomTransition>();
    PopPanelInfo = std::move(info);
    sceneObject().SetActive(false);
}

void PopPanel::Open() {
    if (isOpen_ || isClosing_) return;
    Core::LogUtil::LogFormat("PopPanel", "打开弹窗：{0}", PopPanelInfo.name);
    isOpen_ = true;
    transform().SetAsLastSibling();
    if (PopPanelInfo.isShowBlur) UIManager::Instance()->OpenBlurEffectAfterPopPanel(*this);
    OnOpen(PopPanelInfo.args);
    if (isClosing_) return;  // It has closed itself.
    sceneObject().SetActive(true);
    // Listed after OnOpen, so a pop-up that closes itself there never counts as open.
    Immortal<PopUps>().open.emplace_back(this);
    Play(true, {this, &PopPanel::OnOpenComplete});
    OnPopOpen()(*this);
}

void PopPanel::Close(Action<> callBack) {
    // Once closed, the callback runs immediately; during the closing it joins the others waiting,
    // and the steps below are not repeated.
    if (isClosed_) return callBack();
    whenClosed_.Add(callBack);
    if (std::exchange(isClosing_, true)) return;
    Log::Guarded("Closing the pop-up " + PopPanelInfo.name, [this] { OnClose(); });
    Play(false, {this, &PopPanel::EndClosing});
}

void PopPanel::Play(bool isShow, Action<> whenComplete) {
    // Without a transition the completion runs inside this call, so Close goes through to the end
    // before it returns.
    if (!transition_) return whenComplete();
    // A panel's transition may be holding the mask too; the last to end hides it.
    const auto release = [this] {
        if (const auto manager = UIManager::Instance()) manager->UIMask()->Release(*this);
    };
    transition_->DoTransition(isShow ? ShowOrHide::Show : ShowOrHide::Hide,
                              {this, [release, whenComplete] {
                                   release();
                                   whenComplete();
                               }});
    // An interruption handled here gives up the mask but does not run whenComplete.
    transition_->onInterrupted = {this, release};
    UIManager::Instance()->UIMask()->Hold(*this, UILucenyType);
}

void PopPanel::EndClosing() {
    // Set before the callbacks, so that OnDestroyed does not report the same closing again.
    isClosed_ = true;
    std::erase(Immortal<PopUps>().open, this);
    Log::Guarded("Closing the pop-up " + PopPanelInfo.name, [this] { OnCloseComplete(); });
    CloseSelf();
    whenClosed_();
}

void PopPanel::CloseSelf() {
    Core::LogUtil::LogFormat("PopPanel", "关闭弹窗：{0}", PopPanelInfo.name);
    if (PopPanelInfo.isShowBlur && isOpen_)
        UIManager::Instance()->TryCloseBlurEffectOnClosePopPanel(this);
    // Its turn in the queue may be many frames away.
    sceneObject().SetActive(false);
    QueueForDestruction();
    // Cleared after the blur is dealt with, which keeps OnDestroyed from closing it a second time.
    isOpen_ = false;
    if (PopPanelInfo.isPopQueue) PopNext();
}

void PopPanel::OnDestroyed() {
    std::erase(Immortal<PopUps>().open, this);
    if (const auto manager = UIManager::Instance()) {
        manager->UIMask()->Release(*this);
        // Destroyed while it was open: the blur that it asked for goes with it.
        if (isOpen_ && PopPanelInfo.isShowBlur) manager->TryCloseBlurEffectOnClosePopPanel(this);
    }
    isOpen_ = false;
    // Destroyed in the middle of its closing: whoever waits for the end still hears of it.
    if (isClosing_ && !std::exchange(isClosed_, true)) {
        // The same order as in EndClosing: the chain moves on first, then the waiting callbacks
        // run.
        if (PopPanelInfo.isPopQueue) PopNext();
        whenClosed_();
    }
    RecyclableComponent::OnDestroyed();
}

}  // namespace Orvane::UIKit

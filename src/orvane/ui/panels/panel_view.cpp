#include "orvane/ui/panels/panel_view.h"

#include <algorithm>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/core/events/event_center.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/scene/scene_object_extender.h"
#include "orvane/core/scene/scene_object_manager.h"
#include "orvane/ui/panels/ui_manager.h"
#include "orvane/ui/transitions/custom_transition.h"
#include "orvane/ui/transitions/ui_transition.h"

namespace Orvane::UIKit {
namespace {

/// The views whose transitions run, of every kind; the manager is translating while there is one.
struct Translating : std::vector<Handle<const PanelView>> {};

void BeginTranslating(const PanelView& view) {
    auto& views = Immortal<Translating>();
    if (std::ranges::count(views, &view) == 0) views.emplace_back(&view);
    const auto manager = UIManager::Instance();
    manager->isTranslating = true;
    manager->UIMask()->Hold(view, view.BindPanel()->PanelInfo.uiLucenyType);
}

/// Leaves the mask to the transitions that still run, a pop-up's among them.
void EndTranslating(const PanelView& view) {
    auto& views = Immortal<Translating>();
    std::erase_if(views, [&](const auto& one) { return !one || one == &view; });
    if (const auto manager = UIManager::Instance()) {
        manager->UIMask()->Release(view);
        manager->isTranslating = !views.empty();
    }
}

}  // namespace

ORVANE_REGISTER(PanelViewComponent);

void SubPanelLog::Write(bool isOpen) {
    Core::LogUtil::Log("SubPanelView", isOpen ? "父级界面打开了" : "父级界面关闭了");
}

Task<> PanelView::Init(std::shared_ptr<IPanel> panel) {
    assetName_ = panel->PanelInfo.name + ".prefab";
    viewComponent_ =
        co_await AssetsKit::AssetsManager::Instance().LoadTemplateAsync<PanelViewComponent>(
            assetName_, nullptr);
    if (!viewComponent_) throw MissingKeyError("There is no template " + assetName_);

    const auto* params = gameObject().GetComponent<PanelParams>();
    if (!params) {
        Destroy(gameObject());
        throw FormatError(assetName_ + " has no PanelParams at its root");
    }
    panel->PanelInfo.SetPanelParams(*params);
    InitLifeCycle(*panel);
    InitView(panel->PanelInfo);
}

void PanelView::InitView(const PanelInfo& panelInfo) {
    if (const auto layer = UIManager::Instance()->LayerOf(panelInfo.level)) {
        Transform().SetParent(layer.get(), Keep::LocalPose);
    }
    Transform().SetLocalPosition({});
    Transform().SetLocalScale(Vector3(1));
    if (auto* rect = RectTransform()) rect->Stretch();

    const auto subViews = gameObject().GetComponentsInChildren<ISubPanelView>(true);
    subPanelViews_.assign(subViews.begin(), subViews.end());
    for (auto* subView : subViews) subView->SetParentView(*this);
}

Orvane::CanvasGroup& PanelView::CanvasGroup() {
    return Core::SceneObjectExtender::AddOrGetComponent<Orvane::CanvasGroup>(gameObject());
}

void PanelView::OnInit(PanelInfo&) {
    Model()->RegistePropertyChanged({this, &PanelView::OnModlePropertyChanged});
}

void PanelView::OnShowStart(TransitionType transitionType) {
    if (IsClosed()) return;
    Interrupt();
    Transform().SetAsLastSibling();
    gameObject().SetActive(true);
    Play(transitionType, ShowOrHide::Show, {this, &PanelView::OnShowComplete});
    for (const auto& subView : subPanelViews_) {
        if (subView) subView->OnParentPanelOpen();
    }
}

void PanelView::OnHideStart(TransitionType transitionType, UICloseMode mode) {
    // A panel on its way to destruction has left the manager, so a later hiding, as by a
    // HideOther panel that began hiding it before, still ends it.
    if (isHiding_ && hidingMode_ == UICloseMode::Destroy) mode = UICloseMode::Destroy;
    Interrupt();
    isHiding_ = true;
    hidingMode_ = mode;
    // A panel that is being destroyed has left the manager, so the transition has to hold it.
    const auto finish = [this, mode, panel = BindPanel()->shared_from_this()] {
        if (!std::exchange(isHiding_, false)) return;
        const auto end = [this, mode] { OnHideComplete(mode); };
        if (auto* owner = dynamic_cast<Panel*>(panel.get())) return owner->WhileHiding(end);
        end();
    };
    Play(transitionType, ShowOrHide::Hide, {this, finish});
    for (const auto& subView : subPanelViews_) {
        if (subView) subView->OnParentPanelClose();
    }
}

void PanelView::OnHideComplete(UICloseMode mode) {
    if (mode == UICloseMode::Destroy) {
        BindPanel()->Destroy();
    } else {
        gameObject().SetActive(false);
    }
}

void PanelView::OnReShow() {
    if (IsClosed()) return;
    if (isHiding_) Interrupt();
    gameObject().SetActive(true);
}

void PanelView::OnDestroy() {
    if (std::exchange(isQueuedForDestruction_, true)) return;
    Interrupt();
    if (!viewComponent_) return;
    // Its turn in the queue may be many frames away.
    gameObject().SetActive(false);
    SceneObjectKit::SceneObjectManager::Instance()->DestroyByQueue(gameObject());
}

void PanelView::SendCommand(const std::string& commandID, const Values& args) {
    EventKit::EventCenter::SendEvent(MVCEventType, MVCEventID, commandID, args);
}

void PanelView::Play(TransitionType type, ShowOrHide flag, Action<> whenComplete) {
    const bool isWanted = flag == ShowOrHide::Hide || TranslationCondition;
    // A code transition sets its start state as it is made, from which an unwanted one never
    // leaves.
    codeTransition_ = UITransition::Create(isWanted ? type : TransitionType::None, *this);
    auto* custom = codeTransition_ ? nullptr : gameObject().GetComponent<CustomTransition>();
    transition_ = custom ? custom : codeTransition_.get();
    // Destroyed by a part before the view's turn came, or by the step of another panel, whose
    // transition making this one ends: a transition would hold the input mask for good.
    if (isQueuedForDestruction_) {
        if (transition_) transition_->Kill();
        return;
    }

    // First, since the step may open another panel, which then needs the mask.
    const auto complete = [this, whenComplete] {
        EndTranslating(*this);
        whenComplete();
    };
    if (!transition_ || !isWanted) return complete();

    BeginTranslating(*this);
    if (custom) {
        custom->DoTransition(flag, {this, complete});
    } else {
        codeTransition_->DoTransition().OnComplete({this, complete});
    }
    transition_->onInterrupted = flag == ShowOrHide::Hide
                                     ? Action<>(this, complete)
                                     : Action<>(this, [this] { EndTranslating(*this); });
}

bool PanelView::IsClosed() const {
    const auto* panel = dynamic_cast<const Panel*>(BindPanel().get());
    return panel && panel->isShowing_ && panel->isHidden_;
}

void PanelView::Interrupt() {
    isHiding_ = false;
    if (transition_) transition_->Kill();
}

}  // namespace Orvane::UIKit

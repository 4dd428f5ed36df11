#pragma once

#include <deque>
#include <vector>

#include "orvane/services/pools/recyclable_component.h"
#include "orvane/ui/panels/panel_info.h"
#include "orvane/ui/popups/pop_panel_info.h"

namespace Orvane::UIKit {

class CustomTransition;
class PopPanel;

class IPopPanel {
public:
    virtual ~IPopPanel() = default;

    UIKit::PopPanelInfo PopPanelInfo;

    virtual void Init(UIKit::PopPanelInfo info) = 0;
    virtual void OnOpen(const Values& args) = 0;
    virtual void Open() = 0;
    virtual void OnClose() = 0;
    virtual void Close(Action<> callBack = {}) = 0;
};

/// A pop-up that waits in the sequential chain.
struct PopPanelQueue {
    PopPanelQueue(PopPanel& popPanel, PopPanelInfo panelInfo);
    void Open() const;

    Handle<PopPanel> popPanel;
    PopPanelInfo panelInfo;
};

/// On the root of a pop-up's template, and the base of the game's pop-ups. Each request makes a new
/// one, which is destroyed when it has closed. Main thread only.
class PopPanel : public AssetsKit::RecyclableComponent<PopPanel>, public IPopPanel {
public:
    /// The look of the input mask during its transition.
    UIKit::UILucenyType UILucenyType{};

    static UIKit::PopPanelInfo Create(NameKey name, Values args = {}) {
        return UIKit::PopPanelInfo(name, std::move(args));
    }
    static UIKit::PopPanelInfo CreateWithPriority(NameKey name, int priority, Values args = {}) {
        return {name, priority, std::move(args)};
    }

    /// The open pop-ups, the last opened last.
    static const std::vector<Handle<PopPanel>>& pops();
    static std::deque<PopPanelQueue>& PopQueue();
    /// Once a pop-up's opening has begun, and once its closing has ended.
    static Event<PopPanel&>& OnPopOpen();
    static Event<PopPanel&>& OnPopClose();

    /// Closes the top pop-up, when there is one and it allows that.
    static bool TryBackPop();
    /// Opens the next pop-up of the chain whose condition holds, and drops those before it.
    static void PopNext();

    bool isOpen() const { return isOpen_; }
    void UpdateInfo(UIKit::PopPanelInfo info) { PopPanelInfo = std::move(info); }

    void Init(UIKit::PopPanelInfo info) override;
    void Open() override;
    /// While it is already closing, only the callback is added; once it has closed, the callback
    /// runs at once.
    void Close(Action<> callBack = {}) override;

    void OnOpen(const Values& args) override {}
    virtual void OnOpenComplete() {}
    void OnClose() override {}
    virtual void OnCloseComplete() { OnPopClose()(*this); }
    /// Asked when its turn in the chain comes.
    virtual bool IsPopConditionDone() { return true; }

    void OnCreate() override {}

protected:
    void OnRecycle() override {}
    void OnDispose() override {}
    void OnDestroyed() override;

private:
    /// Under the input mask; at once without a transition.
    void Play(bool isShow, Action<> whenComplete);
    void EndClosing();
    void CloseSelf();

    Handle<CustomTransition> transition_;
    Event<> whenClosed_;
    bool isOpen_ = false;
    bool isClosing_ = false;
    bool isClosed_ = false;

    ORVANE_DESCRIBE(PopPanel, (Recyclable), (UILucenyType));
};

/// By priority.
struct PopPanelComparer {
    static int Compare(const PopPanel& a, const PopPanel& b) {
        return (a.PopPanelInfo.priority > b.PopPanelInfo.priority) -
               (a.PopPanelInfo.priority < b.PopPanelInfo.priority);
    }
};

}  // namespace Orvane::UIKit

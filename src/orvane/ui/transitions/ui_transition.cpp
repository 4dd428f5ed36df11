/*
 * Creates and runs the fades, slides and zooms of views. Create kills the running transition, and
 * the constructor of a Show transition puts the view at its start. DoTransition then builds the
 * tween to the end state, with the duration that StartTiming reads from the panel, and
 * OnDoTransition connects it to the view's callbacks. The current transition is held here by a
 * weak reference, so the caller of Create must keep the result alive.
 */
#include "orvane/ui/transitions/ui_transition.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/tween/tweens.h"

namespace Orvane::UIKit {
namespace {

/// Its view owns it.
struct Current : std::weak_ptr<UITransition> {};

/// The screen's size in pixels, or the view's own where that is larger and would still be seen.
Vector2 SlideDistance(const IPanelView& view) {
    const auto* rect = view.RectTransform();
    // The larger value is taken for each axis: on a screen of 1920 x 1080, a view of 2400 x 600
    // slides by 2400 sideways or by 1080 up or down.
    return glm::max(Screen::size(), rect ? rect->size() : Vector2(0));
}

std::shared_ptr<UITransition> Make(TransitionType type, IPanelView& view) {
    using enum TransitionType;
    switch (type) {
        case FadeIn: return std::make_shared<FadeInTransition>(view);
        case FadeOut: return std::make_shared<FadeOutTransition>(view);
        case LeftIn: return std::make_shared<LeftInTransition>(view);
        case LeftOut: return std::make_shared<LeftOutTransition>(view);
        case RightIn: return std::make_shared<RightInTransition>(view);
        case RightOut: return std::make_shared<RightOutTransition>(view);
        case TopIn: return std::make_shared<TopInTransition>(view);
        case TopOut: return std::make_shared<TopOutTransition>(view);
        case BottomIn: return std::make_shared<BottomInTransition>(view);
        case BottomOut: return std::make_shared<BottomOutTransition>(view);
        case ZoomIn: return std::make_shared<ZoomInTransition>(view);
        case ZoomOut: return std::make_shared<ZoomOutTransition>(view);
        default: return nullptr;
    }
}

}  // namespace

std::shared_ptr<UITransition> UITransition::Create(TransitionType transitionType,
                                                   IPanelView& panelView) {
    std::weak_ptr<UITransition>& current = Immortal<Current>();
    // The end of a killed one may start yet another.
    while (const auto running = std::exchange(current, {}).lock()) running->Kill();
    // Made after the old one is killed, as the constructor already writes the view's start state,
    // which a tween still running on that view would overwrite.
    auto made = Make(transitionType, panelView);
    current = made;
    return made;
}

void UITransition::Kill() {
    // Moved to a local and called last: the tween is dead by then, and the handler may start
    // another transition or release this one.
    const auto interrupted = std::exchange(onInterrupted, nullptr);
    Tweener.Kill();
    interrupted();
}

float UITransition::StartTiming() {
    // Read anew at each play, so duration() is 0 until the first one.
    return duration_ = Owner().BindPanel()->PanelInfo.transitionDuration;
}

Tween UITransition::OnDoTransition(Tween tween, ShowOrHide flag) {
    Tweener = std::move(tween);
    Tweener.OnStart({this, [=, this] { Owner().OnTransitionStart(flag); }});
    Tweener.OnUpdate({this, [=, this] { Owner().OnTransitionUpdate(flag); }});
    return Tweener.OnComplete({this, [=, this] {
                                   // Cleared before the view hears of the end, so a transition
                                   // that it starts from there does not report this one as
                                   // interrupted.
                                   onInterrupted = nullptr;
                                   Owner().OnTransitionComplete(flag);
                               }});
}

template <ShowOrHide flag>
FadeTransition<flag>::FadeTransition(IPanelView& view) : UITransition(view) {
    if (flag == ShowOrHide::Hide) return;
    view.CanvasGroup().SetAlpha(0);
    // A slide out leaves the view beside the screen, where a fade would not be seen.
    view.Transform().SetLocalPosition({});
}

template <ShowOrHide flag>
Tween FadeTransition<flag>::DoTransition() {
    const float alpha = flag == ShowOrHide::Show ? 1 : 0.3f;
    return OnDoTransition(Tweens::Property(Owner().CanvasGroup(), &CanvasGroup::alpha,
                                           &CanvasGroup::SetAlpha, alpha, StartTiming()),
                          flag);
}

template <ShowOrHide flag, int x, int y>
SlideTransition<flag, x, y>::SlideTransition(IPanelView& view) : UITransition(view) {
    if (flag == ShowOrHide::Hide) return;
    // A fade out leaves the alpha at 0.3, and the slide itself does not change it.
    view.CanvasGroup().SetAlpha(1);
    // LeftIn has x = -1 and y = 0, so with a distance of 1920 x 1080 the view starts at (-1920,
    // 0).
    view.Transform().SetLocalPosition({SlideDistance(view) * Vector2(x, y), 0});
}

template <ShowOrHide flag, int x, int y>
Tween SlideTransition<flag, x, y>::DoTransition() {
    constexpr int axis = x != 0 ? 0 : 1;
    auto end = Owner().Transform().localPosition();
    // One of x and y is 0, so their sum is the sign on the chosen axis: BottomOut ends at -1080
    // for a distance of 1080. The other coordinates stay as they are.
    end[axis] = flag == ShowOrHide::Show ? 0 : SlideDistance(Owner())[axis] * (x + y);
    return OnDoTransition(Tweens::MoveLocal(Owner().Transform(), end, StartTiming()), flag);
}

template <ShowOrHide flag>
ZoomTransition<flag>::ZoomTransition(IPanelView& view) : UITransition(view) {
    if (flag == ShowOrHide::Hide) return;
    view.CanvasGroup().SetAlpha(1);
    view.Transform().SetLocalPosition({});
    view.Transform().SetLocalScale({});
}

template <ShowOrHide flag>
Tween ZoomTransition<flag>::DoTransition() {
    // ZoomOut ends at a scale of 0, and of the transitions here ZoomIn is the one that brings it
    // back to 1.
    const Vector3 scale(flag == ShowOrHide::Show ? 1 : 0);
    return OnDoTransition(Tweens::Scale(Owner().Transform(), scale, StartTiming()), flag);
}

}  // namespace Orvane::UIKit

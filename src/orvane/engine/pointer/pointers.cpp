/*
 * Keeps one Pointer for each finger and one for the mouse, and moves them on in Dispatch. MoveTo
 * comes first and settles what lies under the pointer and who hears a hover; press, wheel and
 * click then work from that hit. A press fixes its targets, so the drag and the release reach them
 * even after the pointer has left them. All pointers share State, with its one selection, and
 * PointerSwitch acts on them through isSwitchedOff.
 */
#include "orvane/engine/pointer/pointers.h"

#include <algorithm>
#include <map>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/canvas/graphic.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/input/input.h"

namespace Orvane::Pointers {
namespace {

constexpr float dragThreshold = 10;

bool isSwitchedOff = false;

template <class Target>
bool Hears(const std::unique_ptr<Component>& component) {
    return component->isLive() && dynamic_cast<Target*>(component.get());
}

/// The first object from `start` up that has a live Target.
template <class Target>
SceneObject* FindTarget(const Handle<SceneObject>& start) {
    for (auto* at = start ? &start->transform() : nullptr; at; at = at->parent()) {
        if (std::ranges::any_of(at->sceneObject().components(), Hears<Target>))
            return &at->sceneObject();
    }
    return nullptr;
}

// Every live Target on the object hears the event. An exception is logged and the others still
// hear it, so it cannot stop a press or release halfway.
template <class Target>
void Send(Handle<SceneObject> object, void (Target::*handler)(const PointerEventData&),
          const PointerEventData& data) {
    if (!object) return;
    // A handler may add or remove components.
    std::vector<Component*> hearers;
    for (const auto& component : object->components()) {
        if (Hears<Target>(component)) hearers.push_back(component.get());
    }
    for (auto* hearer : hearers) {
        try {
            if (hearer->isLive()) (dynamic_cast<Target*>(hearer)->*handler)(data);
        } catch (...) {
            Log::Escaped(hearer->transform().path() + ": a pointer handler");
        }
    }
}

class Pointer {
public:
    void Follow(const Touch& touch) {
        MoveTo(touch.id, touch.position);
        if (touch.phase == TouchPhase::Began) return Press();
        Drag();
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(touch.phase == TouchPhase::Ended);
        }
    }

    void MoveTo(int id, Vector2 position) {
        data_.pointerId = id;
        data_.delta = position - std::exchange(data_.position, position);
        // With no graphic the hover ends and a release finds no click target, yet pressed_ and
        // dragged_ stay and still hear their release.
        graphic_ = isSwitchedOff ? nullptr : TopGraphicAt(position);
        HoverOver(graphic_ ? &graphic_->sceneObject() : nullptr);
    }

    void Turn(Vector2 wheel) {
        data_.wheel = wheel;
        Send(FindTarget<IWheelTarget>(data_.hit), &IWheelTarget::OnWheel, data_);
        data_.wheel = {};
    }

private:
    void HoverOver(SceneObject* object) {
        // Null after null is still a change while hovered_ has objects, since these have yet to
        // hear their exit.
        if (data_.hit == object && (object || hovered_.empty())) return;
        data_.hit = object;
        std::vector<Handle<SceneObject>> chain;
        for (auto* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
            chain.emplace_back(at->sceneObject());
        }
        // Exits go out before enters, and objects in both chains hear neither: moving from one
        // button to another in the same panel, the panel notices nothing.
        const auto before = std::exchange(hovered_, chain);
        for (const auto& left : before) {
            if (!std::ranges::count(chain, left)) Send(left, &IHoverTarget::OnPointerExit, data_);
        }
        for (const auto& entered : chain) {
            if (!std::ranges::count(before, entered))
                Send(entered, &IHoverTarget::OnPointerEnter, data_);
        }
    }

    void Press() {
        data_.pressPosition = data_.position;
        data_.delta = {};
        data_.camera = graphic_ && graphic_->canvas() ? graphic_->canvas()->camera() : nullptr;
        // All targets are looked up before the first handler runs. With no select target under the
        // pointer, a press clears the selection.
        pressed_ = FindTarget<IPressTarget>(data_.hit);
        clicked_ = FindTarget<IClickTarget>(data_.hit);
        dragged_ = FindTarget<IDragTarget>(data_.hit);
        SelectFor(FindTarget<ISelectTarget>(data_.hit), data_);
        Send(pressed_, &IPressTarget::OnPointerDown, data_);
    }

    // The distance counts from the press, not from the last frame: after a press at (100, 100), a
    // pointer at (106, 107) is 9.2 pixels away and waits; at (106, 108) it is 10 and the drag
    // begins. OnBeginDrag and the first OnDrag come in the same frame.
    void Drag() {
        if (!dragged_ || data_.delta == Vector2(0)) return;
        if (!data_.isDragging) {
            if (glm::distance(data_.position, data_.pressPosition) < dragThreshold) return;
            data_.isDragging = true;
            // A list that takes the drag from a button inside it costs the button its click; an
            // object that is both keeps it.
            if (clicked_ != dragged_) clicked_ = nullptr;
            Send(dragged_, &IDragTarget::OnBeginDrag, data_);
            // Emptied here so that Release does not send the same OnPointerUp again.
            if (pressed_ != dragged_)
                Send(std::exchange(pressed_, nullptr), &IPressTarget::OnPointerUp, data_);
        }
        Send(dragged_, &IDragTarget::OnDrag, data_);
    }

    void Release(bool mayClick) {
        Send(pressed_, &IPressTarget::OnPointerUp, data_);
        if (mayClick && clicked_ == FindTarget<IClickTarget>(data_.hit)) {
            Send(clicked_, &IClickTarget::OnPointerClick, data_);
        }
        if (data_.isDragging) Send(dragged_, &IDragTarget::OnEndDrag, data_);
        data_.isDragging = false;
        pressed_ = clicked_ = dragged_ = nullptr;
        // Dispatch drops a lifted finger's Pointer next, so its exits must go out now. The mouse
        // goes on hovering.
        if (data_.pointerId != Touch::mouseId) HoverOver(nullptr);
    }

    static void SelectFor(SceneObject* object, const PointerEventData& data);
    friend void Pointers::Select(SceneObject* object);

    PointerEventData data_;
    Handle<Graphic> graphic_;
    std::vector<Handle<SceneObject>> hovered_;
    Handle<SceneObject> pressed_;
    Handle<SceneObject> clicked_;
    Handle<SceneObject> dragged_;
};

struct State {
    std::map<int, Pointer> pointers;
    Handle<SceneObject> selected;
    bool isDeselecting = false;
};

// If A is selected and C is pressed, `selected` is C while A hears OnDeselect. Should A then
// select B, the inner call stores B and returns, and the outer one sends OnSelect to B; C hears
// nothing.
void Pointer::SelectFor(SceneObject* object, const PointerEventData& data) {
    auto& state = Immortal<State>();
    if (state.selected == object) return;
    const Handle<SceneObject> left = std::exchange(state.selected, object);
    // One that the deselected target chooses in its place is told once, by the outer call.
    if (std::exchange(state.isDeselecting, true)) return;
    Send(left, &ISelectTarget::OnDeselect, data);
    state.isDeselecting = false;
    Send(state.selected, &ISelectTarget::OnSelect, data);
}

void Dispatch() {
    auto& pointers = Immortal<State>().pointers;
    bool isMouseDown = false;
    for (const auto& touch : Input::touches()) {
        isMouseDown |= touch.id == Touch::mouseId;
        pointers[touch.id].Follow(touch);
        const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (isOver && touch.id != Touch::mouseId) pointers.erase(touch.id);
    }
    if (!Input::hasMouse()) return;
    auto& mouse = pointers[Touch::mouseId];
    // A mouse among the touches was moved by Follow already; moving it again would set its delta
    // to zero.
    if (!isMouseDown) mouse.MoveTo(Touch::mouseId, Input::mousePosition());
    if (Input::wheel() != Vector2(0)) mouse.Turn(Input::wheel());
}

// Any component may be a target, so there is no first use to wait for. Touching the input first
// puts its own work ahead of this.
[[maybe_unused]] const bool isListening =
    (Input::touches(), Engine::AddSystem(FrameStage::Events, "Pointers", Dispatch), true);

}  // namespace

SceneObject* selected() {
    return Immortal<State>().selected.get();
}

void Select(SceneObject* object) {
    Pointer::SelectFor(object, {});
}

}  // namespace Orvane::Pointers

namespace Orvane {

ORVANE_REGISTER(PointerSwitch);

void PointerSwitch::OnEnabled() {
    Pointers::isSwitchedOff = false;
}

// Hiding the switch turns pointers off. When it is disabled by being destroyed they stay on, as it
// could not turn them on later.
void PointerSwitch::OnDisabled() {
    Pointers::isSwitchedOff = !sceneObject().isDestroyed() && !isDestroyed();
}

}  // namespace Orvane

/*
 * Turns injected events into the input state that stands for one frame. The Inject functions only
 * queue changes; at the Events stage BeginFrame clears what belonged to the last frame, then
 * applies the queue until it is empty or a change answers false. That change and all behind it
 * wait for the next frame, which keeps events in order.
 */
#include "orvane/engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/engine.h"

namespace Orvane::Input {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::End) + 1>;

struct State {
    State() {
        // At the Events stage the host has polled its window, and this comes before its readers.
        Engine::AddSystem(FrameStage::Events, "Input", [] { Immortal<State>().BeginFrame(); });
    }

    void BeginFrame() {
        // Must come before the queue runs: a touch that is over makes further changes to its id
        // wait.
        std::erase_if(touches, std::mem_fn(&Touch::isOver));
        // Rebuilt without a delta, so a touch that nothing moves in this frame reads as
        // stationary.
        for (auto& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
        mouseDelta = wheel = {};
        pressed = released = {};
        typedKeys.clear();
        // KeyDown waits while there is text, so text left here would hold up the queue.
        typedText.clear();
        while (!injected.empty() && injected.front()()) injected.pop_front();
    }

    Touch* Find(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    /// False when the touch has begun or ended in this frame, so that the change must wait.
    bool Change(int id, TouchPhase phase, Vector2 position) {
        auto* touch = Find(id);
        // The up of a quick tap meets a touch still in Began and waits, so that readers get a
        // frame to see the touch down.
        if (touch && (touch->phase == TouchPhase::Began || touch->isOver())) return false;
        // A move or end with an unknown id makes no touch but still sets the position below, which
        // is how the mouse hovers.
        if (!touch && phase == TouchPhase::Began) touches.push_back({id, phase, position});
        if (touch) {
            // Moves within a frame add up: from x 10 to 13 and on to 20, the delta is 3 and then
            // 10. A second Began for a touch that is down counts as a move.
            const auto delta = touch->delta + position - touch->position;
            *touch = {id, phase == TouchPhase::Began ? TouchPhase::Moved : phase, position, delta};
        }
        hasMouse = id == Touch::mouseId;
        if (hasMouse) mouseDelta += position - mousePosition;
        mousePosition = position;
        return true;
    }

    /// Each answers false to wait for the next frame, with all behind it.
    std::deque<Delegate<bool()>> injected;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 wheel;
    KeySet held;
    KeySet pressed;
    KeySet released;
    std::vector<Key> typedKeys;
    std::string typedText;
    bool hasMouse = false;
    bool isTextWanted = false;
};

State& Now() {
    return Immortal<State>();
}

// Gives both kinds of change one form: one that returns nothing counts as done, one that returns a
// bool may ask to wait.
void Queue(auto change) {
    Now().injected.emplace_back([change = std::move(change)] {
        if constexpr (std::is_void_v<decltype(change(Now()))>) {
            change(Now());
            return true;
        } else {
            return change(Now());
        }
    });
}

// A key's value is its bit, which is why the set reaches up to Key::End.
std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

float Direction(Key down, char downLetter, Key up, char upLetter) {
    // Opposite keys held together give 1 - 1 = 0, and an arrow held with its letter still counts
    // once.
    return static_cast<float>((IsHeld(up) || IsHeld(Key{upLetter})) -
                              (IsHeld(down) || IsHeld(Key{downLetter})));
}

}  // namespace

// The span, like the views from typedKeys and typedText, points into the state and must not be
// kept past the next Events stage.
std::span<const Touch> touches() {
    return Now().touches;
}
Vector2 mousePosition() {
    return Now().mousePosition;
}
bool hasMouse() {
    return Now().hasMouse;
}
Vector2 wheel() {
    return Now().wheel;
}
bool IsHeld(Key key) {
    return Now().held.test(Bit(key));
}
bool WasPressed(Key key) {
    return Now().pressed.test(Bit(key));
}
bool WasReleased(Key key) {
    return Now().released.test(Bit(key));
}
std::span<const Key> typedKeys() {
    return Now().typedKeys;
}
std::string_view typedText() {
    return Now().typedText;
}
bool isTextWanted() {
    return Now().isTextWanted;
}
void SetTextWanted(bool isWanted) {
    Now().isTextWanted = isWanted;
}

float Axis(std::string_view name) {
    if (name == "Horizontal") return Direction(Key::Left, 'a', Key::Right, 'd');
    if (name == "Vertical") return Direction(Key::Down, 's', Key::Up, 'w');
    if (name == "Jump") return IsHeld(Key::Space) ? 1 : 0;
    if (name == "Mouse X") return Now().mouseDelta.x / 10;
    if (name == "Mouse Y") return Now().mouseDelta.y / 10;
    if (name == "Mouse ScrollWheel") return Now().wheel.y / 10;
    throw ArgumentError(Format("There is no input axis \"{0}\"", name));
}

void Inject::TouchDown(int id, Vector2 position) {
    Queue([=](State& now) { return now.Change(id, TouchPhase::Began, position); });
}

void Inject::TouchMove(int id, Vector2 position) {
    Queue([=](State& now) { return now.Change(id, TouchPhase::Moved, position); });
}

void Inject::TouchUp(int id, Vector2 position) {
    Queue([=](State& now) { return now.Change(id, TouchPhase::Ended, position); });
}

void Inject::MouseMove(Vector2 position) {
    TouchMove(Touch::mouseId, position);
}

void Inject::MouseButton(bool isDown) {
    Queue([=](State& now) {
        // The position is read when the change is applied, so moves queued before the click count.
        return now.Change(Touch::mouseId, isDown ? TouchPhase::Began : TouchPhase::Ended,
                          now.mousePosition);
    });
}

void Inject::Wheel(Vector2 notches) {
    Queue([=](State& now) { now.wheel += notches; });
}

void Inject::KeyDown(Key key) {
    Queue([=](State& now) {
        // Readers take a frame's keys before its text, so a key typed after text waits.
        if (!now.typedText.empty()) return false;
        // Asked before the bit is set, or no press would ever show. A repeat adds to typedKeys
        // alone.
        if (!IsHeld(key)) now.pressed.set(Bit(key));
        now.held.set(Bit(key));
        now.typedKeys.push_back(key);
        return true;
    });
}

void Inject::KeyUp(Key key) {
    Queue([=](State& now) {
        // A key that CancelAll has already let go is not released a second time.
        if (IsHeld(key)) now.released.set(Bit(key));
        now.held.reset(Bit(key));
    });
}

void Inject::Text(std::string text) {
    Queue([text = std::move(text)](State& now) { now.typedText += text; });
}

void Inject::CancelAll() {
    Queue([](State& now) {
        for (auto& touch : now.touches) {
            // A touch that has already ended keeps its phase, so a finished tap does not turn into
            // a canceled one.
            if (!touch.isOver()) touch.phase = TouchPhase::Canceled;
        }
        // Empties the held keys and adds them to those already released in this frame.
        now.released |= std::exchange(now.held, {});
    });
}

}  // namespace Orvane::Input

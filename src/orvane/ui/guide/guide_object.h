#pragma once

#include <deque>
#include <memory>
#include <string>

#include "orvane/base/lifetime/event.h"
#include "orvane/ui/guide/guide_step.h"
#include "orvane/ui/guide/guide_trigger.h"

namespace Orvane::UIKit {

struct GuideData {
    int id = 0;
    std::string triggerPredicate;
    std::string triggerPredicateArgs;
    int preID = 0;
    /// Those whose turn has not come.
    std::deque<std::shared_ptr<IGuideStep>> steps;
};

/// One tutorial: a trigger and a queue of steps. Always held by a shared pointer. An error in a
/// listener or in a step's Start is logged, and the guide goes on. Main thread only.
class GuideObject : public Tracked, public std::enable_shared_from_this<GuideObject> {
public:
    using Listener = Action<GuideObject&>;
    using StepListener = Action<IGuideStep&>;

    /// Raises a FormatError for a text that is no guide record. A step or a trigger that cannot be
    /// made is logged and left out.
    explicit GuideObject(std::string_view json);

    GuideData data;
    /// May be null.
    std::shared_ptr<GuideTrigger> trigger;
    std::shared_ptr<IGuideStep> curretnStep;

    /// The first step is announced after its Start, and every later one before. Does nothing while
    /// the guide runs.
    void Start();
    /// Starts the next step, or stops the guide after its last.
    void NextStep();
    void DoNextStep();
    /// Tells the listeners that the current step has ended.
    void StopCurStep();
    /// Ends the current step, records the guide as finished and takes both masks away, unless
    /// another guide runs by then.
    void Stop();
    /// Takes the first step that is not done out of the queue, and makes it current; else null.
    std::shared_ptr<IGuideStep> GetCurrentStep();
    /// By the saved record.
    bool IsFinished() const;
    /// Started and not yet stopped.
    bool IsRunning() const { return state_ == State::Running; }

    GuideObject& AddOnStartListener(const Listener& listener) { return Add(onStart_, listener); }
    GuideObject& RemoveOnStartListener(const Listener& listener) {
        return Remove(onStart_, listener);
    }
    GuideObject& AddOnStopListener(const Listener& listener) { return Add(onStop_, listener); }
    GuideObject& RemoveOnStopListener(const Listener& listener) {
        return Remove(onStop_, listener);
    }
    GuideObject& AddOnStepStartListener(const StepListener& listener) {
        return Add(onStepStart_, listener);
    }
    GuideObject& RemoveOnStepStartListener(const StepListener& listener) {
        return Remove(onStepStart_, listener);
    }
    GuideObject& AddOnStepStopListener(const StepListener& listener) {
        return Add(onStepStop_, listener);
    }
    GuideObject& RemoveOnStepStopListener(const StepListener& listener) {
        return Remove(onStepStop_, listener);
    }
    void ClearAllListener();

private:
    enum class State { Waiting, Running, Stopped };

    GuideObject& Add(auto& event, const auto& listener) {
        event.Add(listener);
        return *this;
    }
    GuideObject& Remove(auto& event, const auto& listener) {
        event.Remove(listener);
        return *this;
    }
    void MakeTrigger();
    void StartStep(IGuideStep& step);
    /// With flush. A write that fails, as on a full disk, is logged and tried again a second later.
    void Record() const;

    State state_ = State::Waiting;
    Event<GuideObject&> onStart_, onStop_;
    Event<IGuideStep&> onStepStart_, onStepStop_;
};

}  // namespace Orvane::UIKit

// The kinds of step that need few words. ButtonClickGuide has a file of its own.
#pragma once

#include "orvane/services/events/interaction_events.h"
#include "orvane/ui/guide/guide_step.h"

namespace Orvane::UIKit {

/// Opens a GuidePanel, and ends when that closes; at once when there is no such template.
class PopWinGuide : public GuideStep<PopWinGuideConfig> {
public:
    using GuideStep::GuideStep;
    void Start() override;
};

/// The game shows the talk, and calls Stop.
class TalkGuide : public GuideStep<TalkGuideConfig> {
public:
    using GuideStep::GuideStep;
};

/// Ends at once; its caption stays for its own time.
class TextTipGuide : public GuideStep<TextTipGuideConfig> {
public:
    using GuideStep::GuideStep;
    void Start() override;
};

/// Base of a game's own steps: `ORVANE_REGISTER(SwipeStep, CustomGuideConfig);`
class CustomGuide : public GuideStep<CustomGuideConfig> {
public:
    using GuideStep::GuideStep;
};

/// Ends at the first event of its key that is sent with an `IEventer*` and a string.
class ReceiveEventGuide : public GuideStep<ReceiveEventGuideConfig> {
public:
    using GuideStep::GuideStep;
    void Start() override;
    void Stop() override;

private:
    void OnReceiveEvent(EventKit::IEventer*, const std::string&) { Stop(); }

    bool isListening_ = false;
};

/// Ends at once: the wait is its delay.
class WaitSecondGuide : public GuideStep<WaitSecondGuideConfig> {
public:
    using GuideStep::GuideStep;
    void Start() override;
};

}  // namespace Orvane::UIKit

#pragma once

#include <memory>
#include <string>

#include "orvane/services/audio/audio.h"
#include "orvane/ui/guide/guide_records.h"

namespace Orvane::UIKit {

class GuideObject;

/// What a guide knows of a step. Always held by a shared pointer. Main thread only.
class IGuideStep : public Tracked, public std::enable_shared_from_this<IGuideStep> {
public:
    /// Set when the step's turn comes.
    Handle<GuideObject> guide;

    virtual bool isDone() const = 0;
    virtual const std::string& name() const = 0;
    virtual GuideStepType type() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

/// The part of GuideStep that does not depend on the record's class.
class GuideStepBase : public IGuideStep {
public:
    bool isDone() const override { return isDone_; }
    const std::string& name() const override { return common().name; }
    GuideStepType type() const override { return common().type(); }

    /// Sets the mask, plays the voice-over and pauses the game, as the record asks.
    void Start() override;
    /// Ends the voice-over and the pause, and lets the guide go on. Only the first call counts.
    /// The step may be gone when this returns, unless the caller shares it.
    void Stop() override;

private:
    virtual IGuideStepConfig& common() const = 0;

    Handle<AudioKit::Audio> audio_;
    bool isDone_ = false;
};

/// Base of the steps, over the record of their kind.
template <std::derived_from<GuideStepConfig> T>
class GuideStep : public GuideStepBase {
public:
    using Record = T;

    explicit GuideStep(T config) : config(std::move(config)) {}

    const T config;

private:
    IGuideStepConfig& common() const override { return config; }
};

}  // namespace Orvane::UIKit

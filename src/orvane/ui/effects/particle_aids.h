#pragma once

#include <vector>

#include "orvane/engine/particles/particle_system.h"

namespace Orvane::UIKit {

/// Keeps the particle system on its object moving while the game is slowed or paused.
class RealTimeParticle : public Component {
protected:
    void OnCreated() override { particles_ = GetComponent<ParticleSystem>(); }
    void OnEnabled() override { lastFrameTime_ = Clock::realTime(); }
    void OnFrame() override;

private:
    Handle<ParticleSystem> particles_;
    double lastFrameTime_ = 0;
};

/// At its start, shrinks the particle systems at or below it on a screen wider than 16:9.
class UIParticleAdapter : public Component {
protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    struct ScaleData {
        Handle<Transform> transform;
        Vector3 beginScale{1};
    };

    std::vector<ScaleData> scaleDatas_;
};

}  // namespace Orvane::UIKit
